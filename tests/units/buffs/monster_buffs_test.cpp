#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/units/monsters/EnemyFixture.hpp"
#include "units/buffs/CommonBuffs.hpp"

namespace UnitTest {
namespace {

using GameLogic::Map::Unit::CorrosionDebuff;
using GameLogic::Map::Unit::Enemy;
using GameLogic::Map::Unit::SamanAddSpeedBuff;
using GameLogic::Map::Unit::SubDefenseDebuff;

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
    const float plain = walked(10);
    auto haste = std::make_shared<SamanAddSpeedBuff>();
    haste->target = &monster;
    haste->duration = 150;
    haste->attackIntervalFrame = 150;
    haste->level = 1;
    monster.buffs.AddBuff(haste);
    EXPECT_NEAR(walked(10), 2 * plain, 1e-4f);
    walked(140);
    EXPECT_TRUE(haste->isFinish);
    EXPECT_NEAR(walked(10), plain, 1e-4f);
}

TEST_F(MonsterBuffTest, AMonsterKilledByCorrosionDiesInItsOwnStepWithItsDebuffsUndone) {
    Enemy& monster = Spawn(1001, kLane);
    const std::int32_t armour = monster.defense;
    auto cut = std::make_shared<SubDefenseDebuff>();
    cut->target = &monster;
    cut->duration = 1000;
    cut->subNum = 10;
    monster.buffs.AddBuff(cut);
    auto poison = std::make_shared<CorrosionDebuff>();
    poison->target = &monster;
    poison->duration = 300;
    poison->attackIntervalFrame = 1;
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
