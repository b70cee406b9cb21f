// What a monster launches: the coin when it is killed, the dodge marker when it dodges.
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameGlobalData.hpp"
#include "tests/units/effects/EffectFixture.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectGoldCoin.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::EffectDodge;
using GameLogic::Map::Unit::EffectGoldCoin;
using GameLogic::Map::Unit::GameEntity;

// Both paths serve twice: as the key an effect is pooled under and as the value its path field
// must carry after launch.
const std::string kCoin = "assets/gamelogic/res/prefab/effect/goldCoins.json";
const std::string kDodge = "assets/gamelogic/res/prefab/effect/shanbi.json";

using MonsterEffectsTest = EffectFixture;

TEST_F(MonsterEffectsTest, AKilledMonsterSendsItsCoinToTheGoldCounter) {
    EffectGoldCoin& coin = Seed<EffectGoldCoin>(kCoin);
    // Set before the kill, because the coin's endPos is compared with this static value as soon as
    // the monster is dead.
    GameLogic::Data::GameGlobalData::goldCoinPos = {6, 8, 0};
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(2, 0);
    monster.SetDamage(5000, GameEntity::kDamageTrue, 0);
    ASSERT_TRUE(monster.isDead);
    // Asserted rather than expected, since the flight below is stepped only for as long as the
    // coin stays registered.
    ASSERT_TRUE(EffectManager::isRegistered(coin));
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_EQ(coin.path, kCoin);
    EXPECT_EQ(coin.startPos, engine::Vector3(2, 0, 0));
    EXPECT_EQ(coin.endPos, engine::Vector3(6, 8, 0));
    EXPECT_EQ(StepsUntilReleased(coin), coin.lifeFrameTime);
    // Its last step ends the flight where the one before left it: within a step of the counter.
    EXPECT_LE((coin.transform().position() - engine::Vector3(6, 8, 0)).magnitude(), coin.speed);
    EXPECT_EQ(EffectPool::PooledCount(kCoin), 1u);
}

TEST_F(MonsterEffectsTest, AMonsterThatReachesTheCastleDropsNoCoin) {
    EffectGoldCoin& coin = Seed<EffectGoldCoin>(kCoin);
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(2, 0);
    // The monster leaves through DestroySelf instead of lethal damage, so the seeded coin must
    // stay in the pool: not registered, count still 1.
    monster.DestroySelf();
    EXPECT_FALSE(EffectManager::isRegistered(coin));
    EXPECT_EQ(EffectPool::PooledCount(kCoin), 1u);
}

TEST_F(MonsterEffectsTest, ADodgedHitShowsTheDodgeMarkerAndLeavesHealthAlone) {
    EffectDodge& marker = Seed<EffectDodge>(kDodge);
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(3, 1);
    // Read before the hit, so the comparison holds for whatever health the monster's table row
    // gives it.
    const double hp = monster.hp();
    monster.SetDamage(0, GameEntity::kDamagePhysical, 0);  // how a dodged hit arrives
    EXPECT_DOUBLE_EQ(monster.hp(), hp);
    ASSERT_TRUE(EffectManager::isRegistered(marker));
    EXPECT_EQ(marker.path, kDodge);
    EXPECT_EQ(StepsUntilReleased(marker), 25);
    // Read after the release, so this is the height at which the marker ended its 25 steps.
    EXPECT_NEAR(marker.transform().position().y, 5.0f, 1e-4f);
    EXPECT_EQ(EffectPool::PooledCount(kDodge), 1u);
}

TEST_F(MonsterEffectsTest, WithoutTheirTemplatesAMonsterStillDiesAndDodges) {
    // Nothing is seeded here, so neither launch finds an effect. The dodge comes first because the
    // second hit kills, and a count of 0 shows that neither hit registered anything.
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(2, 0);
    monster.SetDamage(0, GameEntity::kDamagePhysical, 0);
    monster.SetDamage(5000, GameEntity::kDamageTrue, 0);
    EXPECT_TRUE(monster.isDead);
    EXPECT_EQ(EffectManager::effectCount(), 0u);
}

}  // namespace
}  // namespace UnitTest
