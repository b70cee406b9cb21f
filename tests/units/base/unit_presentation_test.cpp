/*
 * Checks what a unit shows on screen: which animation state its player selects, and how its health
 * bar turns and shrinks. The animation tests call the play methods and run world frames between
 * them, then read the animator's state to tell a restart from a continuation. The bar test loads
 * the shipped JSON layout instead of building a bar in code, so it also depends on that content
 * file and on the component types being registered first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Billboard.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "units/UnitComponents.hpp"
#include "units/base/HpMpBar.hpp"
#include "units/base/UnitAnimation.hpp"

namespace {

using GameLogic::Map::Unit::EmptyUnitAnimation;
using GameLogic::Map::Unit::HpMpBar;
using GameLogic::Map::Unit::UnitAnimation;

constexpr float kDelta = 1.0f / 30.0f;

std::shared_ptr<engine::AnimatorController> UnitStates() {
    // The state names are the contract with the player: playRun, for example, has to land in
    // "walk".
    auto controller = std::make_shared<engine::AnimatorController>("probe-unit");
    controller->AddState(0, {"idle", 1.0f, true, 1.0f, {}, nullptr});
    controller->AddState(0, {"walk", 1.0f, true, 1.0f, {}, nullptr});
    controller->AddState(0, {"attack", 1.0f, false, 1.0f, {}, nullptr});
    return controller;
}

class UnitPresentationTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }

    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(UnitPresentationTest, AttackRestartsAtEveryPlayWhileIdleAndWalkGoOn) {
    engine::GameObject& unit = world.CreateGameObject("unit");
    UnitAnimation& anim = unit.AddComponent<UnitAnimation>();
    engine::Animator* animator = unit.GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr) << "the player adds the model's animator when it has none";
    animator->SetController(UnitStates());

    anim.playIdle();
    Frames(6);
    anim.playIdle();
    // Six frames are 0.2 s. Had the second playIdle restarted the state, the normalised time would
    // be back at 0 and below the bound.
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    anim.playRun();
    Frames(6);
    anim.playRun();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);

    anim.playAttack();
    Frames(6);
    anim.playAttack();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    // No frame runs after the second playAttack, so a restart reads exactly 0, while a continued
    // attack would show the six frames already played.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

TEST_F(UnitPresentationTest, TheSilentPlayerPlaysNothing) {
    engine::GameObject& unit = world.CreateGameObject("unit");
    EmptyUnitAnimation& anim = unit.AddComponent<EmptyUnitAnimation>();
    anim.playIdle();
    anim.playRun();
    anim.playAttack();
    anim.playDead();
    // Unlike UnitAnimation, the silent player must not add an animator to its object.
    EXPECT_EQ(unit.GetComponent<engine::Animator>(), nullptr);
}

TEST_F(UnitPresentationTest, TheShippedBarFacesTheCameraAndItsFillShrinksTowardItsLeftEnd) {
    // Both registrations come before the layout is instantiated, because its components are
    // created from the template rather than named in code.
    engine::RegisterRenderComponents();
    GameLogic::Map::Unit::RegisterUnitComponents();
    engine::RenderScene scene;
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    // The bar is handed no camera; the tag is what marks this one as the main camera.
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 20, -15});

    const auto source = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles/map/bar.json";
    const auto layout = engine::ObjectTemplate::Parse(wx_test::ReadFile(source.string()), "map/bar.json");
    HpMpBar* bar = layout->Instantiate(world).GetComponent<HpMpBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->hpT);
    ASSERT_NE(bar->hpT->gameObject().GetComponent<engine::Billboard>(), nullptr);
    bar->transform().SetPosition({7, 1, 3});
    Frames(1);

    // With the bar at (7, 1, 3) and the camera at (0, 20, -15), x is the bar's own and y and z are
    // the camera's. The bar thus tilts toward the camera without turning sideways.
    EXPECT_EQ(bar->dir, engine::Vector3(7, 20, -15));
    EXPECT_NEAR(bar->transform().right().x, 1.0f, 1e-5f) << "its x runs to the screen's right";
    const engine::Vector3 left = bar->hpT->position();
    bar->updateHp(0.25f);
    EXPECT_FLOAT_EQ(bar->hpT->localScale().x, 0.25f);
    // The fill scales about its own origin at the left end, so shrinking must not move that point;
    // it lies left of the bar's centre at x = 7.
    EXPECT_EQ(bar->hpT->position(), left);
    EXPECT_LT(left.x, 7.0f);
    // A value below zero is clamped to an empty fill instead of mirroring it.
    bar->updateHp(-0.5f);
    EXPECT_FLOAT_EQ(bar->hpT->localScale().x, 0.0f);
    bar->updateMp(0.5f);  // the shipped bar has no mana fill
}

}  // namespace
