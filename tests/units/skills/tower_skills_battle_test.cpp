// The tower skills in battles of the shipped content, bought in the battle's skill menu as a
// player buys them: every level of every skill of every tower that has skills, its price taken,
// then the skill seen acting on the first map's monsters.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/TemplatePath.hpp"
#include "screens/battle/BattleMainUI.hpp"
#include "screens/battle/TowerSkillItem.hpp"
#include "screens/battle/TowerSkillUI.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/Skill.hpp"
#include "units/soldiers/Soldier.hpp"

namespace LevelTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::Skill;
using GameLogic::Map::Unit::Tower;

// What shows that a skill acted, looked at after every step.
using Sign = std::function<bool(GameLogic::Game::Level&, Tower&)>;

// Counts effects on loan from the pool, whoever took them, which is enough while the battle has
// one tower. The path is kept as a view, so its text must outlive the sign.
Sign Lent(std::string_view path, std::size_t atLeast = 1) {
    return
        [path, atLeast](GameLogic::Game::Level&, Tower&) { return EffectPool::LentCount(path) >= atLeast; };
}
Sign MonsterBuff(std::int32_t id) {
    return [id](GameLogic::Game::Level& level, Tower&) {
        for (const auto& ref : level.Enemies)
            if (const auto* e = ref.Get(); e != nullptr && !e->isDead && e->buffs.hasBuff(id))
                return true;
        return false;
    };
}
// The buff alone is not enough: the same monster must also stand at speed zero.
Sign StoppedMonster() {
    return [](GameLogic::Game::Level& level, Tower&) {
        for (const auto& ref : level.Enemies)
            if (const auto* e = ref.Get();
                e != nullptr && !e->isDead && e->buffs.hasBuff(1021) && e->speed() == 0.0f)
                return true;
        return false;
    };
}
Sign OwnBuff(std::int32_t id) {
    return [id](GameLogic::Game::Level&, Tower& t) { return t.buffs.hasBuff(id); };
}

// The keeper's soldiers, as many as its top level, live beside the tower's rally point; none
// (not looked at) while the content ships no such soldier.
Sign Kept(std::string_view soldierPath, std::size_t count = 3) {
    // An empty sign stands for "nothing to look at"; the caller has to test for it before calling.
    if (!GameLib::Assets::AssetBundleLoader::BundlePathOf(soldierPath))
        return nullptr;
    // A soldier counts if it lives, belongs to this tower and is within 1.2 of the rally point on
    // x and on z separately. With the rally point at x = 4, one at 5.1 counts and one at 5.3 does
    // not. The number must match exactly, so one too many fails as well.
    return [count](GameLogic::Game::Level& level, Tower& t) {
        std::size_t kept = 0;
        for (const auto& ref : level.Soldiers) {
            const auto* s = ref.Get();
            if (s == nullptr || s->isDead || s->t.Get() != &t)
                continue;
            const engine::Vector3 at = s->transform().position();
            if (std::abs(at.x - t.rallyPoint.x) <= 1.2f && std::abs(at.z - t.rallyPoint.z) <= 1.2f)
                ++kept;
        }
        return kept == count;
    };
}

// The signs must be as many as the skills the tower makes, so a skill without a sign still needs
// an empty entry to keep the later ones in place.
struct SkillTower {
    std::int32_t id;
    // One sign per skill, in slot order; none for a skill whose targets the first map lacks.
    std::vector<Sign> signs;
};

class TowerSkillsBattle : public PackedBattle {
protected:
    // Opens the menu by the event and then looks it up under the battle's main screen. It throws
    // instead of asserting, because a fatal gtest assertion can only be used in a function that
    // returns void.
    static TowerSkillUI& SkillMenu(Tower& tower) {
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showTowerSkill,
                                                   &tower);
        engine::GameObject* hud = GameLib::View::UIManager::getUI("battlemainui");
        auto* menu = hud != nullptr ? hud->GetComponent<BattleMainUI>()->towerSkill.Get() : nullptr;
        if (menu == nullptr || !menu->gameObject().activeSelf())
            throw std::runtime_error("the skill menu did not open");
        return *menu;
    }
    // Row i of the menu belongs to the skill at index i of the tower's slot; the tests rely on
    // both having the same order.
    static TowerSkillItem& Row(TowerSkillUI& menu, std::size_t i) {
        return *menu.child.at(i)->GetComponent<TowerSkillItem>();
    }

    Tower* BuildBesideTheRoad(GameLogic::Game::Level& level, std::int32_t id) {
        // Way points are flat, so their y becomes z in the world.
        const engine::Vector2 entry = level.Ways.at(0).wayPoints.at(1).points.at(0);
        // Takes the first base offered that lies less than 6 from the road, so that monsters pass
        // close to the tower. Without such a base the result is null, which the callers assert on.
        for (auto* base : BasesNear(level, {entry.x, 0.0f, entry.y}))
            if (DistanceToRoad(level, base->transform().position()) < 6.0f) {
                Tower* tower = Build(level, *base, id);
                Step();  // the tower starts and makes its skills
                return tower;
            }
        return nullptr;
    }
};

// Each tower gets a battle of its own in three stages: buy every level in the menu, run the battle
// while noting what was seen, then leave and check that no effect is left running.
TEST_F(TowerSkillsBattle, EveryLevelOfEveryTowerSkillIsBoughtInTheMenuAndTheSkillActs) {
    // The skills on friends (1016, 1017, 1020) need soldiers of their element beside them, which
    // these battles do not bring; their tests make them.
    const std::vector<SkillTower> towers{
        {10015, {Kept(GameLogic::Data::TemplatePath::soldierJinkuilei)}},
        {10035, {Kept(GameLogic::Data::TemplatePath::soldierBingren)}},
        {10013, {Lent(EffectPath::feijian, 2), Lent(EffectPath::feijian, 2)}},
        {10023, {MonsterBuff(1019), nullptr}},
        {10024, {StoppedMonster(), Kept(GameLogic::Data::TemplatePath::soldierShuyao)}},
        {10025, {Lent(EffectPath::thorns), Lent(EffectPath::thorns)}},
        {10033, {MonsterBuff(1024)}},
        {10034, {MonsterBuff(1026)}},
        {10043, {Lent(EffectPath::daodan)}},
        {10044, {OwnBuff(1029)}},
        {10045, {nullptr}},
    };
    for (const SkillTower& entry : towers) {
        SCOPED_TRACE("tower " + std::to_string(entry.id));
        GameLogic::Game::Level& level = Battle(1);
        // Plenty of gold, so that a refused buy cannot come from a lack of it; the price is still
        // checked against the difference at every tap.
        level.gold = 100000;
        Tower* tower = BuildBesideTheRoad(level, entry.id);
        ASSERT_NE(tower, nullptr);
        ASSERT_EQ(tower->skills.list.size(), entry.signs.size());
        TowerSkillUI& menu = SkillMenu(*tower);

        for (std::size_t i = 0; i < entry.signs.size(); ++i) {
            Skill& skill = tower->skills.GetSkillByIndex(i);
            SCOPED_TRACE("skill " + std::to_string(skill.ID));
            ASSERT_TRUE(menu.child.at(i)->activeSelf());
            const std::int32_t top = skill.getInfo().MaxLv();
            // The fatal check on the level also keeps this loop finite: a tap that raises nothing
            // ends the test instead of repeating forever.
            while (!skill.UpgradeMaxLv()) {
                const std::int32_t before = level.gold;
                // Read before the tap, since after it the skill is a level higher and may ask
                // another price.
                const auto price = static_cast<std::int32_t>(skill.getUpgraderCostGold());
                const std::int32_t was = skill.level;
                Row(menu, i).onTap();
                EXPECT_EQ(level.gold, before - price) << "the price is taken";
                ASSERT_EQ(skill.level, was + 1);
                EXPECT_TRUE(skill.isAutoRelease);
            }
            EXPECT_EQ(skill.level, top);
            const std::int32_t before = level.gold;
            Row(menu, i).onTap();
            EXPECT_EQ(skill.level, top) << "no level above the top";
            EXPECT_EQ(level.gold, before) << "and no gold taken for it";
        }

        // Both lists only ever turn from false to true. Buffs, loans and cooldowns pass, so one
        // sighting in any of the 2400 steps counts.
        std::vector<bool> acted(entry.signs.size(), false);
        std::vector<bool> released(entry.signs.size(), false);
        level.startNextWave = true;
        for (int step = 0; step < 2400; ++step) {
            Step();
            // Raised again after each step, so that every step starts with the flag set.
            level.startNextWave = true;
            for (std::size_t i = 0; i < entry.signs.size(); ++i) {
                // Cooling starts with a release, so it proves one even for a skill that has no
                // sign.
                released[i] = released[i] || tower->skills.GetSkillByIndex(i).isCooling;
                // The sign is tested first because calling an empty std::function throws.
                acted[i] = acted[i] || (entry.signs[i] && entry.signs[i](level, *tower));
            }
        }
        for (std::size_t i = 0; i < entry.signs.size(); ++i) {
            SCOPED_TRACE("skill in place " + std::to_string(i));
            // A skill without a sign is passed over, except that of tower 10045: its release is
            // still required, only its action is not looked at.
            if (!entry.signs[i] && entry.id != 10045)
                continue;
            EXPECT_TRUE(released[i]) << "it released";
            if (entry.signs[i]) {
                EXPECT_TRUE(acted[i]) << "and it acted";
            }
        }
        // Effects are counted only after the battle has been left and two more steps have run,
        // which also gives the next tower a clean start.
        GameControl::BackMainScenen();
        Step(2);
        EXPECT_EQ(GameLogic::Control::EffectManager::effectCount(), 0u) << "no effect runs after the battle";
    }
}

TEST_F(TowerSkillsBattle, ALevelIsRefusedWithShortGoldAndTheTipIsShown) {
    GameLogic::Game::Level& level = Battle(1);
    level.gold = 100000;
    Tower* tower = BuildBesideTheRoad(level, 10033);
    ASSERT_NE(tower, nullptr);
    TowerSkillUI& menu = SkillMenu(*tower);
    Skill& skill = tower->skills.GetSkillByIndex(0);
    const auto price = static_cast<std::int32_t>(skill.getUpgraderCostGold());
    // One coin short is the closest refusal. It must leave level, auto release and gold untouched.
    level.gold = price - 1;
    Row(menu, 0).onTap();
    EXPECT_EQ(skill.level, 0);
    EXPECT_FALSE(skill.isAutoRelease);
    EXPECT_EQ(level.gold, price - 1);
    EXPECT_NE(GameLib::View::UIManager::getUI("promptui"), nullptr) << "the tip \"map_lable1\" is shown";
    // The same row is tapped again without reopening the menu, so a refusal must not block a later
    // buy.
    level.gold = price;
    Row(menu, 0).onTap();
    EXPECT_EQ(skill.level, 1) << "exactly the price is enough";
    EXPECT_EQ(level.gold, 0);
}

}  // namespace
}  // namespace LevelTest
