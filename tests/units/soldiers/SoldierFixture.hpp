/*
 * Adds soldiers to the monster and tower fixtures for the tests that derive from SoldierFixture.
 * The tables and templates are supplied through overrides of the base fixtures' virtual methods,
 * and SetUp then makes the shared level the current one. MakeSoldier builds a soldier in code and
 * normally files it in the level's list. StepUnits and LiveSoldiers walk that same list, so a
 * soldier kept out of it has to be stepped by the test itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "tests/units/towers/TowerFixture.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/soldiers/SoldierAnimation.hpp"

namespace UnitTest {

// Barracks rows: 10051 and 10052 refill once a second (30 steps), reach 6; 10053 once in a
// tenth of a second (3 steps).
inline GameLib::Data::Configs SoldierTables() {
    // Starting from the tower tables keeps their monster, tower and skill rows, so the barracks
    // rows come on top of them.
    GameLib::Data::Configs configs = TowerTables();
    for (const auto& [id, interval] :
         std::vector<std::pair<int, float>>{{10051, 1.0f}, {10052, 1.0f}, {10053, 0.1f}}) {
        GameLib::Data::TowerConfig tower;
        tower.set_Id(id);
        tower.set_Level(1);
        tower.set_AttackInterval(interval);
        tower.set_AttackRange(6.0f);
        tower.set_CostGold(70);
        tower.set_WuXing(5);
        configs.TowerConfigs().Set(id, tower);
    }
    return configs;
}

// Monsters and towers (TowerFixture) and soldiers made as their makers make them: small
// soldier templates of every kind and a flag, the level as the running battle.
class SoldierFixture : public TowerFixture {
protected:
    GameLib::Data::Configs Tables() const override { return SoldierTables(); }

    std::vector<std::pair<std::string, std::string>> Templates() const override {
        using GameLogic::Data::TemplatePath;
        std::vector<std::pair<std::string, std::string>> templates;
        for (const auto& [path, kind] : std::vector<std::pair<std::string_view, std::string>>{
                 {TemplatePath::soldierZhanshi, "SoldierZhanShi"},
                 {TemplatePath::soldierYemanren, "SoldierYeManRen"},
                 {TemplatePath::soldierMofashi, "SoldierMoFaShi"},
                 {TemplatePath::soldierShengjianshi, "SoldierShengJianShi"},
                 {TemplatePath::soldierShushi, "SoldierShuShi"}})
            templates.emplace_back(Lower(path),
                                   R"({"name": "soldier", "components": [{"type": "SoldierAnimation"},
                {"type": ")" + kind + R"("}]})");
        templates.emplace_back(Lower(TemplatePath::soldierFlag),
                               R"({"name": "flag", "components": [{"type": "ArmyFlag"}]})");
        return templates;
    }

    void SetUp() override {
        TowerFixture::SetUp();
        // The level handed over here is the same one MakeSoldier writes into currentLevel, so a
        // lookup through GameControl and a soldier's own field agree.
        GameLogic::Control::GameControl::SetCurrentLevelForTests(level);
    }

    static std::string Lower(std::string_view path) {
        std::string s(path);
        // The cast to unsigned char is needed because std::tolower is undefined for a negative
        // char value.
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    // With `file` false the soldier still knows its level but is not in the level's list, so
    // StepUnits does not step it and LiveSoldiers does not count it.
    template <class T = GameLogic::Map::Unit::Soldier>
    T& MakeSoldier(engine::Vector3 at, bool file = true) {
        engine::GameObject& object = world.CreateGameObject("soldier");
        engine::GameObject& body = world.CreateGameObject("Body");
        body.transform().SetParent(&object.transform(), false);
        body.transform().SetLocalPosition({0, 0.5f, 0});
        body.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Box());
        body.AddComponent<engine::MeshRenderer>();
        object.AddComponent<GameLogic::Map::Unit::EmptyUnitAnimation>();
        T& soldier = object.AddComponent<T>();
        soldier.currentLevel = level;
        object.transform().SetPosition(at);
        if (file)
            level->AddSolider(soldier);
        // This comes last so that the level, the position and the list entry are in place before
        // pending starts run.
        world.FlushStarts();
        return soldier;
    }

    // Logic steps of the towers, soldiers and monsters in the level's order; the dead are
    // dropped as the level drops them.
    void StepUnits(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            // Flushing inside the loop lets units made during one step start before the next one.
            world.FlushStarts();
            for (std::size_t t = level->Towers.size(); t-- > 0;)
                if (auto* tower = level->Towers[t].Get(); tower != nullptr && !tower->isDead)
                    tower->OnFrameUpdate();
            // Walking backwards makes the erase harmless to the walk: dropping index 1 of 3 shifts
            // only index 2, which was already visited. With an empty list the test `s-- > 0` fails
            // at once.
            for (std::size_t s = level->Soldiers.size(); s-- > 0;) {
                auto* soldier = level->Soldiers[s].Get();
                if (soldier == nullptr || soldier->isDead)
                    level->Soldiers.erase(level->Soldiers.begin() + static_cast<std::ptrdiff_t>(s));
                else
                    soldier->OnFrameUpdate();
            }
            // Dead monsters are passed over but stay in the list, unlike the soldiers above.
            for (std::size_t e = level->Enemies.size(); e-- > 0;)
                if (auto* enemy = level->Enemies[e].Get(); enemy != nullptr && !enemy->isDead)
                    enemy->OnFrameUpdate();
        }
    }

    // A soldier killed in the monster loop stays listed until the next step, so the dead and empty
    // references are filtered out here instead of trusting the list's size.
    std::size_t LiveSoldiers() const {
        std::size_t n = 0;
        for (const auto& ref : level->Soldiers)
            if (const auto* s = ref.Get(); s != nullptr && !s->isDead)
                ++n;
        return n;
    }
};

}  // namespace UnitTest
