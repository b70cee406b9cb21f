/*
 * Provides the tables, templates and helpers for tests that run heroes in a battle beside
 * soldiers, towers and monsters. The table and template overrides extend those of SoldierFixture,
 * so what its units need stays available. MakeHero assembles a hero from components and starts it,
 * and by default enters it as the level's hero. StepBattle then advances the units through the
 * level's lists, so a hero that is not entered there is not stepped by it. Effects are not
 * advanced by StepBattle itself; a test that needs them moving has to step the EffectManager too.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/soldiers/SoldierFixture.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroActions.hpp"
#include "units/heroes/HeroBuffs.hpp"
#include "units/heroes/HeroCaptainActions.hpp"
#include "units/heroes/HeroCaptainTen.hpp"
#include "units/heroes/HeroEffectPath.hpp"
#include "units/heroes/HeroSpirits.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"
#include "units/skills/Skill.hpp"

namespace UnitTest {

// Hero rows 1 to 6 (BaseMultiple 1, UpgradeStarMultiple 0.1, revival after 20 s; the metal
// spirit's stars count 0.5) and the spirits' skills 1008 to 1012: towers of their element within
// 6, two at most, no damage, a cooldown base of 300 steps; 1099 a skill on the hero.
inline GameLib::Data::Configs HeroTables() {
    GameLib::Data::Configs configs = SoldierTables();
    for (std::int32_t id = 1; id <= 6; ++id) {
        GameLib::Data::HeroConfig hero;
        hero.set_Id(id);
        hero.set_BaseMultiple(1.0f);
        // Row 2 gains 0.5 a star and the other rows 0.1, so a test can tell whether the hero's own
        // row was read.
        hero.set_UpgradeStarMultiple(id == 2 ? 0.5f : 0.1f);
        hero.set_MaxStar(5);
        hero.set_ReliveCD(20);
        configs.HeroConfigs().Set(id, hero);
    }
    for (std::int32_t id = 1008; id <= 1012; ++id) {
        GameLib::Data::SkillConfig skill;
        skill.set_Id(id);
        skill.set_MaxLv(1);
        skill.set_AttackInterval(300);
        skill.set_AttackRange(6.0f);
        skill.set_FindTargetType(1);
        skill.set_FindTargetCount(2);
        configs.SkillConfigs().Set(id, skill);
    }
    // A skill on the hero (findTargetType 4), as a healer's would be.
    GameLib::Data::SkillConfig onHero;
    onHero.set_Id(1099);
    onHero.set_MaxLv(1);
    onHero.set_AttackInterval(60);
    onHero.set_AttackRange(6.0f);
    onHero.set_FindTargetType(4);
    onHero.set_FindTargetCount(1);
    configs.SkillConfigs().Set(1099, onHero);
    return configs;
}

// Soldiers, towers and monsters (SoldierFixture) and heroes made as their templates make them:
// a body, the kind, the planner agent and the actions in the templates' order.
class HeroFixture : public SoldierFixture {
protected:
    GameLib::Data::Configs Tables() const override { return HeroTables(); }

    std::vector<std::pair<std::string, std::string>> Templates() const override {
        std::vector<std::pair<std::string, std::string>> templates = SoldierFixture::Templates();
        using GameLogic::Map::Unit::HeroEffectPath;
        // The paths go through Lower before they serve as keys, while the constants in
        // HeroEffectPath keep their own spelling.
        templates.emplace_back(
            Lower(HeroEffectPath::guangjian),
            R"({"name": "guangjian", "components": [{"type": "BaseEffectGuangQiu", "speed": 0.6}]})");
        templates.emplace_back(Lower(HeroEffectPath::heroAddHpAttack), R"({"name": "1009"})");
        return templates;
    }

    void TearDown() override {
        // The effect manager is static and outlives the fixture, so an effect still in flight at
        // the end of one test would stay registered in the next. It is cleared before the base
        // class tears down its part.
        GameLogic::Control::EffectManager::ResetForTests();
        SoldierFixture::TearDown();
    }

    // The order matters. Components are added first and started together by FlushStarts at the
    // end, because the agent collects its actions when it starts, in component order. The level
    // and the position are also set before that, so the start code already finds them. With file
    // set to false the hero is left out of the level, and the caller has to step it.
    template <class T>
    T& MakeHero(engine::Vector3 at, bool file = true) {
        engine::GameObject& object = world.CreateGameObject("hero");
        engine::GameObject& body = world.CreateGameObject("Body");
        body.transform().SetParent(&object.transform(), false);
        body.transform().SetLocalPosition({0, 0.8f, 0});
        body.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Box());
        body.AddComponent<engine::MeshRenderer>();
        object.AddComponent<GameLogic::Map::Unit::EmptyUnitAnimation>();
        T& hero = object.AddComponent<T>();
        hero.currentLevel = level;
        object.AddComponent<GameLogic::Map::Unit::HeroGoapAgent>();
        // Only this hero gets the two extra actions, and they come before the common ones, so the
        // agent lists them first.
        if constexpr (std::is_same_v<T, GameLogic::Map::Unit::HeroCaptainTen>) {
            object.AddComponent<GameLogic::Map::Unit::HeroCaptainTenTalentSummonAction>();
            object.AddComponent<GameLogic::Map::Unit::HeroCaptainTenAssaultAction>();
        }
        object.AddComponent<GameLogic::Map::Unit::FindEnemyAction>();
        object.AddComponent<GameLogic::Map::Unit::AttackEnemyAction>();
        object.AddComponent<GameLogic::Map::Unit::IdleAction>();
        object.AddComponent<GameLogic::Map::Unit::MoveToPosAction>();
        object.transform().SetPosition(at);
        if (file)
            level->Hero = &hero;
        world.FlushStarts();
        return hero;
    }

    // Logic steps of every unit in the level's order: towers, soldiers, the hero, monsters.
    void StepBattle(int steps = 1) {
        // Units that were added during a step are started at the beginning of the next one, before
        // their first update.
        for (int i = 0; i < steps; ++i) {
            world.FlushStarts();
            // Counts down with the test before the decrement, which is safe for an unsigned index:
            // three towers are visited as 2, 1, 0, and an empty list not at all. Dead towers are
            // skipped but stay in the list, unlike soldiers and monsters.
            for (std::size_t t = level->Towers.size(); t-- > 0;)
                if (auto* tower = level->Towers[t].Get(); tower != nullptr && !tower->isDead)
                    tower->OnFrameUpdate();
            // Running backwards lets the loop erase the current entry without skipping another,
            // since only entries already visited move down. A soldier that dies in its own update
            // stays listed until the next step.
            for (std::size_t s = level->Soldiers.size(); s-- > 0;) {
                auto* soldier = level->Soldiers[s].Get();
                if (soldier == nullptr || soldier->isDead)
                    level->Soldiers.erase(level->Soldiers.begin() + static_cast<std::ptrdiff_t>(s));
                else
                    soldier->OnFrameUpdate();
            }
            if (auto* hero = level->getBattleHero(); hero != nullptr && !hero->isDead)
                hero->OnFrameUpdate();
            // Monsters come last, so one killed by a tower, a soldier or the hero in this step is
            // removed here before it can act again.
            for (std::size_t e = level->Enemies.size(); e-- > 0;) {
                auto* enemy = level->Enemies[e].Get();
                if (enemy == nullptr || enemy->isDead)
                    level->Enemies.erase(level->Enemies.begin() + static_cast<std::ptrdiff_t>(e));
                else
                    enemy->OnFrameUpdate();
            }
        }
    }
};

}  // namespace UnitTest
