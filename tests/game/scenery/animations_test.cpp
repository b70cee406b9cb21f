/*
 * Runs small scenery animations in a world stepped by hand and compares the transforms they leave
 * with values worked out in the tests. The fixture makes the objects, a test adds a component and
 * sets its public fields, and whole frames of 1/30 s then move the clock and the world together.
 * Expected pulses and bobs come from a local ping-pong function, and expected turns from the
 * heading of the forward vector.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderScene.hpp"
#include "game/scenery/SimpleBillboard.hpp"
#include "game/scenery/SimpleScale.hpp"
#include "game/scenery/SimpleSyncPoint.hpp"
#include "game/scenery/Sky.hpp"
#include "game/scenery/YFloatAnimation.hpp"
#include "game/scenery/YRotationAnimation.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"

namespace GameLogic::Game {
namespace {

// Ping-pong(t, L): up from 0 to L as t runs to L, back down to 0 at 2L, and again.
float PingPong(float t, float length) {
    // One full cycle is 2L, so the remainder says where in the cycle t lies. With L = 3, t = 3.3
    // is past the top and gives 6 - 3.3 = 2.7, while t = 6.6 leaves 0.6 on a new rise. L must not
    // be zero, as fmod by zero gives NaN.
    const float r = std::fmod(t, 2.0f * length);
    return r <= length ? r : 2.0f * length - r;
}

class AnimationTest : public testing::SceneryWorld {
protected:
    engine::GameObject& Thing(const char* name, engine::Vector3 at = engine::Vector3::zero) {
        engine::GameObject& object = world_.CreateGameObject(name);
        object.transform().SetPosition(at);
        return object;
    }
    // Heading in degrees about the vertical: 0 looks along +z, 90 along +x. atan2 answers within
    // -180 to 180, so an expected turn has to stay below half a circle.
    static float Yaw(const engine::Transform& t) {
        const engine::Vector3 f = t.forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

// One case: the frames to run, the time at which the animation's clock wraps, and what each frame
// adds to that clock.
struct Bob {
    int frames;
    float lifeFrame;
    float speed;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const Bob& c, std::ostream* os) {
    *os << "{"
        << "frames: " << ::testing::PrintToString(c.frames) << ", "
        << "lifeFrame: " << ::testing::PrintToString(c.lifeFrame) << ", "
        << "speed: " << ::testing::PrintToString(c.speed) << "}";
}

class YFloatAnimationTest : public AnimationTest, public ::testing::WithParamInterface<Bob> {};

TEST_P(YFloatAnimationTest, RisesAndFallsByItsDistanceAboveItsBaseAndWrapsAtItsLifeFrame) {
    const Bob& bob = GetParam();
    engine::GameObject& marker = Thing("marker", {4.0f, 9.0f, -2.0f});
    YFloatAnimation& animation = marker.AddComponent<YFloatAnimation>();
    animation.y = 1.5f;
    animation.lifeFrame = bob.lifeFrame;
    animation.speed = bob.speed;
    Frames(bob.frames);
    // Time grows by speed per frame, not by seconds, so 30 frames at 0.033 give 0.99. The wrap at
    // lifeFrame comes first, and the ping-pong then works on the wrapped time.
    const float t = std::fmod(static_cast<float>(bob.frames) * bob.speed, bob.lifeFrame);
    EXPECT_NEAR(animation.time(), t, 1e-3f);
    const engine::Vector3 at = marker.transform().position();
    // The length 3 is the distance the component has when nobody sets it, so a changed default
    // fails these cases. The y field replaces the marker's starting height of 9, while x and z
    // stay as placed.
    EXPECT_NEAR(at.y, 1.5f + PingPong(t, 3.0f), 1e-3f);
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_FLOAT_EQ(at.z, -2.0f);
}

INSTANTIATE_TEST_SUITE_P(Frames, YFloatAnimationTest,
                         ::testing::Values(Bob{30, 30.0f, 0.033f},    // rising: 0.99 up
                                           Bob{100, 30.0f, 0.033f},   // past the top: 3.3 gives 2.7
                                           Bob{200, 30.0f, 0.033f},   // a second rise: 6.6 gives 0.6
                                           Bob{1000, 30.0f, 0.033f},  // wrapped at 30: 33 gives 3
                                           Bob{7, 2.0f, 0.5f}));      // short life: 3.5 wraps to 1.5

// A zero lifeFrame or a zero distance is a zero divisor in the arithmetic of the cases above,
// where fmod yields NaN. The component has to rest at its y instead.
TEST_F(AnimationTest, AFloatWithoutPeriodOrHeightRestsAtItsBase) {
    YFloatAnimation& flat = Thing("flat").AddComponent<YFloatAnimation>();
    flat.lifeFrame = 0.0f;
    flat.y = 2.0f;
    YFloatAnimation& still = Thing("still").AddComponent<YFloatAnimation>();
    still.distance = 0.0f;
    Frames(5);
    EXPECT_FLOAT_EQ(flat.transform().position().y, 2.0f);
    EXPECT_FLOAT_EQ(still.transform().position().y, 0.0f);
}

TEST_F(AnimationTest, SimpleScalePulsesEachAxisAroundTheScaleItStartedWith) {
    engine::GameObject& ring = Thing("ring");
    ring.transform().SetLocalScale({2.0f, 1.0f, 2.0f});
    SimpleScale& pulse = ring.AddComponent<SimpleScale>();
    pulse.scaleY = 0.0f;  // flat rings keep their height
    // A frame (1/30 s) is longer than the 0.03 s step, so each frame adds one step to `num`.
    for (int frame = 1; frame <= 12; ++frame) {
        Frames(1);
        // Twelve steps reach 0.36, more than one whole cycle of 0.2. At frame 5 num is 0.15,
        // already on the way down, so x is 2.05.
        const float num = 0.03f * static_cast<float>(frame);
        EXPECT_NEAR(pulse.num, num, 1e-5f);
        const engine::Vector3 scale = ring.transform().localScale();
        EXPECT_NEAR(scale.x, 2.0f + PingPong(num, 0.1f), 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(scale.y, 1.0f);
        EXPECT_EQ(scale, pulse.lastScale());
    }
    // The starting scale stays what it was before the first frame, so the pulses are measured from
    // it and do not pile up.
    EXPECT_EQ(pulse.startScale(), engine::Vector3(2.0f, 1.0f, 2.0f));
}

TEST_F(AnimationTest, YRotationTurnsByItsAngleEveryLifeFrameOfASecond) {
    engine::GameObject& coin = Thing("coin");
    YRotationAnimation& spin = coin.AddComponent<YRotationAnimation>();
    spin.angle = 1.0f;
    Frames(1);
    // Here speed is the number of seconds between two steps, equal to one frame.
    EXPECT_FLOAT_EQ(spin.speed, 1.0f / 30.0f);
    Frames(89);  // 3 s: a step a frame, the first step once a whole step has passed
    // The tolerance of just over one degree leaves room for one step more or less when rounded
    // frame times are summed.
    EXPECT_NEAR(Yaw(coin.transform()), 89.0f, 1.01f);
}

TEST_F(AnimationTest, AYRotationWithoutAPositiveStepNeverTurnsAndNeverHangs) {
    YRotationAnimation& spin = Thing("coin").AddComponent<YRotationAnimation>();
    spin.lifeFrame = -30.0f;
    Frames(10);
    EXPECT_NEAR(Yaw(spin.transform()), 0.0f, 1e-4f);
}

TEST_F(AnimationTest, TheSkyTurnsAboutWorldUpBySpeedDegreesAFrame) {
    Sky& sky = Thing("sky").AddComponent<Sky>();
    sky.startY = 10.0f;
    Frames(100);
    // startY is the running angle, not only the first one: 100 frames take it from 10 to 7, which
    // is 0.03 degrees a frame.
    EXPECT_NEAR(sky.startY, 7.0f, 1e-3f);
    EXPECT_NEAR(Yaw(sky.transform()), 7.0f, 1e-2f);
    EXPECT_NEAR(sky.transform().up().y, 1.0f, 1e-5f);
}

TEST_F(AnimationTest, ASyncPointFollowsItsTargetWithItsOffsetUntilTheTargetIsGone) {
    engine::GameObject& unit = Thing("unit", {1.0f, 0.0f, 1.0f});
    engine::GameObject& flame = Thing("flame");
    SimpleSyncPoint& follow = flame.AddComponent<SimpleSyncPoint>();
    Frames(1);
    EXPECT_EQ(flame.transform().position(), engine::Vector3::zero) << "no target: left alone";
    follow.target = &unit.transform();
    follow.offset = {0.0f, 2.0f, 0.0f};
    unit.transform().SetPosition({5.0f, 0.0f, -3.0f});
    Frames(1);
    EXPECT_EQ(flame.transform().position(), engine::Vector3(5.0f, 2.0f, -3.0f));
    // The target goes at once, not at the end of a frame, so the next frame already meets a
    // reference to a dead object. The flame must then keep its last place.
    world_.DestroyImmediate(unit);
    Frames(1);
    EXPECT_EQ(flame.transform().position(), engine::Vector3(5.0f, 2.0f, -3.0f));
}

TEST_F(AnimationTest, ABillboardLooksAtTheMainCamera) {
    engine::RenderScene scene;
    engine::GameObject& eye = Thing("Main Camera", {0.0f, 10.0f, -10.0f});
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>();
    engine::GameObject& sign = Thing("sign", {0.0f, 0.0f, 0.0f});
    sign.AddComponent<SimpleBillboard>();
    Frames(1);
    const engine::Vector3 toCamera = engine::Vector3(0.0f, 10.0f, -10.0f).normalized();
    // Two unit vectors have a dot product of 1 only when they point the same way, so the sign's
    // forward must run towards the camera, not away from it.
    EXPECT_NEAR(engine::Vector3::Dot(sign.transform().forward(), toCamera), 1.0f, 1e-5f);
    EXPECT_NEAR(sign.transform().right().y, 0.0f, 1e-5f) << "kept upright";
}

}  // namespace
}  // namespace GameLogic::Game
