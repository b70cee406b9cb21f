/*
 * Real monsters of a running level carry hastes, slows, a defence cut and a poison, and are
 * stepped through their own OnFrameUpdate, so walking and buffs advance together. A buff is filled
 * first and then given to AddBuff, which applies its change at once. The tests compare speed,
 * distance walked and defence with values read before the buff. Keeping a shared pointer to each
 * buff lets them read isFinish after its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/units/monsters/EnemyFixture.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::CorrosionDebuff;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::SamanAddSpeedBuff;
using GameLogic::Map::Unit::SubDefenseDebuff;

// A straight lane along z, so the difference in z alone is the distance walked.
const std::vector<engine::Vector2> kLane{{0, 0}, {0, 100}};

using MonsterBuffTest = EnemyFixture;

TEST_F(MonsterBuffTest, TheShamansHasteSpeedsTheLaneWalkerAtOnceAndItsEndSlowsItBack) {
    Enemy& monster = Spawn(1001, kLane);
    const auto walked = [&](int steps) {
        const float from = monster.transform().position().z;
        for (int i = 0; i < steps; ++i)
            monster.OnFrameUpdate();
        return monster.transform().position().z - from;
    };
    walked(1);  // its first step starts the walk
    // The pace without a buff, measured over as many steps as the later samples so that the
    // distances compare directly.
    const float plain = walked(10);
    auto haste = std::make_shared<SamanAddSpeedBuff>();
    haste->target = &monster;
    haste->duration = 150;
    haste->attackIntervalFrame = 150;
    haste->level = 1;
    monster.buffs.AddBuff(haste);
    EXPECT_NEAR(walked(10), 2 * plain, 1e-4f);
    // With the ten steps above this makes 150, the haste's whole duration, so the next sample
    // holds no hasted step.
    walked(140);
    EXPECT_TRUE(haste->isFinish);
    EXPECT_NEAR(walked(10), plain, 1e-4f);
}

// The haste meets slows that take all or half of the speed, each ending first or last: the speed
// never goes below 0, and once both have ended it is the monster's own again.
TEST_F(MonsterBuffTest, TheShamansHasteAndASlowTogetherNeverGoBelowZeroAndBothUndoTheirOwnChange) {
    struct Case {
        const char* name;
        bool stopping;  // the vines' full stop, else the ice's half
        int hasteSteps;
        int slowSteps;
    };
    for (const Case c :
         {Case{"the haste ends first, under a stop", true, 20, 60}, Case{"the stop ends first", true, 60, 20},
          Case{"the haste ends first, under a half slow", false, 20, 60},
          Case{"the half slow ends first", false, 60, 20}}) {
        SCOPED_TRACE(c.name);
        Enemy& monster = Spawn(1001, kLane);
        monster.OnFrameUpdate();
        // Read after the first step and before any buff: the value that both ends must lead back
        // to.
        const float own = monster.speed();
        auto haste = std::make_shared<SamanAddSpeedBuff>();
        haste->target = &monster;
        haste->duration = c.hasteSteps;
        haste->attackIntervalFrame = c.hasteSteps;
        haste->level = 1;
        monster.buffs.AddBuff(haste);
        std::shared_ptr<GameLogic::Map::Unit::Buff> slow;
        if (c.stopping)
            slow = std::make_shared<GameLogic::Map::Unit::VineTowerSkillASpeedDebuf>();
        else
            slow = std::make_shared<GameLogic::Map::Unit::IceTowerSkillABuff>();
        slow->target = &monster;
        slow->duration = c.slowSteps;
        slow->attackIntervalFrame = c.slowSteps;
        slow->level = 1;
        monster.buffs.AddBuff(slow);
        // Doubled by the haste and then halved, the speed is the monster's own again; a full stop
        // leaves 0 whatever the haste added.
        EXPECT_FLOAT_EQ(monster.speed(), c.stopping ? 0.0f : own);
        // 70 steps outlast the longer duration of 60, so the loop passes both ends, at 20 and at
        // 60, and checks the speed right after each.
        for (int i = 0; i < 70; ++i) {
            monster.OnFrameUpdate();
            EXPECT_GE(monster.speed(), 0.0f);
            // The agent holds a speed of its own, so it is checked beside the monster's.
            EXPECT_GE(monster.agent()->speed, 0.0f);
        }
        EXPECT_TRUE(haste->isFinish);
        EXPECT_TRUE(slow->isFinish);
        EXPECT_FLOAT_EQ(monster.speed(), own);
        EXPECT_FLOAT_EQ(monster.agent()->speed, own);
    }
}

TEST_F(MonsterBuffTest, AMonsterKilledByCorrosionDiesInItsOwnStepWithItsDebuffsUndone) {
    Enemy& monster = Spawn(1001, kLane);
    const std::int32_t armour = monster.defense;
    auto cut = std::make_shared<SubDefenseDebuff>();
    cut->target = &monster;
    // Far longer than the single step run below, so only the monster's death can finish this cut.
    cut->duration = 1000;
    cut->subNum = 10;
    monster.buffs.AddBuff(cut);
    auto poison = std::make_shared<CorrosionDebuff>();
    poison->target = &monster;
    poison->duration = 300;
    poison->attackIntervalFrame = 1;
    // The whole of the monster's hp on a tick of every step: the first step kills.
    poison->damage = monster.hp();
    monster.buffs.AddBuff(poison);
    EXPECT_EQ(monster.defense, armour - 10);

    const float at = monster.transform().position().z;
    monster.OnFrameUpdate();
    ASSERT_TRUE(monster.isDead);
    EXPECT_TRUE(cut->isFinish);
    EXPECT_TRUE(poison->isFinish);
    EXPECT_EQ(monster.defense, armour);
    EXPECT_FLOAT_EQ(monster.transform().position().z, at) << "a dead monster walks no further";
    EXPECT_EQ(level->life, 20);
}

}  // namespace
}  // namespace UnitTest
