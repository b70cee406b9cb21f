/*
 * Drives Movement in its fixed and straight-line modes, either by hand (Play, then OnFrameUpdate)
 * or through EffectManager, which steps a registered effect until it lets it go. The fixture
 * builds each mover in its own world and counts how often callBack fires, so a test can tell one
 * ending from none or several. Manager and pool are static and outlive a test, which is why they
 * are emptied around it.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/effects/EffectManager.hpp"
#include "units/base/Movement.hpp"

namespace {

using GameLogic::Control::EffectManager;
using GameLogic::Map::Unit::Movement;
using GameLogic::Map::Unit::MovementType;

class MovementTest : public ::testing::Test {
protected:
    void SetUp() override { EffectManager::ResetForTests(); }
    void TearDown() override {
        // TearDown runs before the world member is destroyed, so manager and pool are emptied
        // while the movers still exist.
        EffectManager::ResetForTests();
        GameLib::GameEntity::EffectPool::clear();
    }

    Movement& Make(MovementType type, engine::Vector3 from, engine::Vector3 to, float speed = 0.33f) {
        Movement& m = world.CreateGameObject("mover").AddComponent<Movement>();
        m.mType = type;
        m.startPos = from;
        m.endPos = to;
        m.speed = speed;
        m.path = "effect/mover";
        m.callBack = [this] { ++callbacks; };
        return m;
    }

    // Plays `m` as effects are launched and steps the manager until it releases it.
    int StepsUntilReleased(Movement& m, int limit = 1000) {
        m.Play();
        EffectManager::addEffect(m);
        int steps = 0;
        // The limit turns a mover that never ends into a failed expectation instead of a hang.
        while (EffectManager::isRegistered(m) && steps < limit) {
            EffectManager::OnFrameUpdate();
            ++steps;
        }
        return steps;
    }

    int callbacks = 0;
    engine::ManualClock clock;
    // Built from clock, so it must stay declared after it.
    engine::World world{clock};
};

TEST_F(MovementTest, AFixedMoveIsAtItsEndOnPlayAndOverAtItsFirstStep) {
    Movement& m = Make(MovementType::FixPositon, {0, 0, 0}, {3, 1, 2});
    m.Play();
    EXPECT_EQ(m.transform().position(), engine::Vector3(3, 1, 2));
    EXPECT_EQ(m.lifeFrameTime, 1);
    EXPECT_FALSE(m.GetIsOver());
    m.OnFrameUpdate();
    EXPECT_TRUE(m.GetIsOver());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(MovementTest, ABeelineMovesItsSpeedOncePerStepForItsFramesAndStopsJustShort) {
    Movement& m = Make(MovementType::Beeline, {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(StepsUntilReleased(m), 4);
    EXPECT_EQ(m.lifeFrameTime, 4);
    // Three moves of 0.33 make 0.99, so one of the four steps adds no distance.
    EXPECT_NEAR(m.transform().position().x, 0.99f, 1e-5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(m.gameObject().activeSelf());  // back in the pool
}

TEST_F(MovementTest, EveryBeelineEndsEvenWithNowhereToGoOrNoSpeed) {
    struct Case {
        engine::Vector3 to;
        float speed;
        int lifeFrameTime;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0.33f, 0},  // start on its end
        {{5, 0, 0}, 0.0f, 0},
        {{5, 0, 0}, -1.0f, 0},
        {{5, 0, 0}, 0.33f, -3},  // a template's negative life
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x << " at " << c.speed << " life " << c.lifeFrameTime);
        // The cases share one fixture, so the count starts anew for each.
        callbacks = 0;
        Movement& m = Make(MovementType::Beeline, {0, 0, 0}, c.to, c.speed);
        m.lifeFrameTime = c.lifeFrameTime;
        const int steps = StepsUntilReleased(m);
        EXPECT_LT(steps, 1000);
        EXPECT_GE(steps, 1);
        EXPECT_EQ(callbacks, 1);
        // Zero and negative speeds must leave the mover at its start; -1 must not carry it
        // backwards.
        if (c.speed <= 0.0f) {
            EXPECT_EQ(m.transform().position(), engine::Vector3(0, 0, 0));
        }
    }
}

}  // namespace
