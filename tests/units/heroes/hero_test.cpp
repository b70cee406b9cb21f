/*
 * Plays heroes through battle steps on the shared fixture and checks their numbers, search,
 * fighting, orders, skills and buffs. Stars, death times and the selected hero live in global game
 * data, and events tell a hero when to read its stars again. Orders and charges reach the planner
 * as flags on the hero's blackboard: one step makes the plan and the next begins to carry it out,
 * which is why many tests step twice. Some tests step a hero or a buff list directly to count its
 * steps exactly.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "tests/units/heroes/HeroFixture.hpp"

namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::Hero;
using GameLogic::Map::Unit::HeroCaptainTen;
using GameLogic::Map::Unit::HeroHuoLing;
using GameLogic::Map::Unit::HeroJinLing;
using GameLogic::Map::Unit::HeroMuLing;
using GameLogic::Map::Unit::HeroShuiLing;
using GameLogic::Map::Unit::HeroTuLing;
using GameLogic::Map::Unit::Soldier;

class HeroTest : public UnitTest::HeroFixture {};

// The tests fill this by position, so the field order is part of each row: 30, 15, 8 means a cycle
// of 30 steps with the hit at 15 and the dodge roll at 8. Swapping two fields of the same type
// would still compile and change the meaning of the rows.
struct Numbers {
    double hp, minAttack, maxAttack;
    int interval, hitFrame, dodgeFrame;
    float reach, search;
    int defense, magicDefense, dodge;
    float minSpeed, maxSpeed;
};

void ExpectNumbers(const Hero& hero, const Numbers& n) {
    EXPECT_DOUBLE_EQ(hero.maxHp, n.hp);
    // Health is compared with the same number as the maximum, so a new hero must start at full
    // health.
    EXPECT_DOUBLE_EQ(hero.hp(), n.hp);
    EXPECT_NEAR(hero.minAttack, n.minAttack, 1e-4);
    EXPECT_NEAR(hero.maxAttack, n.maxAttack, 1e-4);
    EXPECT_EQ(hero.attackInterval, n.interval);
    EXPECT_EQ(hero.attackTime, n.hitFrame);
    EXPECT_EQ(hero.attackDodgeTime, n.dodgeFrame);
    EXPECT_FLOAT_EQ(hero.attackRange, n.reach);
    EXPECT_FLOAT_EQ(hero.findTargetRange, n.search);
    EXPECT_EQ(hero.defense, n.defense);
    EXPECT_EQ(hero.magicDefense, n.magicDefense);
    EXPECT_EQ(hero.dodge, n.dodge);
    // Speed is given as a range and not as a single value, so a test that needs the exact speed
    // has to read it from the hero.
    EXPECT_GE(hero.speed(), n.minSpeed);
    EXPECT_LE(hero.speed(), n.maxSpeed);
    EXPECT_FLOAT_EQ(hero.bodySize, 0.5f);
}

TEST_F(HeroTest, EveryKindTakesItsNumbersForItsMultiple) {
    // No stars: k = 1 for every row.
    ExpectNumbers(MakeHero<HeroCaptainTen>({0, 0, 0}),
                  {370, 35, 55, 30, 15, 8, 2, 5, 20, 0, 10, 0.08f, 0.1f});
    ExpectNumbers(MakeHero<HeroJinLing>({0, 0, 0}), {310, 33, 53, 60, 30, 15, 4, 4, 0, 30, 0, 0.04f, 0.06f});
    ExpectNumbers(MakeHero<HeroMuLing>({0, 0, 0}), {310, 33, 53, 39, 20, 10, 4, 4, 0, 30, 0, 0.04f, 0.06f});
    ExpectNumbers(MakeHero<HeroShuiLing>({0, 0, 0}), {310, 33, 53, 30, 15, 8, 4, 4, 0, 30, 0, 0.04f, 0.06f});
    ExpectNumbers(MakeHero<HeroHuoLing>({0, 0, 0}), {310, 33, 53, 39, 20, 10, 4, 4, 0, 30, 0, 0.04f, 0.06f});
    // The earth spirit differs from the other four in having 330 health instead of 310, and its 30
    // points of protection count as defense instead of magic defense.
    ExpectNumbers(MakeHero<HeroTuLing>({0, 0, 0}), {330, 33, 53, 60, 30, 15, 4, 4, 30, 0, 0, 0.04f, 0.06f});
}

TEST_F(HeroTest, StarsRaiseTheMultipleAndTheMoverKeepsTheSpeedOfTheStart) {
    // The metal spirit's row counts 0.5 a star: two stars give k = 2.
    GameGlobalData::upgradeStar(2);
    GameGlobalData::upgradeStar(2);
    // The stars are raised before the hero is made, so they go into its first numbers. Going from
    // k = 1 to k = 2 adds 10 health (310 to 320) and 3 to both attack bounds (33 to 36, 53 to 56).
    HeroJinLing& metal = MakeHero<HeroJinLing>({0, 0, 0});
    EXPECT_DOUBLE_EQ(metal.maxHp, 320.0);
    EXPECT_NEAR(metal.minAttack, 36.0, 1e-4);
    EXPECT_NEAR(metal.maxAttack, 56.0, 1e-4);
    // The mover holds its own copy of the speed; the two must agree once the hero has been set up.
    EXPECT_FLOAT_EQ(metal.agent()->speed, metal.speed());
}

TEST_F(HeroTest, EachKindCarriesItsOwnElementAndSkill) {
    struct Case {
        Hero* hero;
        int element;
        int skill;
    };
    const std::vector<Case> cases = {{&MakeHero<HeroJinLing>({0, 0, 0}), 1, 1008},
                                     {&MakeHero<HeroMuLing>({0, 0, 0}), 2, 1009},
                                     {&MakeHero<HeroShuiLing>({0, 0, 0}), 3, 1010},
                                     {&MakeHero<HeroHuoLing>({0, 0, 0}), 4, 1011},
                                     {&MakeHero<HeroTuLing>({0, 0, 0}), 5, 1012}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.hero->WuXingID, c.element);
        // An assert, because the lines after it read the first entry of the list.
        ASSERT_EQ(c.hero->skills.list.size(), 1u);
        EXPECT_EQ(c.hero->skills.list[0]->ID, c.skill);
        EXPECT_EQ(c.hero->skills.list[0]->findWuXingType, c.element);
    }
    HeroCaptainTen& captain = MakeHero<HeroCaptainTen>({0, 0, 0});
    EXPECT_TRUE(captain.skills.list.empty());
    // The captain has no fixed element, so only the range of the five elements is checked.
    EXPECT_GE(captain.WuXingID, 1);
    EXPECT_LE(captain.WuXingID, 5);
}

TEST_F(HeroTest, TheSearchBlocksTheNearestGroundMonsterAtItsRadiusAndNeverAFlyingOne) {
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    // The flying monster is the closest of the three at distance 1. The hero has to pass over it
    // rather than find nothing.
    Enemy& flying = MonsterAt({1, 0, 0});
    flying.isFlying = true;
    // The captain searches 5 units, and this monster stands at exactly 5, so the border counts as
    // inside. The next one, at 5.1, is out.
    Enemy& edge = MonsterAt({0, 0, 5});
    Enemy& beyond = MonsterAt({0, 0, -5.1f});
    StepBattle();
    EXPECT_EQ(hero.target.Get(), &edge);
    // Blocking works both ways: the hero takes the monster as its target and the monster takes the
    // hero.
    EXPECT_EQ(edge.target.Get(), &hero);
    EXPECT_EQ(flying.target.Get(), nullptr);
    EXPECT_EQ(beyond.target.Get(), nullptr);
}

TEST_F(HeroTest, AMonsterBlockedByASoldierIsTakenOverByTheHero) {
    Soldier& soldier = MakeSoldier({3, 0, 0});
    Enemy& monster = MonsterAt({2, 0, 0}, 1003);
    // Done before the hero exists, so the hero's first search meets a monster that is already held
    // by someone else.
    monster.Block(soldier);
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    // Only the hero is stepped, so the change of target comes from its own step and not from one
    // of the monster's.
    hero.OnFrameUpdate();
    EXPECT_EQ(monster.target.Get(), &hero);
}

class HeroFightTest : public UnitTest::HeroFixture {
protected:
    // The steps at which `monster` lost health over `steps` battle steps.
    std::vector<int> HitSteps(Enemy& monster, int steps) {
        std::vector<int> hits;
        // Steps count from 1, and a step is recorded once however much health it cost.
        for (int i = 1; i <= steps; ++i) {
            const double before = monster.hp();
            StepBattle();
            if (monster.hp() < before)
                hits.push_back(i);
        }
        return hits;
    }
};

TEST_F(HeroFightTest, TheHeroHitsAtItsHitFrameOfEveryCycleWithTrueDamage) {
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    Enemy& monster = MonsterAt({1.5f, 0, 0}, 1003);
    // A standing monster stays at 1.5, inside the captain's reach of 2, so the rhythm of the hits
    // is not disturbed by walking.
    monster.set_speed(0.0f);
    const std::vector<int> hits = HitSteps(monster, 70);
    ASSERT_EQ(hits.size(), 2u);
    // The distance between the hits is compared and not their absolute steps, since finding the
    // target and planning take some steps before the first cycle. For the captain the distance is
    // 30, so 70 steps hold two hits.
    EXPECT_EQ(hits[1] - hits[0], hero.attackInterval);
    // Armour 30 is ignored: at least the attack bound less the worst element share of 50 %.
    EXPECT_GE(1000.0 - monster.hp(), 2 * hero.minAttack * 0.5);
}

TEST_F(HeroFightTest, ADodgedCycleDeliversNothingAndShowsTheDodge) {
    MakeHero<HeroCaptainTen>({0, 0, 0});
    Enemy& monster = MonsterAt({1.5f, 0, 0}, 1003);
    monster.set_speed(0.0f);
    monster.dodge = 100;
    // Without dodging, 70 steps bring two hits on the same monster at the same place, so 80 steps
    // without any loss show that the dodge holds for more than one cycle.
    StepBattle(80);
    EXPECT_DOUBLE_EQ(monster.hp(), 1000.0);
}

TEST_F(HeroFightTest, ADodgeMarkDoesNotOutliveACycleCutShort) {
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    Enemy& dodger = MonsterAt({1.5f, 0, 0}, 1003);
    dodger.set_speed(0.0f);
    dodger.dodge = 100;
    // Step until the dodge roll of the first cycle has marked it.
    for (int i = 0; i < 40 && !hero._attackIsDodged; ++i)
        StepBattle();
    // If the loop ran out of its 40 steps without a roll, the rest would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(hero._attackIsDodged);
    // Kills the target between the roll and the hit, so the cycle ends while the mark is still
    // set.
    dodger.SetDamage(1e9, Hero::kDamageTrue, 0);
    Enemy& next = MonsterAt({-1.5f, 0, 0}, 1003);
    next.set_speed(0.0f);
    // Sixty steps are two full cycles of the captain, which leaves time to find the second monster
    // and bring a hit to its end.
    StepBattle(60);
    EXPECT_EQ(hero.target.Get(), &next);
    EXPECT_LT(next.hp(), 1000.0);
}

TEST_F(HeroTest, AMoveOrderWalksTheHeroToThePointAndItPlansAgainThere) {
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    StepBattle(3);
    // Capturing starts before the order, because one of the two messages belongs to giving it and
    // the other to arriving.
    engine::LogCapture log;
    hero.moveToPos({2, 0, 0});
    EXPECT_TRUE(hero.GetBlackBoard().GetBool(Hero::kMoveToPos));
    StepBattle(60);
    EXPECT_TRUE(log.Contains("玩家主动移动英雄到："));
    EXPECT_TRUE(log.Contains("移动到目的地了"));
    EXPECT_FALSE(hero.GetBlackBoard().GetBool(Hero::kMoveToPos));
    const engine::Vector3 d = hero.transform().position() - engine::Vector3(2, 0, 0);
    // The bound applies to the squared distance, so the hero may stop up to about 0.32 units from
    // the point.
    EXPECT_LE(d.sqrMagnitude(), 0.1f);
    // The flag and the mover are separate pieces of state: on arrival the order must be cleared
    // and the walking must stop too.
    EXPECT_FALSE(hero.agent()->Running());
}

TEST_F(HeroTest, AMoveOrderToWhereTheHeroStandsEndsAtItsFirstStep) {
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({4, 0, 4});
    engine::LogCapture log;
    // Even with no distance to cover, the order goes through the planner. Arrival is noticed by
    // the move action in its own step and not while the order is given.
    hero.moveToPos({4, 0, 4});
    StepBattle();  // plans the move
    EXPECT_FALSE(log.Contains("移动到目的地了"));
    StepBattle();  // its first step arrives
    EXPECT_TRUE(log.Contains("移动到目的地了"));
}

TEST_F(HeroTest, ADeathRecordsItsSecondButADismissalNone) {
    engine::ManualClock wall;
    // Time of death is measured on this clock, separate from the one that drives the world, so
    // battle steps do not change the expected seconds.
    GameControl::SetWallClock(&wall);
    GameControl::SetServerTime(1000);
    HeroCaptainTen& fallen = MakeHero<HeroCaptainTen>({0, 0, 0});
    fallen.SetDamage(1e9, Hero::kDamageTrue, 0);
    EXPECT_TRUE(fallen.isDead);
    HeroTuLing& dismissed = MakeHero<HeroTuLing>({0, 0, 0}, false);
    dismissed.heroRest();
    EXPECT_TRUE(dismissed.isDead);
    wall.Advance(5.0);
    // The captain fell at server time 1000 and the wall clock has moved on by 5, so 5 seconds have
    // passed. For the dismissed hero 6 no death was recorded and the answer stays 0, although
    // isDead is true for both.
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), 5);
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(6), 0);
}

TEST_F(HeroTest, OnlyItsOwnStarRecomputesTheHeroAndRefillsIt) {
    using GameLib::Event::EventCenter;
    using GameLogic::Data::GameLogicEventConst;
    HeroCaptainTen& hero = MakeHero<HeroCaptainTen>({0, 0, 0});
    hero.SetDamage(100, Hero::kDamageTrue, 0);
    GameGlobalData::upgradeStar(1);
    // The star was given to hero 1 but the event names hero 2, so this hero keeps 370 - 100 = 270
    // health and its old maximum. The payload is spelled as int32_t because std::any gives a value
    // back only under the exact type it was stored with.
    EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, std::any(std::int32_t{2}));
    EXPECT_DOUBLE_EQ(hero.hp(), 270.0);
    EXPECT_DOUBLE_EQ(hero.maxHp, 370.0);
    EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, std::any(std::int32_t{1}));
    // One star lifts the captain from 370 to 372, and the recomputing also fills the 100 lost
    // points again.
    EXPECT_NEAR(hero.maxHp, 372.0, 1e-4);
    EXPECT_DOUBLE_EQ(hero.hp(), hero.maxHp);
    // A progress reset announces "levelChange": the hero takes its numbers again.
    hero.SetDamage(50, Hero::kDamageTrue, 0);
    EventCenter::dispatchEvent(GameLogicEventConst::level_change);
    EXPECT_DOUBLE_EQ(hero.hp(), hero.maxHp);
}

TEST_F(HeroTest, TheCaptainTurnsEveryTenthOfHisHealthLostIntoACharge) {
    struct Case {
        std::vector<double> hits;
        bool summon, assault;
        int summons;
    };
    // 370 health: a charge for every 37 lost.
    const std::vector<Case> cases = {
        {{20}, false, false, 0},       {{20, 20}, true, false, 1},
        {{100}, true, false, 1},  // a big hit gives one charge
        {{40, 40, 40}, true, true, 0}, {{40, 40, 40, 40}, true, true, 1},
    };
    // With a threshold of 37, hits of 20 and 20 add up to 40 and give a charge, while 100 in one
    // hit still gives one. The first two charges are calls for soldiers. The third becomes an
    // assault and sets the count back to 0, and the fourth is a call again, leaving the count at
    // 1.
    for (const Case& c : cases) {
        // A new captain for each row, because lost health, count and flags would otherwise carry
        // over from the row before.
        HeroCaptainTen& captain = MakeHero<HeroCaptainTen>({0, 0, 0});
        for (const double hit : c.hits)
            captain.SetDamage(hit, Hero::kDamageTrue, 0);
        EXPECT_EQ(captain.GetBlackBoard().GetBool(HeroCaptainTen::kCanSummonSoldier), c.summon)
            << c.hits.size();
        EXPECT_EQ(captain.GetBlackBoard().GetBool(HeroCaptainTen::kCanSoldierAsssault), c.assault)
            << c.hits.size();
        EXPECT_EQ(captain._summonCount, c.summons) << c.hits.size();
    }
    // The 20 points collected before must be gone after the deadly hit, which leaves no part of a
    // charge behind on a dead captain.
    HeroCaptainTen& dying = MakeHero<HeroCaptainTen>({0, 0, 0});
    dying.SetDamage(20, Hero::kDamageTrue, 0);
    dying.SetDamage(1e9, Hero::kDamageTrue, 0);
    EXPECT_DOUBLE_EQ(dying._totalDamage, 0.0);
}

TEST_F(HeroTest, TheCallBringsTheFirstTenIdleSoldiersAndLeavesTheFightingOnes) {
    std::vector<Soldier*> soldiers;
    // Made before the eleven others, so it would be among the first ten if the call went by order
    // alone. The target set further down is what keeps it out.
    Soldier& fighting = MakeSoldier({20, 0, 20});
    for (int i = 0; i < 11; ++i)
        soldiers.push_back(&MakeSoldier({20.0f + static_cast<float>(i), 0, -20}));
    // A monster far from everyone: the level has monsters, nobody finds it.
    Enemy& far = MonsterAt({-40, 0, 0}, 1003);
    far.set_speed(0.0f);
    fighting.target = &far;
    HeroCaptainTen& captain = MakeHero<HeroCaptainTen>({0, 0, 0});
    // Sets the flag directly instead of wounding the captain, so the test does not depend on how
    // charges are earned.
    captain.GetBlackBoard().AddData(HeroCaptainTen::kCanSummonSoldier, true);
    captain.OnFrameUpdate();  // plans the call
    captain.OnFrameUpdate();  // calls
    EXPECT_FALSE(captain.GetBlackBoard().GetBool(HeroCaptainTen::kCanSummonSoldier));
    // Of the eleven idle soldiers, numbers 0 to 9 are called and number 10 stays, which shows both
    // the limit and the order of choice.
    for (std::size_t i = 0; i < soldiers.size(); ++i)
        EXPECT_EQ(soldiers[i]->_currentState == Soldier::kStateTeleport, i < 10) << i;
    EXPECT_NE(fighting._currentState, Soldier::kStateTeleport);
    // The call lasts 30 steps.
    auto* call = captain.gameObject().GetComponent<GameLogic::Map::Unit::HeroCaptainTenTalentSummonAction>();
    // The step that made the call was the first of the 30. These 28 bring it to 29, still running,
    // and the one after the loop completes it.
    for (int i = 0; i < 28; ++i)
        captain.OnFrameUpdate();
    EXPECT_FALSE(call->isDone());
    captain.OnFrameUpdate();
    EXPECT_TRUE(call->isDone());
}

TEST_F(HeroTest, TheAssaultHardensEverySoldierNearbyOnceAndEndsExactly) {
    Soldier& near = MakeSoldier({2, 0, 0});
    // Defense goes from 60 to 100 and magic defense from 15 to 30. When the buff ends, each must
    // return to its exact start. Halving would turn 100 into 50 instead of 60, so the end has to
    // undo the change that was really made.
    near.defense = 60;
    near.magicDefense = 15;
    Soldier& far = MakeSoldier({8, 0, 0});
    Enemy& monster = MonsterAt({-40, 0, 0}, 1003);
    monster.set_speed(0.0f);
    HeroCaptainTen& captain = MakeHero<HeroCaptainTen>({0, 0, 0});
    // Speed and attack are read from the soldier and not written as constants; the later checks
    // compare with these values during and after the buff.
    const float speed = near.speed();
    const double minAttack = near.minAttack;
    const double maxAttack = near.maxAttack;
    captain.GetBlackBoard().AddData(HeroCaptainTen::kCanSoldierAsssault, true);
    captain.OnFrameUpdate();
    // The first update plans the assault and this one carries it out, which uses up the flag.
    captain.OnFrameUpdate();
    EXPECT_FALSE(captain.GetBlackBoard().GetBool(HeroCaptainTen::kCanSoldierAsssault));
    ASSERT_TRUE(near.buffs.hasBuff(GameLogic::Map::Unit::HeroAssaultBuff::ID));
    EXPECT_FALSE(far.buffs.hasBuff(GameLogic::Map::Unit::HeroAssaultBuff::ID));
    EXPECT_EQ(near.defense, 100);
    EXPECT_EQ(near.magicDefense, 30);
    EXPECT_FLOAT_EQ(near.speed(), speed + GameLogic::Map::Unit::HeroAssaultBuff::kAddSpeed);
    EXPECT_DOUBLE_EQ(near.minAttack, minAttack * GameLogic::Map::Unit::HeroAssaultBuff::kAddAttack);
    EXPECT_DOUBLE_EQ(near.maxAttack, maxAttack * GameLogic::Map::Unit::HeroAssaultBuff::kAddAttack);
    // It ends at its 300th step and leaves the slot at the next.
    for (int i = 0; i < 301; ++i)
        near.buffs.OnFrameUpdate();
    // Only the soldier's buff list is stepped, 301 times, so neither the captain nor the monster
    // can touch the values in between.
    EXPECT_FALSE(near.buffs.hasBuff(GameLogic::Map::Unit::HeroAssaultBuff::ID));
    EXPECT_EQ(near.defense, 60);
    EXPECT_EQ(near.magicDefense, 15);
    EXPECT_FLOAT_EQ(near.speed(), speed);
    EXPECT_DOUBLE_EQ(near.minAttack, minAttack);
    EXPECT_DOUBLE_EQ(near.maxAttack, maxAttack);
}

TEST_F(HeroTest, ASpiritEmpowersTowersOfItsElementWithoutDoublingTwice) {
    // The last argument is the tower's element: 1 matches the metal spirit and 2 does not. Both
    // towers stand 3 units from the hero, so only the element can separate them.
    auto& metal = Build(10011, {3, 0, 0}, 1);
    auto& wood = Build(10022, {-3, 0, 0}, 2);
    // The towers join the level before the hero is made, because the buff is expected right after
    // MakeHero, without a battle step in between.
    level->AddTower(metal);
    level->AddTower(wood);
    const double minAttack = metal.minAttack;
    const double maxAttack = metal.maxAttack;
    const float range = metal.attackRange;
    MakeHero<HeroJinLing>({0, 0, 0});
    ASSERT_TRUE(metal.buffs.hasBuff(GameLogic::Map::Unit::HeroAddHpAttackBuff::ID));
    EXPECT_FALSE(wood.buffs.hasBuff(GameLogic::Map::Unit::HeroAddHpAttackBuff::ID));
    EXPECT_DOUBLE_EQ(metal.minAttack, 2 * minAttack);
    EXPECT_DOUBLE_EQ(metal.maxAttack, 2 * maxAttack);
    EXPECT_FLOAT_EQ(metal.attackRange, range + 3.0f);
    // The skill releases again at the end of its cooldown (270 steps), before the buff of 299
    // ends: the new buff replaces the old one, whose change is undone first.
    for (int i = 0; i < 280; ++i) {
        metal.buffs.OnFrameUpdate();
        level->getBattleHero()->OnFrameUpdate();
    }
    // By step 280 the skill has been released twice. Adding the second buff on top of the first
    // would give four times the attack and 6 more range, so the values still being those of one
    // buff shows that the first was undone.
    EXPECT_DOUBLE_EQ(metal.minAttack, 2 * minAttack);
    EXPECT_FLOAT_EQ(metal.attackRange, range + 3.0f);
    // Taken away from the spirit, the buff runs out and the tower is itself again.
    level->getBattleHero()->transform().SetPosition({40, 0, 40});
    for (int i = 0; i < 300; ++i) {
        // The second buff came around step 270 and has used about 10 of its 299 steps, so 300 more
        // see it out. The skill comes round again near step 540, and by then the tower must be out
        // of its range, or the buff would be renewed.
        metal.buffs.OnFrameUpdate();
        level->getBattleHero()->OnFrameUpdate();
    }
    EXPECT_FALSE(metal.buffs.hasBuff(GameLogic::Map::Unit::HeroAddHpAttackBuff::ID));
    EXPECT_DOUBLE_EQ(metal.minAttack, minAttack);
    EXPECT_DOUBLE_EQ(metal.maxAttack, maxAttack);
    EXPECT_FLOAT_EQ(metal.attackRange, range);
}

TEST_F(HeroTest, ASkillOnTheHeroFindsTheBattlesLiveHeroWithinItsRange) {
    Soldier& healer = MakeSoldier({0, 0, 0});
    GameLogic::Map::Unit::Skill skill(1099, 1, &healer);
    skill.FindTarget();
    // A battle without a hero gives an empty list and not a null entry, so callers can walk
    // through it directly.
    EXPECT_TRUE(skill.targets.empty());
    HeroMuLing& hero = MakeHero<HeroMuLing>({3, 0, 0});
    skill.FindTarget();
    // The healer stands at the origin and the hero at 3, within range; at 7 the hero is out. The
    // list is made anew by each search, since the last one ends empty instead of keeping the
    // earlier target.
    ASSERT_EQ(skill.targets.size(), 1u);
    EXPECT_EQ(skill.targets[0].Get(), &hero);
    hero.transform().SetPosition({7, 0, 0});
    skill.FindTarget();
    EXPECT_TRUE(skill.targets.empty());
}

TEST_F(HeroTest, TheDisplayHeroOnlyStands) {
    engine::GameObject& object = world.CreateGameObject("hero");
    object.AddComponent<GameLogic::Map::Unit::EmptyUnitAnimation>();
    HeroTuLing& hero = object.AddComponent<HeroTuLing>();
    // Has to be set after adding the component and before FlushStarts, because the start is where
    // a hero would get its mover, skills and numbers.
    hero.inBattleScenen = false;
    world.FlushStarts();
    EXPECT_EQ(hero.agent(), nullptr);
    EXPECT_TRUE(hero.skills.list.empty());
    GameGlobalData::upgradeStar(6);
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::heroUpgradeStar,
                                               std::any(std::int32_t{6}));
    // The star and the event both name this hero's own id 6, yet the maximum stays 0: outside a
    // battle the hero does not recompute its numbers.
    EXPECT_DOUBLE_EQ(hero.maxHp, 0.0);
    hero.OnPointerClick({});
    // A click on the display hero must leave the global selection at -1, the value for no hero.
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
}

}  // namespace
