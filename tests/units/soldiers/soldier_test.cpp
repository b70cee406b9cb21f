/*
 * Checks how soldiers find, block, hit and release monsters, along with healing, health, lifetime
 * and teleporting. Units are placed by hand a few steps apart, so distances and list order decide
 * the expected target. Some tests step the whole level through StepUnits, while others call one
 * soldier's OnFrameUpdate or FindTarget directly so that nothing else moves or strikes in between.
 */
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
    // Blocking ties both sides together, so the target is checked from the monster's end as well
    // as the soldier's.
    EXPECT_EQ(monster.target.Get(), &soldier);
    EXPECT_EQ(soldier.target.Get(), &monster);
}

TEST_F(SoldierTest, ASecondSoldierDoesNotBlockAHeldMonsterButMayStillFightIt) {
    Enemy& monster = MonsterAt({2, 0, 0});
    Soldier& first = MakeSoldier({0, 0, 0});
    StepUnits();
    // Made only after the first soldier has its hold. It stands 1 from the monster against the
    // first one's 2, so being nearer does not win the monster over.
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
    // Called with no step in between, so the fallen soldier is still listed and Dispose itself has
    // to deal with both.
    level->Dispose();
    EXPECT_TRUE(level->Soldiers.empty());
    EXPECT_TRUE(living.isDead);
}

}  // namespace
}  // namespace UnitTest

#include "game/data/BuffType.hpp"
#include "game/data/GameConst.hpp"
#include "units/soldiers/SoldierGuard.hpp"
#include "units/soldiers/SoldierKinds.hpp"
#include "units/soldiers/SoldierShuShi.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::SoldierGuard;
using GameLogic::Map::Unit::SoldierShengJianShi;
using GameLogic::Map::Unit::SoldierShuShi;
using GameLogic::Map::Unit::SoldierZhanShi;

TEST_F(SoldierTest, ASoldierInReachHitsAtItsHitFrameAndStartsAgainOneIdleFrameAfterItsInterval) {
    Enemy& monster = MonsterAt({1, 0, 0}, 1003);
    auto& soldier = MakeSoldier<SoldierZhanShi>({0, 0, 0});
    monster.SetIdel();
    std::vector<int> hits;
    // The listener captures locals by reference, so the monster must not be damaged after this
    // test's variables are gone. Only the growth of `hits` is used, to tell which step landed a
    // blow.
    monster.OnceDamage.push_back([&](double) { hits.push_back(soldier._attackIntervalCounter); });
    int step = 0;
    std::vector<int> hitSteps;
    // Seventy steps cover 0 to 69: long enough for the hits at 10 and 10 + 31 = 41, and short of
    // the third at 72.
    for (; step < 70; ++step) {
        const std::size_t before = hits.size();
        soldier.OnFrameUpdate();
        if (hits.size() > before)
            hitSteps.push_back(step);
    }
    // Step 0 is idle (it blocks and starts the cycle); hits at frame 10 of each cycle of 30,
    // then one idle step: every 31 steps.
    EXPECT_EQ(hitSteps, (std::vector<int>{10, 41}));
}

TEST_F(SoldierTest, AFlyingMonsterIsNeverBlockedAndOnlyTheMagicKindsTargetIt) {
    Enemy& flyer = MonsterAt({1, 0, 0});
    // Set before the soldiers are made and stepped, so their first search already meets a flying
    // monster.
    flyer.isFlying = true;
    auto& warrior = MakeSoldier<SoldierZhanShi>({0, 0, 0});
    auto& magician = MakeSoldier<GameLogic::Map::Unit::SoldierMoFaShi>({0, 0, 1});
    StepUnits();
    EXPECT_EQ(warrior.target.Get(), nullptr);
    EXPECT_EQ(magician.target.Get(), &flyer);
    EXPECT_FALSE(magician._isBlock);
    EXPECT_EQ(flyer.target.Get(), nullptr);
}

TEST_F(SoldierTest, OfTwoMonstersAtTheSameDistanceTheLaterInTheListIsChosen) {
    MonsterAt({2, 0, 0});
    // Both monsters are 2 away, so only the order of these two calls decides the result; swapping
    // them would change the expected target.
    Enemy& later = MonsterAt({-2, 0, 0});
    Soldier& soldier = MakeSoldier({0, 0, 0});
    EXPECT_EQ(soldier.FindTarget(), &later);
}

TEST_F(SoldierTest, AMonsterIsHeldByOneSoldierAtATime) {
    Enemy& monster = MonsterAt({2, 0, 0});
    Soldier& first = MakeSoldier({0, 0, 0});
    StepUnits();
    ASSERT_TRUE(first._isBlock);
    // Another unit takes the monster: the first soldier lets go at its next idle step.
    Soldier& other = MakeSoldier({4, 0, 0}, false);
    // Called directly on the monster, so the hold changes hands without `other` being stepped or
    // listed in the level.
    monster.Block(other);
    first.SetIdel();
    first.OnFrameUpdate();
    EXPECT_FALSE(first._isBlock);
    // Its fighter fallen, the monster is free again and the next soldier blocks it.
    other.SetDead();
    Soldier& next = MakeSoldier({3, 0, 0});
    next.OnFrameUpdate();
    EXPECT_TRUE(next._isBlock);
    EXPECT_EQ(monster.target.Get(), &next);
}

TEST_F(SoldierTest, TheWarlockHealsOnlyWoundedSoldiersOfAnotherKind) {
    auto& warlock = MakeSoldier<SoldierShuShi>({0, 0, 0});
    auto& otherWarlock = MakeSoldier<SoldierShuShi>({1, 0, 0});
    auto& full = MakeSoldier<SoldierZhanShi>({2, 0, 0});
    // Badly wounded but of the warlock's own kind, while the third soldier is of another kind but
    // unhurt, so the first search must come back empty.
    otherWarlock.set_hp(10);
    EXPECT_EQ(warlock.FindTarget(), nullptr);
    EXPECT_FALSE(warlock.addHp);
    auto& wounded = MakeSoldier<SoldierShengJianShi>({3, 0, 0});
    wounded.set_hp(50);
    EXPECT_EQ(warlock.FindTarget(), &wounded);
    EXPECT_TRUE(warlock.addHp);
    (void)full;
    // A monster in reach comes first.
    Enemy& monster = MonsterAt({5, 0, 0});
    // The monster is 5 away and the wounded soldier 3, so this shows that monsters win by rank and
    // not by distance. The search also has to clear the healing flag that the previous one set.
    EXPECT_EQ(warlock.FindTarget(), &monster);
    EXPECT_FALSE(warlock.addHp);
}

TEST_F(SoldierTest, TheSoldierHealthStatusAddsAFlatAmount) {
    for (const auto& [status, hp] : std::vector<std::pair<float, double>>{{50.0f, 130.0}, {0.0f, 80.0}}) {
        // The status is global and must be set before the soldier is made, as its health is read
        // right after. The expected values are 80 + 50 = 130 and 80 + 0 = 80; running the zero
        // case last leaves the status at 0.
        GameLogic::Data::GameGlobalData::SetStatus(GameLogic::Data::BuffType::SoldierHp, status);
        auto& soldier = MakeSoldier<SoldierZhanShi>({0, 0, 0});
        EXPECT_EQ(soldier.maxHp, hp);
        EXPECT_EQ(soldier.hp(), hp);
    }
}

TEST_F(SoldierTest, AGuardLivesSixHundredStepsAndLeavesInTheNext) {
    auto& guard = MakeSoldier<SoldierGuard>({0, 0, 0});
    // At 30 steps a second this is 20 seconds. The guard must survive call 600 and be dead after
    // call 601, which fixes the limit exactly.
    for (int i = 0; i < 600; ++i)
        guard.OnFrameUpdate();
    EXPECT_FALSE(guard.isDead);
    guard.OnFrameUpdate();
    EXPECT_TRUE(guard.isDead);
}

TEST_F(SoldierTest, ATeleportedSoldierLandsNearThePointOnTheGroundAndGoesIdle) {
    Soldier& soldier = MakeSoldier({0, 0, 0});
    soldier.Teleport({10, 3, -4});
    EXPECT_EQ(soldier._currentState, Soldier::kStateTeleport);
    // Teleport has only switched the state so far as the test checks; a single step must finish
    // the landing and return the soldier to idle.
    soldier.OnFrameUpdate();
    const engine::Vector3 p = soldier.transform().position();
    // The landing may stray up to 2.5 on either axis, so x lies within 7.5 to 12.5 and z within
    // -6.5 to -1.5. The requested height of 3 is replaced by exactly 0.
    EXPECT_LE(std::abs(p.x - 10), 2.5f);
    EXPECT_LE(std::abs(p.z + 4), 2.5f);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_EQ(soldier._currentState, GameLogic::Data::GameConst::EntityState_Idel);
}

}  // namespace
}  // namespace UnitTest
