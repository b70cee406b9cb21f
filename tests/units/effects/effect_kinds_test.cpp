// The effects that are not projectiles: the coins a killed monster drops, the delayed ice hit,
// the dodge marker, the lightning and the chain's scroll.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderScene.hpp"
#include "tests/units/effects/EffectFixture.hpp"
#include "units/effects/EffectBingZhui.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectGoldCoin.hpp"
#include "units/effects/EffectShanDian.hpp"
#include "units/effects/EffectSuoLian.hpp"

namespace UnitTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::EffectBingZhui;
using GameLogic::Map::Unit::EffectDodge;
using GameLogic::Map::Unit::EffectGoldCoin;
using GameLogic::Map::Unit::EffectMonsterrDebris;
using GameLogic::Map::Unit::EffectShanDian;
using GameLogic::Map::Unit::EffectSuoLian;

// Each path is both the name Take asks the pool for and the one set on the effect, so a finished
// effect returns to the pool where the next Take finds it.
const std::string kCoin = "assets/gamelogic/res/prefab/effect/goldCoins.json";
const std::string kIce = "assets/gamelogic/res/prefab/effect/towerEffect/bingrenbingci.json";
const std::string kDodge = "assets/gamelogic/res/prefab/effect/shanbi.json";
const std::string kLightning = "assets/gamelogic/res/prefab/effect/shandian.json";

using EffectKindsTest = EffectFixture;

TEST_F(EffectKindsTest, ACoinFliesToTheGoldCounterAndEndsThere) {
    struct Case {
        const char* what;
        engine::Vector3 end;
        int life;
    };
    // 3 units at 0.33 a step make 9.09, rounded up to 10 steps. No distance would make 0 steps,
    // and the life is held at 1.
    for (const Case c :
         {Case{"three units away", {3, 0, 0}, 10}, Case{"at the counter already", {0, 0, 0}, 1}}) {
        SCOPED_TRACE(c.what);
        // The second case takes back the coin the first one released, so Play has to work out the
        // life anew; the pool holds one coin at the end, not two.
        EffectGoldCoin& coin = Take<EffectGoldCoin>(kCoin);
        coin.startPos = {0, 0, 0};
        coin.endPos = c.end;
        coin.path = kCoin;
        coin.Play();
        EffectManager::addEffect(coin);
        EXPECT_EQ(coin.lifeFrameTime, c.life);  // ceil(3 / 0.33)
        // Stops one step short of the end, at x = 2.97, because the last step hands the coin back.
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
    // Distance divided by this speed has no finite result, so the life cannot come from the
    // division; the coin must end after one step.
    coin.speed = 0.0f;
    coin.path = kCoin;
    coin.Play();
    EffectManager::addEffect(coin);
    // The limit of 100 turns a coin that never ends into a failed check instead of a long loop.
    EXPECT_EQ(StepsUntilReleased(coin, 100), 1);
}

TEST_F(EffectKindsTest, MonsterDebrisFliesAsACoinDoes) {
    const std::string path = "debris";
    EffectMonsterrDebris& debris = Take<EffectMonsterrDebris>(path);
    debris.startPos = {0, 0, 0};
    debris.endPos = {0, 0, 3};
    debris.path = path;
    debris.Play();
    EffectManager::addEffect(debris);
    EXPECT_EQ(StepsUntilReleased(debris), 10);
    // Read after the release, since the pool keeps the object. Nine steps moved it and the tenth
    // only ended it, so it rests at 2.97, short of 3.
    EXPECT_NEAR(debris.transform().position().z, 0.33f * 9, 1e-4f);
    EXPECT_EQ(EffectPool::PooledCount(path), 1u);
}

// Drops ice on a unit and lets its delay run out; the damage falls at the end of that life, not at
// the launch.
class IceHitTest : public EffectFixture {
protected:
    // Takes the ice from the pool or makes it, fills it, plays it and registers it with the
    // manager. The life is set on every drop because a pooled ice comes back with the state of its
    // last use.
    EffectBingZhui& Drop(GameLogic::Map::Unit::GameEntity& on, double damage, int life) {
        EffectBingZhui& ice = Take<EffectBingZhui>(kIce);
        ice.transform().SetPosition(on.transform().position());
        ice.lifeFrameTime = life;  // the template's
        ice.enemy = &on;
        ice.path = kIce;
        ice.damage = damage;
        // True damage, so the monster's defence does not change the expected figures: 1000 - 40 =
        // 960.
        ice.damageType = GameLogic::Map::Unit::GameEntity::kDamageTrue;
        ice.Play();
        EffectManager::addEffect(ice);
        return ice;
    }
};

TEST_F(IceHitTest, TheIceStrikesOnceAfterItsDelay) {
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(0);
    EffectBingZhui& ice = Drop(monster, 40, 12);
    // Eleven steps without a hit; the twelfth both strikes and releases the ice.
    for (int step = 1; step < 12; ++step) {
        EffectManager::OnFrameUpdate();
        EXPECT_TRUE(hits[&monster].empty()) << step;
    }
    EXPECT_EQ(StepsUntilReleased(ice), 1);
    EXPECT_EQ(hits[&monster], (std::vector<double>{40}));
    EXPECT_DOUBLE_EQ(monster.hp(), 960);
    EXPECT_EQ(EffectPool::PooledCount(kIce), 1u);

    // Taken again, it counts its delay from the start.
    EffectBingZhui& again = Drop(monster, 40, 12);
    EXPECT_EQ(&again, &ice);
    EXPECT_EQ(StepsUntilReleased(again), 12);
    EXPECT_EQ(hits[&monster].size(), 2u);
}

TEST_F(IceHitTest, AUnitThatDiesOrGoesFirstTakesNoIceAndTheIceEnds) {
    // A killed monster still exists and is marked dead; a destroyed one is gone, and the ice must
    // notice that without reading it.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "killed");
        GameLogic::Map::Unit::Enemy& monster = MonsterAt(0);
        EffectBingZhui& ice = Drop(monster, 40, 12);
        for (int i = 0; i < 4; ++i)
            EffectManager::OnFrameUpdate();
        if (destroyed)
            world.DestroyImmediate(monster.gameObject());
        else
            monster.SetDamage(5000, GameLogic::Map::Unit::GameEntity::kDamageTrue, 0);
        // The killing blow is recorded too, so the count is taken after it. For a destroyed
        // monster nothing is looked up, as its reference no longer refers to a live object.
        const std::size_t hitsBefore = destroyed ? 0 : hits[&monster].size();
        // Four of the twelve steps have passed; the ice ends on the next one instead of waiting
        // out the other eight.
        EXPECT_EQ(StepsUntilReleased(ice), 1);
        EXPECT_EQ(EffectPool::PooledCount(kIce), 1u);
        if (!destroyed) {
            EXPECT_EQ(hits[&monster].size(), hitsBefore);
            EXPECT_DOUBLE_EQ(monster.hp(), 0);
        }
    }
}

TEST_F(IceHitTest, ATemplateWithoutALifeStrikesAtOnceInsteadOfNever) {
    GameLogic::Map::Unit::Enemy& monster = MonsterAt(0);
    // A delay of zero or below counts as one step: the ice still strikes, once, and goes back to
    // the pool.
    for (const int life : {0, -3}) {
        SCOPED_TRACE(life);
        EffectBingZhui& ice = Drop(monster, 10, life);
        EXPECT_EQ(StepsUntilReleased(ice, 100), 1);
    }
    EXPECT_EQ(hits[&monster], (std::vector<double>{10, 10}));
}

TEST_F(EffectKindsTest, TheDodgeMarkerRisesFiveUnitsFacingTheCamera) {
    engine::RenderScene scene;
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    // The tag makes this the main camera, the one the marker has to face.
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 20, -15});

    EffectDodge& marker = Take<EffectDodge>(kDodge);
    marker.transform().SetPosition({2, 1, 3});
    marker.path = kDodge;
    marker.Play();
    EffectManager::addEffect(marker);
    // Five units at 0.2 a step.
    EXPECT_EQ(marker.lifeFrameTime, 25);
    for (int step = 1; step <= 25; ++step) {
        EffectManager::OnFrameUpdate();
        const engine::Vector3 at = marker.transform().position();
        // Every step moves the marker, the last included: at step 25 it stands at 1 + 5 = 6.
        EXPECT_NEAR(at.y, 1.0f + 0.2f * static_cast<float>(step), 1e-4f) << step;
        EXPECT_FLOAT_EQ(at.x, 2.0f);
        // Worked out anew each step, since the way to the camera changes as the marker rises. The
        // dot product of two unit vectors is 1 only when they point the same way.
        const engine::Vector3 toCamera = (eye.transform().position() - at).normalized();
        EXPECT_NEAR(engine::Vector3::Dot(marker.transform().forward(), toCamera), 1.0f, 1e-4f) << step;
    }
    EXPECT_FALSE(EffectManager::isRegistered(marker));
    EXPECT_EQ(EffectPool::PooledCount(kDodge), 1u);
}

TEST_F(EffectKindsTest, ADodgeMarkerThatCannotRiseStillEnds) {
    EffectDodge& marker = Take<EffectDodge>(kDodge);
    marker.path = kDodge;
    // As with the coin, five units at no speed give no finite life, and one step must end it.
    marker.speed = 0.0f;
    marker.Play();
    EffectManager::addEffect(marker);
    EXPECT_EQ(StepsUntilReleased(marker, 100), 1);
}

TEST_F(EffectKindsTest, TheLightningStrikesOnceTwentyFourStepsAfterLaunch) {
    engine::GameObject& object = world.CreateGameObject(kLightning);
    EffectShanDian& lightning = object.AddComponent<EffectShanDian>();
    // The child that shows the strike starts switched off: Play has to switch it on and the end of
    // the effect off again.
    engine::GameObject& strike = world.CreateGameObject("strike");
    strike.transform().SetParent(&object.transform(), false);
    lightning.baozha = &strike.AddComponent<GameLogic::Game::UVAnimation>();
    strike.SetActive(false);
    // The callback is tied to this object, so destroying the object can stop the call.
    ProbeLauncher& skill = world.CreateGameObject("skill").AddComponent<ProbeLauncher>();

    int strikes = 0;
    // The second use runs on the same object after its trip through the pool, so the count of
    // steps and the child must start over.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        lightning.startPos = {4, 0, 6};
        lightning.path = kLightning;
        lightning.callBack = GameLogic::Map::Unit::HitCallBack(&skill, [&](auto*) { ++strikes; });
        object.SetActive(true);
        lightning.Play();
        EffectManager::addEffect(lightning);
        EXPECT_EQ(lightning.transform().position(), engine::Vector3(4, 0, 6));
        EXPECT_TRUE(strike.activeSelf());
        // 23 steps with no new strike; the 24th makes the call and releases the lightning.
        for (int step = 1; step < 24; ++step)
            EffectManager::OnFrameUpdate();
        EXPECT_EQ(strikes, use);
        EXPECT_EQ(StepsUntilReleased(lightning), 1);
        EXPECT_EQ(strikes, use + 1);
        EXPECT_FALSE(strike.activeSelf());
        EXPECT_EQ(EffectPool::PooledCount(kLightning), 1u);
        (void)EffectPool::getEffect(kLightning);  // taken again
    }

    // A skill freed while the strike falls is not called back; the strike still ends.
    lightning.callBack = GameLogic::Map::Unit::HitCallBack(&skill, [&](auto*) { ++strikes; });
    object.SetActive(true);
    lightning.Play();
    EffectManager::addEffect(lightning);
    // The skill goes before the first step. The lightning keeps its full 24 steps, and the count
    // stays at the two strikes of the loop.
    world.DestroyImmediate(skill.gameObject());
    EXPECT_EQ(StepsUntilReleased(lightning), 24);
    EXPECT_EQ(strikes, 2);
}

TEST_F(EffectKindsTest, TheChainScrollsItsTextureAtMostOncePerRenderedFrame) {
    engine::GameObject& chain = world.CreateGameObject("suolian");
    // Kept off until the renderer is set, so the scroll is not enabled without one.
    chain.SetActive(false);
    auto& renderer = chain.AddComponent<engine::MeshRenderer>();
    EffectSuoLian& scroll = chain.AddComponent<EffectSuoLian>();
    scroll.Renderer = &renderer;
    chain.SetActive(true);
    world.FlushStarts();

    const float step = 1.0f / 30.0f;
    // Time passed in the frame and the offset expected after it, in steps: 0.5 scrolls nothing;
    // 1.1 scrolls once and leaves 0.1; 2.1 scrolls once and leaves 1.1; 1.3 scrolls once and
    // leaves 0.3; the empty frame scrolls nothing.
    struct Frame {
        float seconds;
        float offsetAfter;
    };
    // Two steps' worth in one frame scroll once; the time left over scrolls in the next.
    for (const Frame f : {Frame{step * 0.5f, 0.0f}, Frame{step * 0.6f, 0.01f}, Frame{step * 2.0f, 0.02f},
                          Frame{step * 0.2f, 0.03f}, Frame{0.0f, 0.03f}}) {
        world.Frame(f.seconds);
        EXPECT_NEAR(scroll.textureOffset().y, f.offsetAfter, 1e-5f);
        // The offset must also reach the material, which is what gets drawn.
        EXPECT_NEAR(renderer.sharedMaterial()->mainTextureOffset().y, f.offsetAfter, 1e-5f);
    }
    // Switched on again, it starts over.
    chain.SetActive(false);
    // Enabling sets the offset back to 0 at once, with no frame run in between.
    chain.SetActive(true);
    EXPECT_EQ(scroll.textureOffset().y, 0.0f);
}

}  // namespace
}  // namespace UnitTest
