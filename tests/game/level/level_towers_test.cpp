// Towers in a running battle: built on a base by the level's operations, they shoot the
// monsters walking past, the kills pay, and every shot goes back to the effect pool; a sold
// tower leaves at the next step.
#include <gtest/gtest.h>

#include "framework/assets/EffectPool.hpp"
#include "framework/events/EventCenter.hpp"
#include "tests/game/level/BattleFixture.hpp"
#include "units/monsters/Enemy.hpp"

namespace LevelTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;
using GameLogic::Game::Level;
using GameLogic::Map::Unit::Tower;
using GameLogic::Map::Unit::TowerHolder;

// Runs real battles on small maps and counts tower-number events beside the level's own lists, so
// a change in the tower count that nobody is told about also shows up.
class LevelTowersTest : public BattleFixture {
protected:
    // The listener is a plain function pointer, which the unary plus forces, so it can't capture
    // the fixture. That is why the counter is static, and why it must go back to 0 before each
    // test.
    void SetUp() override {
        BattleFixture::SetUp();
        towerChanges = 0;
        GameLib::Event::EventCenter::addListener(
            GameLogic::Data::GameLogicEventConst::towerNum_change,
            +[](std::string_view, const std::any&) { ++towerChanges; });
    }
    // The pool is reached through static calls and would outlive a test. Emptying it keeps the
    // shots of one test out of the next one's counts.
    void TearDown() override {
        EffectPool::clear();
        BattleFixture::TearDown();
    }

    Level& Battle(GameLib::Data::MapData map) {
        Start({std::move(map)});
        GameControl::SwitchMap(map.Id());
        Level* level = Running();
        EXPECT_NE(level, nullptr);
        return *level;
    }

    // What the build menu does: the tower of the id on the base, the base gone, the tower filed.
    static Tower& BuildOn(Level& level, std::size_t base) {
        // An index past the last base makes at() throw instead of reading a stray holder.
        TowerHolder& holder = *level.TowerHolders.at(base);
        Tower& tower = GameControl::CreateTower("tower", kTestTower);
        tower.id = kTestTower;
        tower.WuXingID = 1;
        tower.currentLevel = &level;
        // The position has to be read before the holder is disposed on the next line. AddTower
        // comes last, so the tower is already configured and in place when it is filed and the
        // change event goes out.
        tower.transform().SetPosition(holder.transform().position());
        holder.dispose();
        level.AddTower(tower);
        return tower;
    }

    static inline int towerChanges = 0;
};

TEST_F(LevelTowersTest, ATowerOnABaseKillsTheMonstersWalkingPastAndThePoolGetsEveryShotBack) {
    GameLib::Data::MapData map = PlayableMap(1);
    map.mutable_Waves().Data()[0] = WaveOf(0, {{.monsterId = kWalker, .monsterNum = 3, .interval = 60}});
    Level& level = Battle(map);
    Tower& tower = BuildOn(level, 0);
    EXPECT_EQ(towerChanges, 1);
    // The base leaves the list at once, with no step in between, unlike a sold tower, which waits
    // for the next step.
    EXPECT_EQ(level.TowerHolders.size(), 1u);
    Step();
    level.startNextWave = true;
    int steps = 0;
    std::size_t mostInFlight = 0;
    // The step limit, 1800, keeps a battle that never ends from hanging the run; the assertion
    // after the loop then reports it.
    while (!level.isFinish && steps < 30 * 60) {
        Step();
        // Sampled after each step, so this is the peak number of effects alive together.
        mostInFlight = std::max(mostInFlight, EffectManager::effectCount());
        ++steps;
    }
    ASSERT_TRUE(level.isFinish);
    EXPECT_EQ(level.life, 20) << "every monster died before the castle";
    // Three kills at 5 gold each on top of the starting 100 give 115.
    EXPECT_EQ(level.gold, 100 + 3 * 5);
    EXPECT_EQ(tower.target, nullptr);
    EXPECT_GE(mostInFlight, 1u);

    const std::string shot(kShotTemplate);
    EXPECT_EQ(EffectManager::effectCount(), 0u);
    EXPECT_EQ(EffectPool::LentCount(shot), 0u);
    EXPECT_GE(EffectPool::PooledCount(shot), 1u);
    // A returned shot must be used again before a new one is made. With a peak of 2 in flight the
    // pool may hold 1 or 2 shots; more would mean shots were created while others lay idle.
    EXPECT_LE(EffectPool::PooledCount(shot), mostInFlight);
}

TEST_F(LevelTowersTest, ASoldTowerLeavesAtTheNextStepAndTheIndexAndTheLinksHearOfIt) {
    Level& level = Battle(PlayableMap(1));
    Tower& tower = BuildOn(level, 1);
    Step();
    ASSERT_EQ(level.Towers.size(), 1u);
    EXPECT_EQ(level.tTree().getTowers(1, 1).size(), 1u);
    EXPECT_EQ(towerChanges, 1);

    // SetDead only marks the tower. The list keeps it until the step, which also clears the index
    // and raises the second change event.
    tower.SetDead();
    EXPECT_EQ(level.Towers.size(), 1u);
    Step();
    EXPECT_TRUE(level.Towers.empty());
    EXPECT_TRUE(level.tTree().getTowers(1, 1).empty());
    EXPECT_EQ(towerChanges, 2);
}

TEST_F(LevelTowersTest, AFuzhutaPartIsATowerOfTheBattleAndGoesWithTheLevel) {
    GameLib::Data::MapData map = PlayableMap(1);
    GameLib::Data::MapPart& part = map.Parts().emplace_back();
    part.set_Key("fuzhuta");
    part.set_X(2.0f);
    part.set_Y(3.0f);
    part.set_Sx(1.0f);
    Level& level = Battle(map);
    // The part has become a tower while the battle was being built, before any step, and counts as
    // one change like a built one.
    ASSERT_EQ(level.Towers.size(), 1u);
    EXPECT_EQ(towerChanges, 1);
    Tower& placed = *level.Towers[0];
    EXPECT_EQ(level.tTree().getTowers(1, 1).size(), 1u);
    Step();
    EXPECT_EQ(placed.getTowerConfig()->Id(), kTestTower);
    EXPECT_EQ(placed.currentLevel, &level);

    GameControl::BackMainScenen();
    EXPECT_EQ(Running(), nullptr);
}

}  // namespace
}  // namespace LevelTest
