#include <gtest/gtest.h>

#include "tests/units/soldiers/SoldierFixture.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::Soldier;

class SoldierTest : public SoldierFixture {};

TEST_F(SoldierTest, NextToAFreeGroundMonsterItBlocksItAndTheMonsterTurnsOnIt) {
    Enemy& monster = MonsterAt({2, 0, 0});
    Soldier& soldier = MakeSoldier({0, 0, 0});
    StepUnits();
    EXPECT_TRUE(soldier._isBlock);
    EXPECT_EQ(monster.target.Get(), &soldier);
    EXPECT_EQ(soldier.target.Get(), &monster);
}

TEST_F(SoldierTest, ASecondSoldierDoesNotBlockAHeldMonsterButMayStillFightIt) {
    Enemy& monster = MonsterAt({2, 0, 0});
    Soldier& first = MakeSoldier({0, 0, 0});
    StepUnits();
    Soldier& second = MakeSoldier({3, 0, 0});
    StepUnits();
    EXPECT_EQ(monster.target.Get(), &first);
    EXPECT_FALSE(second._isBlock);
    EXPECT_EQ(second.target.Get(), &monster);
}

TEST_F(SoldierTest, TheLevelDropsAFallenSoldierAndDisposesTheLiving) {
    Soldier& fallen = MakeSoldier({0, 0, 0});
    Soldier& living = MakeSoldier({5, 0, 0});
    fallen.SetDead();
    level->Dispose();
    EXPECT_TRUE(level->Soldiers.empty());
    EXPECT_TRUE(living.isDead);
}

}  // namespace
}  // namespace UnitTest
