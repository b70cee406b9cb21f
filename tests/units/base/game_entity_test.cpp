/*
 * Tests the base unit's attack cycle, damage, dodging, death and state changes through a probe
 * unit that records each hit and counts its hooks. Time does not run by itself here: a test
 * advances the attacker by calling OnFrameUpdate, so frame numbers are exact. The probe's target
 * search returns only what the test put into it, and equal minimum and maximum attack fixes the
 * damage. Counters and flags of the running cycle are read directly to show that nothing is
 * carried into the next one.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/data/GameConst.hpp"
#include "tests/units/base/UnitProbe.hpp"

namespace UnitTest {
namespace {

using GameLogic::Data::GameConst;
using GameLogic::Map::Unit::GameEntity;

class GameEntityTest : public UnitWorld {
protected:
    // An attacker of attack 10 in its attack state against a target standing on it.
    void Engage(ProbeUnit& attacker, ProbeUnit& defender) {
        // Equal limits leave no room for a random attack value. Both units stand at the same
        // position, so a range of 1 is enough. SetAttack comes last because it starts the cycle,
        // which should find its target and values in place.
        attacker.minAttack = attacker.maxAttack = 10.0;
        attacker.attackRange = 1.0f;
        attacker.found = &defender;
        attacker.target = &defender;
        attacker.SetAttack();
    }

    // The frames (from 1) on which `defender` was hit during `frames` steps of `attacker`.
    std::vector<int> HitFrames(ProbeUnit& attacker, ProbeUnit& defender, int frames) {
        std::vector<int> at;
        for (int frame = 1; frame <= frames; ++frame) {
            // Compares the number of recorded hits and not the health, because a dodged attack
            // also records a hit, of 0 damage.
            const std::size_t before = defender.hits.size();
            attacker.OnFrameUpdate();
            if (defender.hits.size() != before)
                at.push_back(frame);
        }
        return at;
    }
};

TEST_F(GameEntityTest, TheAttackCycleHitsOnItsHitFrameAndRestartsAtItsIntervalOrRightAfterTheHit) {
    struct Case {
        int dodgeTime, hitTime, interval;
        std::vector<int> hits;
    };
    // The hit falls on hitTime and the cycle restarts at the interval: 8, then 8 + 12 = 20, then
    // 32. In the second row the next hit after 2 comes at 2 + 30 = 32.
    const std::vector<Case> cases = {
        {4, 8, 12, {8, 20, 32}},
        {1, 2, 30, {2, 32}},
        // An interval not longer than the hit frame restarts after the hit instead of stalling.
        {4, 8, 8, {8, 16, 24, 32}},
        {4, 8, 5, {8, 16, 24, 32}},
        {4, 8, 0, {8, 16, 24, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dodgeTime << "/" << c.hitTime << "/" << c.interval);
        // Each case gets a new pair, so no counter or lost health carries over from the case
        // before.
        ProbeUnit& attacker = MakeUnit("attacker");
        ProbeUnit& defender = MakeUnit("defender");
        attacker.attackDodgeTime = c.dodgeTime;
        attacker.attackTime = c.hitTime;
        attacker.attackInterval = c.interval;
        Engage(attacker, defender);
        EXPECT_EQ(HitFrames(attacker, defender, 35), c.hits);
        EXPECT_EQ(attacker._currentState, GameConst::EntityState_Attack);
    }
}

TEST_F(GameEntityTest, AnIntervalThatShrinksBelowTheRunningCounterEndsTheCycleAtTheNextFrame) {
    ProbeUnit& attacker = MakeUnit("attacker");
    ProbeUnit& defender = MakeUnit("defender");
    attacker.attackTime = 8;
    attacker.attackInterval = 30;
    Engage(attacker, defender);
    // 28 frames stop the cycle after its hit on frame 8 and two frames short of its end at 30.
    EXPECT_EQ(HitFrames(attacker, defender, 28), std::vector<int>{8});
    ASSERT_EQ(attacker._attackIntervalCounter, 28);

    attacker.attackInterval = 27;  // a link layout changed while the cycle runs
    // The counter stands at 28, already past the new interval of 27. A check for equality alone
    // would miss it, and the cycle would not end here.
    attacker.OnFrameUpdate();
    EXPECT_EQ(attacker._attackIntervalCounter, 0);
    // The new cycle starts from 0, so its hit comes the full 8 frames later.
    EXPECT_EQ(HitFrames(attacker, defender, 8), std::vector<int>{8});
}

TEST_F(GameEntityTest, ADodgedCycleHitsForNothingAndTheDodgeNeverOutlivesItsCycle) {
    ProbeUnit& attacker = MakeUnit("attacker");
    ProbeUnit& defender = MakeUnit("defender");
    attacker.attackDodgeTime = 4;
    attacker.attackTime = 8;
    attacker.attackInterval = 10;
    defender.dodge = 100;
    Engage(attacker, defender);
    // The dodge is rolled on frame 4 and takes effect on frame 8, as a hit of 0 that also triggers
    // the dodge reaction.
    HitFrames(attacker, defender, 8);
    ASSERT_EQ(defender.hits, std::vector<double>{0.0});
    EXPECT_EQ(defender.dodgeReactions, 1);
    EXPECT_EQ(defender.hp(), 1000.0);

    // The next cycle rolls again: a target that no longer dodges takes the full hit.
    defender.dodge = 0;
    // Two frames finish the old cycle of 10, and the remaining eight bring the new one exactly to
    // its hit.
    HitFrames(attacker, defender, 10);
    EXPECT_EQ(defender.hits, (std::vector<double>{0.0, 10.0}));

    // A cycle cut short after its roll (the target left its reach) keeps no dodge for the next.
    defender.dodge = 100;
    // Again two frames end the old cycle. The four after them reach the roll on frame 4, but not
    // the hit on frame 8.
    HitFrames(attacker, defender, 6);
    ASSERT_TRUE(attacker._attackIsDodged);
    // Far beyond the attack range of 1, so the next frame has to break off the attack. The search
    // would still return this unit, yet the attacker goes idle.
    defender.transform().SetPosition({50, 0, 0});
    attacker.OnFrameUpdate();
    EXPECT_FALSE(attacker._attackIsDodged);
    EXPECT_EQ(attacker._attackIntervalCounter, 0);
    EXPECT_EQ(attacker._currentState, GameConst::EntityState_Idel);
}

TEST_F(GameEntityTest, ATargetKilledOnTheHitFrameSendsTheAttackerIdleAtOnce) {
    ProbeUnit& attacker = MakeUnit("attacker");
    // Health equals the attack value of 10, so the first hit kills.
    ProbeUnit& defender = MakeUnit("defender", 10.0);
    attacker.attackTime = 3;
    attacker.attackInterval = 6;
    Engage(attacker, defender);
    HitFrames(attacker, defender, 3);
    EXPECT_TRUE(defender.isDead);
    EXPECT_EQ(attacker._currentState, GameConst::EntityState_Idel);
    EXPECT_FALSE(attacker.target);
    EXPECT_EQ(attacker._attackIntervalCounter, 0);
}

TEST_F(GameEntityTest, DamageIsReducedByTheDefenceItsTypeChooses) {
    struct Case {
        int type, defense, magicDefense, minusDefense;
        double expected;
    };
    // The defence is a percentage taken off the damage: 100 with defence 30 leaves 70. The
    // reduction is subtracted first and the result is then limited to 0 to 100. In the row with
    // 150 and 20 that gives 130, then 100, so no damage; limiting first would give 80 and let 20
    // through.
    const std::vector<Case> cases = {
        {0, 30, 0, 0, 70.0},    // physical
        {1, 30, 40, 0, 60.0},   // magic uses the magic defence
        {2, 35, 0, 0, 83.0},    // half defence, truncated: 17
        {3, 90, 90, 0, 100.0},  // true damage ignores defence
        {3, 90, 90, -50, 100.0},
        {0, 30, 0, 50, 100.0},  // a reduction larger than the defence gives full damage
        {0, 30, 0, -20, 70.0},  // a negative reduction counts as 0
        {0, 150, 0, 0, 0.0},    // defence above 100 counts as 100
        {0, 150, 0, 20, 0.0},
        {1, 0, -30, 0, 100.0},  // defence below 0 counts as 0
        {7, 30, 30, 0, 100.0},  // an unknown type has no defence
    };
    ProbeUnit& unit = MakeUnit("unit");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " defence " << c.defense << "/"
                                        << c.magicDefense << " minus " << c.minusDefense);
        unit.defense = c.defense;
        unit.magicDefense = c.magicDefense;
        EXPECT_DOUBLE_EQ(unit.GetDamage(100.0, c.type, c.minusDefense), c.expected);
    }
    unit.defense = 25;
    // A quarter is taken off: 7 * 0.75.
    EXPECT_DOUBLE_EQ(unit.GetDamage(7.0, 0, 0), 5.25);  // not rounded
}

TEST_F(GameEntityTest, TheElementRelationGivesTheBonusOfEachPairAndIsItsOwnOpposite) {
    struct Case {
        int attacker, target, relation;
    };
    const std::vector<Case> cases = {
        {1, 2, 2}, {2, 1, -2}, {1, 3, -1}, {1, 4, -2}, {1, 5, 1}, {2, 3, 1}, {2, 5, 2},
        {3, 4, 2}, {3, 5, -2}, {4, 5, -1}, {5, 3, 2},  {4, 1, 2}, {3, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameEntity::GetWuXingRelation(c.attacker, c.target), c.relation)
            << c.attacker << " on " << c.target;
    // Covers all 25 pairs, including an element against itself, where being its own opposite
    // forces the relation to be 0.
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            EXPECT_EQ(GameEntity::GetWuXingRelation(a, b), -GameEntity::GetWuXingRelation(b, a))
                << a << "," << b;
}

TEST_F(GameEntityTest, DodgeZeroNeverDodgesAndNinetyNineOrMoreAlwaysDoes) {
    // A fixed seed makes the 500 rolls the same in every run.
    engine::Random::Global().InitState(17);
    ProbeUnit& unit = MakeUnit("unit");
    for (const int dodge : {0, 99, 100}) {
        unit.dodge = dodge;
        int dodged = 0;
        for (int i = 0; i < 500; ++i)
            dodged += unit.DodgeHit() ? 1 : 0;
        EXPECT_EQ(dodged, dodge == 0 ? 0 : 500) << "dodge " << dodge;
    }
}

TEST_F(GameEntityTest, AHitOfTheRemainingHealthKillsAndLaterHitsChangeNothing) {
    ProbeUnit& unit = MakeUnit("unit", 50.0);
    // Building the unit sets its health, which may already have called the hook, so the count
    // starts again here.
    unit.hpUpdates = 0;
    // Type 3 ignores defence, so the full 50 arrives and matches the health exactly.
    unit.SetDamage(50.0, 3, 0);
    EXPECT_EQ(unit.hp(), 0.0);
    EXPECT_EQ(unit.hpUpdates, 2);
    EXPECT_TRUE(unit.isDead);
    EXPECT_TRUE(unit.isDestory);

    // On a living unit a hit of 0 counts as a dodge and triggers the reaction. On a dead one it
    // must do nothing, so the counts below stay as they were.
    unit.SetDamage(0.0, 0, 0);  // a projectile landing after the kill
    unit.SetDamage(30.0, 0, 0);
    EXPECT_EQ(unit.dodgeReactions, 0);
    EXPECT_EQ(unit.hits, std::vector<double>{50.0});
    EXPECT_EQ(unit.hpUpdates, 2);
}

TEST_F(GameEntityTest, AHitWhoseListenerKillsTheUnitKillsItOnce) {
    ProbeUnit& unit = MakeUnit("unit", 50.0);
    bool struck = false;  // a thorns-like reaction: the first hit calls down a lethal one
    unit.OnceDamage.push_back([&unit, &struck](double) {
        // The flag is set before the inner hit is dealt. That hit calls this listener again, and
        // without the flag the calls would not end.
        if (!std::exchange(struck, true))
            unit.SetDamage(100.0, 3, 0);
    });
    // The inner hit of 100 kills the unit while this one is still being handled. When control
    // returns here, the outer hit must not run the death a second time, which the single death
    // sound shows.
    unit.SetDamage(10.0, 3, 0);
    EXPECT_TRUE(unit.isDead);
    EXPECT_EQ(unit.deathSounds, 1);
    EXPECT_EQ(unit.hp(), 0.0);
}

TEST_F(GameEntityTest, AUnitThatLeftTheBattleKeepsItsObjectUntilItIsDropped) {
    ProbeUnit& unit = MakeUnit("unit", 5.0);
    // Recognisable values, to prove below that the dead unit can still be read.
    unit.id = 1001;
    unit.WuXingID = 3;
    const engine::Ref<ProbeUnit> ref = &unit;
    unit.SetDamage(5.0, 0, 0);
    // Would remove an object already marked for destruction. The reference stays valid, so dying
    // only switches the object off.
    world.FlushDestroyed();
    ASSERT_TRUE(ref);
    EXPECT_FALSE(unit.gameObject().activeSelf());
    EXPECT_EQ(ref->id, 1001);
    EXPECT_EQ(ref->WuXingID, 3);

    unit.DestroySelf();  // a second removal does nothing
    // This is the call that gives up the object; the reference becomes empty once the world has
    // flushed.
    ref->DestroyObject();
    world.FlushDestroyed();
    EXPECT_FALSE(ref);
}

TEST_F(GameEntityTest, StateChangesNeedANewStateWithAHandler) {
    ProbeUnit& unit = MakeUnit("unit");
    ASSERT_EQ(unit._currentState, GameConst::EntityState_Idel);
    // Refused because the unit is already idle. The next call is refused because the skill state
    // has no handler here, and a refusal leaves the current state as it was.
    EXPECT_FALSE(unit.ChangeState(GameConst::EntityState_Idel));
    EXPECT_FALSE(unit.ChangeState(GameConst::EntityState_Skill));
    EXPECT_EQ(unit._currentState, GameConst::EntityState_Idel);
    EXPECT_TRUE(unit.ChangeState(GameConst::EntityState_Walk));

    // Attacking again restarts the cycle, even in the attack state.
    unit.SetAttack();
    // Puts the unit in the middle of a dodged cycle by hand, so that the second SetAttack has
    // something to clear.
    unit._attackIntervalCounter = 5;
    unit._attackIsDodged = true;
    unit.SetAttack();
    EXPECT_EQ(unit._attackIntervalCounter, 0);
    EXPECT_FALSE(unit._attackIsDodged);
}

}  // namespace
}  // namespace UnitTest
