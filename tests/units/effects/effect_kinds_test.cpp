// The effects that are not projectiles: the coins a killed monster drops.
#include <gtest/gtest.h>

#include <string>

#include "tests/units/effects/EffectFixture.hpp"
#include "units/effects/EffectGoldCoin.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::EffectGoldCoin;

const std::string kCoin = "assets/gamelogic/res/prefab/effect/goldCoins.json";

using EffectKindsTest = EffectFixture;

TEST_F(EffectKindsTest, ACoinFliesToTheGoldCounterAndEndsThere) {
    struct Case {
        const char* what;
        engine::Vector3 end;
        int life;
    };
    for (const Case c :
         {Case{"three units away", {3, 0, 0}, 10}, Case{"at the counter already", {0, 0, 0}, 1}}) {
        SCOPED_TRACE(c.what);
        EffectGoldCoin& coin = Take<EffectGoldCoin>(kCoin);
        coin.startPos = {0, 0, 0};
        coin.endPos = c.end;
        coin.path = kCoin;
        coin.Play();
        EffectManager::addEffect(coin);
        EXPECT_EQ(coin.lifeFrameTime, c.life);  // ceil(3 / 0.33)
        for (int i = 1; i < c.life; ++i) {
            EffectManager::OnFrameUpdate();
            EXPECT_NEAR(coin.transform().position().x, 0.33f * static_cast<float>(i), 1e-4f);
        }
        EXPECT_EQ(StepsUntilReleased(coin), 1);
    }
    EXPECT_EQ(EffectPool::PooledCount(kCoin), 1u);
}

TEST_F(EffectKindsTest, ACoinThatCannotMoveStillEnds) {
    EffectGoldCoin& coin = Take<EffectGoldCoin>(kCoin);
    coin.startPos = {0, 0, 0};
    coin.endPos = {0, 5, 0};
    coin.speed = 0.0f;
    coin.path = kCoin;
    coin.Play();
    EffectManager::addEffect(coin);
    EXPECT_EQ(StepsUntilReleased(coin, 100), 1);
}

}  // namespace
}  // namespace UnitTest
