// Every monster kind of the shipped roster in a battle on a short road: the ranged kinds shoot
// soldiers from their reach, the flyers pass over soldiers and only some towers reach them, the
// robots shoot as they walk, the summoner, the spider, the healer, the scorpion tank and the
// shaman do their own work.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/data/GameConst.hpp"
#include "tests/units/monsters/MonsterKindsBattle.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/kinds/FlyingMonsters.hpp"
#include "units/monsters/kinds/MuShiMonster.hpp"
#include "units/monsters/kinds/RangedMonsters.hpp"
#include "units/monsters/kinds/SaManMonster.hpp"
#include "units/monsters/kinds/SummoningMonsters.hpp"
#include "units/monsters/kinds/WalkingShooterMonsters.hpp"
#include "units/monsters/kinds/XieZITankMonster.hpp"

namespace LevelTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Data::GameConst;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::GameEntity;
using GameLogic::Map::Unit::Soldier;
namespace Unit = GameLogic::Map::Unit;

// Distance between centres in all three axes, so a difference in height counts too.
float Gap(const GameEntity& a, const GameEntity& b) {
    return engine::Vector3::Distance(a.transform().position(), b.transform().position());
}

class MonsterKindsTest : public MonsterKindsBattle {
protected:
    // A soldier that stands where it is put and outlasts the test.
    Soldier& Post(const engine::Vector3& at) {
        // The step starts the soldier, and its health is written afterwards so that starting
        // cannot overwrite it. That step moves the whole battle on: monsters made before this call
        // are started by it as well, and tests that count steps must allow for it.
        Soldier& s = Warrior(at);
        Step();
        s.maxHp = 1e6;
        s.set_hp(1e6);
        return s;
    }
    // Steps, putting `s` back on its spot after each (soldiers walk at what they fight).
    void StepHolding(Soldier& s, const engine::Vector3& at, int steps) {
        // The soldier may move within a step but is back on its spot before the next, so the
        // monster meets it at a fixed distance. A dead soldier is left where it fell.
        for (int i = 0; i < steps; ++i) {
            Step();
            if (!s.isDead)
                s.transform().SetPosition(at);
        }
    }
};

// What one ranged kind must show: the class its template builds and its attack range. The
// reference member is sound because type_info objects live until the program ends.
struct RangedKind {
    std::int32_t id;
    const std::type_info& kind;
    float reach;
};

TEST_F(MonsterKindsTest, RangedKindsShootTheSoldierThatBlocksThemFromTheirReach) {
    const std::vector<RangedKind> kinds{
        {1005, typeid(Unit::BianFuGuaiMonster), 5.0f},      {1007, typeid(Unit::ShuGuaiMonster), 8.0f},
        {1008, typeid(Unit::TouShiCheMonster), 6.0f},       {1013, typeid(Unit::HuoJianCheMonster), 10.0f},
        {1019, typeid(Unit::SiZuJiGuangPaoMonster), 10.0f}, {1026, typeid(Unit::SiZuTanKeMonster), 10.0f},
        {1018, typeid(Unit::RobotMonster), 7.0f},           {1012, typeid(Unit::XieEWuShiMonster), 8.0f},
        {1010, typeid(Unit::MuShiMonster), 6.0f},           {1017, typeid(Unit::SaManMonster), 8.0f},
    };
    // Despite its name, z is the x coordinate along lane 1. Ten kinds, 6 apart, run from -30 to
    // 24; the last soldier stands at 24 + 8 + 0.4 = 32.4, still short of the road's end at 40.
    float z = -30.0f;
    for (const RangedKind& k : kinds) {
        SCOPED_TRACE(k.id);
        // Each on its own stretch of lane 1, the soldier straight ahead at the kind's reach.
        Enemy& monster = Monster(k.id, z);
        const engine::Vector3 post{z + k.reach + 0.4f, 0.0f, 0.0f};
        Soldier& soldier = Post(post);
        // typeid on a reference gives the dynamic type, so this checks which class the template
        // made. The monster's range can be read here because Post has already stepped, and so
        // started, it.
        EXPECT_EQ(typeid(monster), k.kind);
        EXPECT_FLOAT_EQ(monster.attackRange, k.reach);
        monster.Block(soldier);
        // The smallest gap over the whole approach is kept, so a monster that ran in to strike and
        // backed off again would still be caught.
        float closest = Gap(monster, soldier);
        // Stops at the first loss of health, within at most 120 steps.
        for (int i = 0; i < 120 && soldier.hp() >= soldier.maxHp; ++i) {
            StepHolding(soldier, post, 1);
            closest = std::min(closest, Gap(monster, soldier));
        }
        EXPECT_LT(soldier.hp(), soldier.maxHp) << "the soldier is hit";
        EXPECT_GT(closest, monster.bodySize + soldier.bodySize + 1.0f) << "from beyond a melee reach";
        // Monster and soldier are both cleared before the next kind, so neither can become a
        // target on the neighbouring stretch.
        monster.SetDamage(1e9, GameEntity::kDamageTrue, 0);
        soldier.DestroySelf();
        Step();
        z += 6.0f;
    }
}

TEST_F(MonsterKindsTest, FlyersFlyOverSoldiersAndOnlyTowersThatAimUpHitThem) {
    for (const std::int32_t id : {1014, 1015, 1023, 1030}) {
        SCOPED_TRACE(id);
        Enemy& flyer = Monster(id, -30.0f);
        // Held as a Ref because this soldier has ordinary health and may be gone before the loop
        // ends; each use asks for it again.
        engine::Ref<Soldier> soldier = &Warrior({-25.0f, 0.0f, 0.0f});
        // The arrow tower aims at flyers, the cannon does not; both cover the flyer's way.
        Unit::Tower& arrows = TowerAt(10021, {-27.0f, 0.0f, 3.0f});
        Unit::Tower& cannon = TowerAt(10031, {-27.0f, 0.0f, -3.0f});
        Step();
        ASSERT_TRUE(flyer.isFlying);
        EXPECT_FLOAT_EQ(flyer.agent()->y, Unit::kFlightHeight);
        const double whole = flyer.maxHp;
        // The cannon's target can change from step to step, so a single sighting of the flyer is
        // remembered.
        bool cannonAimed = false;
        for (int i = 0; i < 300 && !flyer.isDead; ++i) {
            Step();
            if (Soldier* s = soldier.Get()) {
                EXPECT_NE(s->target.Get(), &flyer) << "no soldier claims a flyer";
            }
            cannonAimed = cannonAimed || cannon.target.Get() == &flyer;
            // The first 60 steps are left out of the height check to give the flyer time to reach
            // its height.
            if (i > 60) {
                EXPECT_GT(flyer.transform().position().y, 3.0f) << "it flies";
            }
        }
        EXPECT_FALSE(cannonAimed);
        // Arrows are the proof here that the flyer was within tower range, which gives the
        // cannon's failure to aim its meaning.
        EXPECT_LT(flyer.hp(), whole) << "the arrows reach it";
        flyer.SetDamage(1e9, GameEntity::kDamageTrue, 0);
        if (Soldier* s = soldier.Get())
            s->DestroySelf();
        arrows.DestroySelf();
        cannon.DestroySelf();
        Step(2);
    }
}

TEST_F(MonsterKindsTest, TheSkyOrbRacesAtTenTimesItsSpeedForThirtyStepsOfEvery330) {
    auto& orb = dynamic_cast<Unit::FeiXingQiuMonster&>(Monster(1014, -40.0f));
    Step();  // its first step of life
    const float speed = orb.speed();
    std::vector<int> racing;
    for (int step = 2; step <= 661; ++step) {
        Step();
        // Five times the speed lies between the walker's normal pace and the tenfold race, so
        // small differences in speed cannot blur the two.
        if (orb.agent()->speed > speed * 5.0f)
            racing.push_back(step);
    }
    // Fatal on failure, because the lines below index into the list. Steps 300 to 329 are the
    // first race and 630 to 659 the second: 30 each, 330 apart, both inside the 661 steps.
    ASSERT_EQ(racing.size(), 60u);
    EXPECT_EQ(racing.front(), 300);
    EXPECT_EQ(racing[29], 329);
    EXPECT_EQ(racing[30], 630);
    EXPECT_FLOAT_EQ(orb.speed(), speed) << "only the walker races";
}

TEST_F(MonsterKindsTest, TheEvilDragonFliesStraightFromItsLanesStartToItsEnd) {
    // A lane with a bend: out along x, then back across z.
    level->Ways[0].wayPoints[1].points = {{-30, 0}, {0, 0}, {0, 20}, {30, 20}};
    // The bent lane has to be in place before this call, since Monster hands the lane's points to
    // setPath.
    auto& dragon = dynamic_cast<Unit::ELongMonster&>(Monster(1030, -30.0f));
    Step();
    // The walker gets just the two ends, while _orgPath keeps the four points of the lane.
    ASSERT_EQ(dragon.agent()->Path.size(), 2u);
    EXPECT_EQ(dragon._orgPath.size(), 4u);
    for (int i = 0; i < 200; ++i) {
        Step();
        const engine::Vector3 at = dragon.transform().position();
        // On the straight line from (-30, 0) to (30, 20): z = (x + 30) / 3.
        EXPECT_NEAR(at.z, (at.x + 30.0f) / 3.0f, 0.2f);
    }
}

TEST_F(MonsterKindsTest, TheAirshipDropsABombEveryIntervalWithNothingBelow) {
    Enemy& ship = Monster(1023, -40.0f);
    Step();
    const int interval = ship.attackInterval;
    // LentCount is the number of bombs out of the pool at that moment, so a drop shows as a rise
    // from one step to the next.
    std::size_t before = EffectPool::LentCount(EffectPath::feitingpaodan);
    std::vector<int> drops;
    for (int step = 1; step <= 3 * interval; ++step) {
        Step();
        const std::size_t now = EffectPool::LentCount(EffectPath::feitingpaodan);
        if (now > before)
            drops.push_back(step);
        // Updated on falls too: once a bomb returns to the pool, the next drop must be measured
        // from the lower count.
        before = now;
    }
    // Three intervals hold three drops wherever in its cycle the ship began; the equal gaps then
    // show that it needs no target to keep its rhythm.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[1] - drops[0], interval);
    EXPECT_EQ(drops[2] - drops[1], interval);
}

TEST_F(MonsterKindsTest, WalkingShootersAreNeverBlockedShootAheadAndStillReachTheCastle) {
    for (const std::int32_t id : {1024, 1025}) {
        SCOPED_TRACE(id);
        const int lives = level->life;
        Enemy& robot = Monster(id, 10.0f);
        // One soldier straight ahead within reach, one beside the lane far off the walking line.
        Soldier& ahead = Post({14.0f, 0.0f, 0.0f});
        Soldier& beside = Post({11.0f, 0.0f, 4.0f});
        // Post has already started the robot, so its target and state are taken just before Block
        // and must come out of it unchanged.
        const GameEntity* before = robot.target.Get();
        const int state = robot._currentState;
        robot.Block(beside);
        EXPECT_EQ(robot.target.Get(), before) << "nothing claims it";
        EXPECT_EQ(robot._currentState, state);
        bool hitAhead = false;
        float lastX = robot.transform().position().x;
        for (int i = 0; i < 1200 && !robot.isDead; ++i) {
            Step();
            if (!ahead.isDead)
                ahead.transform().SetPosition({14.0f, 0.0f, 0.0f});
            beside.transform().SetPosition({11.0f, 0.0f, 4.0f});
            // From x 10 the soldier at (11, 4) is about 76 degrees off the walking direction, and
            // the angle grows as the robot moves on.
            EXPECT_NE(robot.target.Get(), &beside) << "outside the 30-degree cone";
            hitAhead = hitAhead || ahead.hp() < ahead.maxHp;
            // Position is compared while the robot is alive. The 0.01 absorbs rounding; a robot
            // that turned toward a soldier or was pushed back would fall below it.
            if (!robot.isDead) {
                EXPECT_GE(robot.transform().position().x, lastX - 0.01f) << "it keeps to its lane";
                lastX = robot.transform().position().x;
            }
        }
        EXPECT_TRUE(hitAhead);
        // isDead is also set when a monster leaves at the end of its lane, so the lost lives below
        // are what tell an arrival from a kill.
        EXPECT_TRUE(robot.isDead) << "it walked to the castle";
        EXPECT_LT(level->life, lives);
        ahead.DestroySelf();
        beside.DestroySelf();
        Step();
    }
}

// The ball robot fires at its hit frame and at frame 30 of each cycle; a cycle whose interval is
// 30 ends on its second shot instead of stalling there.
TEST_F(MonsterKindsTest, TheBallRobotFiresTwicePerCycleAndACycleOf30Restarts) {
    // A cycle's hit frame, its length, and the steps at which shots must appear, counted from
    // SetAttack.
    struct Case {
        int attackTime;
        int interval;
        std::vector<int> shots;
    };
    // An interval shorter than the second shot's frame leaves that shot out of its cycle.
    const std::vector<Case> cases{{10, 40, {10, 30, 50, 70, 90, 110}},
                                  {10, 30, {10, 30, 40, 60, 70, 90, 100}},
                                  {10, 20, {10, 30, 50, 70, 90, 110}}};
    // With 40 a cycle shoots at 10 and 30, and the next adds 40: 50 and 70. With 30 the second
    // shot falls on the cycle's last frame, so the next shots come at 40 and 60. With 20 frame 30
    // is not reached, leaving one shot per cycle at 10, 30, 50: the same list as for 40, reached
    // another way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        auto& robot = dynamic_cast<Unit::QiuRobotMonster&>(Monster(1025, -35.0f));
        Soldier& target = Post({-29.0f, 0.0f, 0.0f});
        // Set after Post, whose step has started the robot, so these values replace those from its
        // row. Standing still keeps the target 6 away, and zero dodge on both sides takes chance
        // out of the count.
        robot.set_speed(0.0f);
        robot.attackTime = c.attackTime;
        robot.attackDodgeTime = c.attackTime - 1;
        robot.attackInterval = c.interval;
        robot.dodge = 0;
        target.dodge = 0;
        robot.target = &target;
        // Begins the attack cycle, so that step 1 of the loop is its first frame.
        robot.SetAttack();
        std::vector<int> shots;
        std::size_t before = EffectPool::LentCount(EffectPath::B1RobotEffect);
        // 115 ends before step 120, where the 30-step cycle would fire again.
        for (int step = 1; step <= 115; ++step) {
            StepHolding(target, {-29.0f, 0.0f, 0.0f}, 1);
            const std::size_t now = EffectPool::LentCount(EffectPath::B1RobotEffect);
            // One entry per new effect, so two shots in a single step would be listed twice and
            // fail the comparison.
            for (std::size_t n = before; n < now; ++n)
                shots.push_back(step);
            before = now;
        }
        EXPECT_EQ(shots, c.shots);
        robot.SetDamage(1e9, GameEntity::kDamageTrue, 0);
        target.DestroySelf();
        // Gives shots still in the air time to end, as their return to the pool during the next
        // case would hide new ones.
        Step(20);
    }
}

TEST_F(MonsterKindsTest, TheSorcererSummonsThreeImpsEvery300StepsOnItsRoadsLanes) {
    auto& sorcerer = dynamic_cast<Unit::XieEWuShiMonster&>(Monster(1012, -20.0f));
    const engine::Vector3 post{-13.0f, 0.0f, 0.0f};
    Soldier& soldier = Post(post);
    // The soldier is 7 away, within the sorcerer's range of 8, so it stands and attacks; a summon
    // needs a hit frame to happen on.
    sorcerer.Block(soldier);
    std::vector<int> summons;
    std::size_t imps = Live(1011).size();
    for (int step = 1; step <= 700; ++step) {
        StepHolding(soldier, post, 1);
        const std::vector<Enemy*> live = Live(1011);
        if (live.size() > imps) {
            EXPECT_EQ(live.size() - imps, 3u) << "three at a time";
            summons.push_back(step);
            // Each at the lane point beside the sorcerer, on one of its road's lanes.
            for (std::size_t n = imps; n < live.size(); ++n) {
                // Live keeps the order of the level's list, so the newcomers are the entries from
                // the old count on.
                const engine::Vector3 at = live[n]->transform().position();
                EXPECT_NEAR(at.x, -20.0f, 0.5f);
                // The road's lanes lie at z -1, 0 and 1, so a whole number no larger than 1 means
                // a lane.
                EXPECT_NEAR(at.z, std::round(at.z), 0.05f);
                EXPECT_LE(std::abs(at.z), 1.0f);
            }
        }
        imps = live.size();
    }
    // The flag comes up about every 300 steps, so 700 steps have room for two summons and not a
    // third.
    ASSERT_EQ(summons.size(), 2u);
    // The flag is set on the 300th step; the next hit frame is the summon.
    EXPECT_GE(summons[0], 299);
    EXPECT_LT(summons[0], 300 + sorcerer.attackInterval + 1);
    // The first summon can lag its flag by up to one attack interval while the second comes at
    // once, so the gap may be that much shorter than 300.
    EXPECT_GE(summons[1] - summons[0], 300 - sorcerer.attackInterval);
}

TEST_F(MonsterKindsTest, ASummonedImpJoinsItsLaneAtTheNextPointAheadOfTheSummoner) {
    const std::vector<engine::Vector2> lane{{0, 0}, {10, 0}, {20, 0}};
    using Unit::XieEWuShiMonster;
    // The nearest point is taken if it still lies ahead; the sideways offset of 1 does not matter.
    EXPECT_EQ(XieEWuShiMonster::findNextNode(lane, {9.0f, 0, 1.0f}), engine::Vector2(10, 0));
    EXPECT_EQ(XieEWuShiMonster::findNextNode(lane, {11.0f, 0, 0}), engine::Vector2(20, 0))
        << "past the nearest";
    // Point 0 is nearer, 4 against 6, but already passed, so the next one is chosen.
    EXPECT_EQ(XieEWuShiMonster::findNextNode(lane, {4.0f, 0, 0}), engine::Vector2(10, 0))
        << "between two points";
    EXPECT_EQ(XieEWuShiMonster::findNextNode(lane, {-3.0f, 0, 0}), engine::Vector2(0, 0))
        << "before the lane";
    // There is no further point to move on to, so the last is returned.
    EXPECT_EQ(XieEWuShiMonster::findNextNode(lane, {25.0f, 0, 0}), engine::Vector2(20, 0))
        << "the last point";
}

TEST_F(MonsterKindsTest, TheSpiderLeavesASpiderlingWhereItsBiteKillsASoldier) {
    Enemy& spider = Monster(1021, -20.0f);
    const engine::Vector3 post{-17.5f, 0.0f, 0.0f};
    Soldier& tough = Post(post);
    spider.Block(tough);
    // Two whole attack cycles, enough for a bite to land while a soldier with 1e6 health survives
    // it.
    StepHolding(tough, post, 2 * spider.attackInterval);
    ASSERT_LT(tough.hp(), tough.maxHp) << "bitten";
    EXPECT_TRUE(Live(1022).empty()) << "a bite that does not kill spawns nothing";
    tough.DestroySelf();
    Step();

    Soldier& weak = Post(post);
    // Lowered after Post, which fills the health up. One point left and no dodge make the next
    // bite that lands a kill.
    weak.set_hp(1.0);
    weak.dodge = 0;
    spider.Block(weak);
    for (int i = 0; i < 3 * spider.attackInterval && !weak.isDead; ++i)
        StepHolding(weak, post, 1);
    ASSERT_TRUE(weak.isDead);
    // Read right after the killing step, before the spiderling has had time to walk away from the
    // spot.
    const std::vector<Enemy*> spawned = Live(1022);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_NEAR(spawned[0]->transform().position().x, post.x, 0.5f);
    Step(30);
    EXPECT_GT(spawned[0]->transform().position().x, post.x) << "it walks its lane";
}

TEST_F(MonsterKindsTest, TheHealerMendsAWoundedMonsterAndLooksForTheNextAfterItsCycle) {
    auto& healer = dynamic_cast<Unit::MuShiMonster&>(Monster(1010, -20.0f));
    Enemy& golem = Monster(1016, -17.0f);
    Step();
    // Both are stopped after the step that starts them, so the patient stays 3 away from the
    // healer for the whole test.
    golem.set_speed(0.0f);
    healer.set_speed(0.0f);
    golem.set_hp(golem.maxHp - 300.0);
    const double wounded = golem.hp();
    // Ends at the first rise, so exactly one heal is measured.
    for (int i = 0; i < 200 && golem.hp() <= wounded; ++i)
        Step();
    // The float 0.1f is slightly off 0.1 as a double; widening it here gives the same product as
    // the heal, within 1e-6.
    EXPECT_NEAR(golem.hp() - wounded, golem.maxHp * static_cast<double>(0.1f), 1e-6)
        << "a tenth of its maximum";
    // Healed whole, then a second patient after the healer's cycle: it still looks.
    golem.set_hp(golem.maxHp);
    // A long stretch with nobody hurt, so the healer ends its cycle without a patient and must
    // still take the next one.
    Step(400);
    Enemy& grunt = Monster(1001, -16.0f);
    Step();
    grunt.set_speed(0.0f);
    grunt.set_hp(grunt.maxHp - 20.0);
    const double before = grunt.hp();
    for (int i = 0; i < 300 && grunt.hp() <= before; ++i)
        Step();
    EXPECT_GT(grunt.hp(), before);
    // A monster missing less than 1 is not a patient.
    golem.set_hp(golem.maxHp - 0.5);
    grunt.set_hp(grunt.maxHp - 0.5);
    // Long enough for a heal to have come if half a point counted; in the first part one arrived
    // within 200 steps.
    Step(300);
    EXPECT_DOUBLE_EQ(golem.hp(), golem.maxHp - 0.5);
}

TEST_F(MonsterKindsTest, TheScorpionTankCrushesNearSoldiersAndShellsFarOnesInItsSkillState) {
    struct Case {
        float distance;
        int state;
    };
    // The same tank meets a soldier at 10 and then at 2; distance alone decides between the skill
    // and the melee attack. Nothing calls Block, so it has to find the soldier itself.
    for (const Case c :
         {Case{10.0f, GameConst::EntityState_Skill}, Case{2.0f, GameConst::EntityState_Attack}}) {
        SCOPED_TRACE(c.distance);
        auto& tank = dynamic_cast<Unit::XieZITankMonster&>(Monster(1027, -20.0f));
        const engine::Vector3 post{-20.0f + c.distance, 0.0f, 0.0f};
        Soldier& soldier = Post(post);
        tank.set_speed(0.0f);
        bool entered = false;
        std::size_t shells = 0;
        std::size_t before = EffectPool::LentCount(EffectPath::feilonghuoqiu);
        for (int i = 0; i < 60; ++i) {
            StepHolding(soldier, post, 1);
            // The state may last a few steps only, so having been in it once is enough.
            entered = entered || tank._currentState == c.state;
            const std::size_t now = EffectPool::LentCount(EffectPath::feilonghuoqiu);
            // Counts are unsigned: when fireballs return to the pool, now - before would wrap to a
            // huge number, so falls add nothing.
            shells += now > before ? now - before : 0;
            before = now;
        }
        EXPECT_TRUE(entered);
        EXPECT_LT(soldier.hp(), soldier.maxHp);
        if (c.state == GameConst::EntityState_Skill) {
            EXPECT_GE(shells, 1u) << "the skill's fireball";
        } else {
            EXPECT_EQ(shells, 0u) << "a melee crush";
        }
        tank.SetDamage(1e9, GameEntity::kDamageTrue, 0);
        soldier.DestroySelf();
        // Lets fireballs still out finish before the second case, which expects none.
        Step(40);
    }
}

TEST_F(MonsterKindsTest, TheShamanDoublesTheSpeedAroundItForAWhileButNotTheFlyers) {
    Enemy& shaman = Monster(1017, -30.0f);
    Enemy& grunt = Monster(1001, -28.0f, 0);
    Enemy& hawk = Monster(1020, -29.0f, 2);
    Enemy& far = Monster(1001, 0.0f, 2);
    Step();
    // Speeds are read after the step that starts the monsters and before a chant, as the plain
    // values to compare with.
    const float gruntSpeed = grunt.speed();
    const float shamanSpeed = shaman.speed();
    const float hawkSpeed = hawk.speed();
    const float farSpeed = far.speed();
    // Keep them together: only the shaman's haste is looked at.
    for (Enemy* e : {&grunt, &hawk})
        e->transform().SetPosition(shaman.transform().position() + engine::Vector3{1.0f, 0.0f, 0.0f});
    // Stays -1 if no haste comes within 400 steps, and then fails the check after the loop.
    int hasteStep = -1;
    // Starts at 2 because the step above was the shaman's first. The monsters walk at their own
    // speeds, so they are put back beside the shaman after each step; the hawk keeps its own
    // height.
    for (int step = 2; step <= 400 && hasteStep < 0; ++step) {
        Step();
        for (Enemy* e : {&grunt, &hawk})
            e->transform().SetPosition(shaman.transform().position() +
                                       engine::Vector3{1.0f, e->transform().position().y, 0.0f});
        if (grunt.buffs.hasBuff(Unit::SamanAddSpeedBuff::ID))
            hasteStep = step;
    }
    ASSERT_GT(hasteStep, 300) << "the first chant begins on the 300th step and hastes at its end";
    // Checked on the very step the buff appears, before it can run out. The hawk stands as close
    // as the grunt, so its unchanged speed comes from flying, while the far grunt is of the same
    // kind and differs just by place.
    EXPECT_FLOAT_EQ(grunt.speed(), 2.0f * gruntSpeed);
    EXPECT_FLOAT_EQ(shaman.speed(), 2.0f * shamanSpeed) << "itself included";
    EXPECT_FLOAT_EQ(hawk.speed(), hawkSpeed) << "a flyer is not hasted";
    EXPECT_FLOAT_EQ(far.speed(), farSpeed) << "out of its reach";
    // The haste must have worn off within these 151 steps, and the speed must return to exactly
    // its old value.
    Step(151);
    EXPECT_FALSE(grunt.buffs.hasBuff(Unit::SamanAddSpeedBuff::ID));
    EXPECT_FLOAT_EQ(grunt.speed(), gruntSpeed) << "back to normal";
}

}  // namespace
}  // namespace LevelTest

namespace LevelTest {
namespace {

// The built-in maps that bring the kinds in, played with every wave called as soon as it is
// ready and lives to spare: every monster their waves name comes onto the road, and nothing the
// kinds do (shots, summons, spawns, heals, hastes) logs an error on the way.
TEST_F(PackedBattle, EveryBuiltInMapBringsItsMonsterKindsOnTheRoadWithoutAFault) {
    for (const std::int32_t mapId : {3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(mapId);
        // Made anew for each map, so an error is counted against the map that logged it.
        engine::LogCapture log;
        GameLogic::Game::Level& level = Battle(mapId);
        // Enough lives that monsters reaching the castle cannot end the battle before later waves
        // come.
        level.life = 1000000;
        // The ids the waves' own entries name, which is what has to turn up on the road.
        std::set<std::int32_t> named;
        for (const auto& wave : level.Waves)
            for (const auto& entry : wave->getWC().Monsters())
                named.insert(entry.MonsterId());
        std::set<std::int32_t> seen;
        // At 30 steps a second the limit is 12 minutes of play; a map ends earlier once its named
        // kinds have been seen.
        for (int step = 0; step < 30 * 60 * 12 && !level.isFinish && seen != named; ++step) {
            // Asked again before each step, so a wave is called as soon as the level can take it.
            level.startNextWave = true;
            Step();
            // Ids the waves do not name, such as summoned monsters, are left out of `seen`; with
            // them in it the two sets could not become equal and the loop would run to its limit.
            for (const auto& ref : level.Enemies)
                if (const Enemy* e = ref.Get(); e != nullptr && named.count(e->id) > 0)
                    seen.insert(e->id);
        }
        EXPECT_EQ(seen, named);
        // The first message is shown on failure; the empty check keeps the index off an empty
        // list.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0)
            << (log.Messages(engine::LogLevel::Error).empty() ? std::string()
                                                              : log.Messages(engine::LogLevel::Error)[0]);
    }
}

}  // namespace
}  // namespace LevelTest
