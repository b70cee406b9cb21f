// The tower screen's preview controls: what selecting and turning a tower would do to a live
// preview, that they are safe without one, and that the shipped screen carries them idle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "framework/view/UIManager.hpp"
#include "screens/catalogue/TowerLeft.hpp"
#include "screens/catalogue/TowerRenderTexture.hpp"
#include "screens/catalogue/TowerUI.hpp"
#include "tests/screens/MetaScreensFixture.hpp"

namespace ScreenTest {
namespace {

// Most tests here build a small rig by hand in a world driven by a manual clock, call the
// preview's methods directly and read the result back from the camera's position and the models'
// turn. The selected index links the two halves: selectTower() sets it and moves the camera, and
// the rotation calls then act on the model at that index. The last test opens the packaged screen
// instead and checks how the same component is set up there.
float Yaw(const engine::GameObject& model) {
    // Turns the model's forward axis and measures its angle around y in degrees, so an unturned
    // model gives 0. The result lies between -180 and 180.
    const engine::Vector3 forward = model.transform().localRotation() * engine::Vector3(0, 0, 1);
    return std::atan2(forward.x, forward.z) * 57.29578f;
}

class TowerPreviewTest : public ::testing::Test {
protected:
    TowerRenderTexture& Preview(int models) {
        engine::GameObject& rig = world.CreateGameObject("preview");
        auto& preview = rig.AddComponent<TowerRenderTexture>();
        engine::GameObject& eye = world.CreateGameObject("modeCamera");
        eye.transform().SetParent(&rig.transform(), false);
        // x starts at 3, which is no tower's place, so even selecting the first tower (x = 0)
        // needs a real move.
        eye.transform().SetLocalPosition({3, 2, -6});
        preview.modeCamera = &eye.AddComponent<engine::Camera>();
        // With fewer than five models, the later camera places have no model behind them.
        for (int i = 0; i < models; ++i)
            preview.towers.emplace_back(&world.CreateGameObject("model" + std::to_string(i)));
        return preview;
    }

    // Declared before the world, which is constructed from it.
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(TowerPreviewTest, SelectingATowerSlidesTheCameraToItsModelAndOnlyThatModelTurns) {
    TowerRenderTexture& preview = Preview(5);
    engine::Transform& eye = preview.modeCamera->transform();
    struct Case {
        int id;
        int index;
        float x;
    };
    // The index is id - 1001 and x is five times the index: 1004 gives 3 and 15. The row ends on
    // 1002, so the turns below act on model 1.
    for (const Case c : {Case{1001, 0, 0.0f}, Case{1004, 3, 15.0f}, Case{1005, 4, 20.0f}, Case{1002, 1, 5.0f}}) {
        SCOPED_TRACE(c.id);
        preview.selectTower(c.id);
        EXPECT_EQ(preview.selectIndex, c.index);
        EXPECT_EQ(eye.localPosition(), engine::Vector3(c.x, 2, -6)) << "only the camera's x moves";
    }

    preview.rotationLeft();
    preview.rotationLeft();
    preview.rotationRight();
    preview.rotationLeft();
    // Left adds 5 degrees and right takes 5 away: three lefts and one right leave 10, and three
    // more rights give -5.
    EXPECT_NEAR(Yaw(*preview.towers[1]), 10.0f, 1e-3f);
    EXPECT_NEAR(Yaw(*preview.towers[0]), 0.0f, 1e-3f);
    preview.rotationRight();
    preview.rotationRight();
    preview.rotationRight();
    EXPECT_NEAR(Yaw(*preview.towers[1]), -5.0f, 1e-3f);
}

TEST_F(TowerPreviewTest, IdsOutsideTheRowAndMissingPartsChangeNothing) {
    TowerRenderTexture& preview = Preview(2);
    preview.selectTower(1002);
    // The direct neighbours of the valid ids, then zero and both ends of int. Subtracting 1001
    // from the lowest value would not fit in an int.
    for (const int id : {1000, 1006, 0, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(id);
        preview.selectTower(id);
        EXPECT_EQ(preview.selectIndex, 1);
        EXPECT_EQ(preview.modeCamera->transform().localPosition().x, 5.0f);
    }
    // Index 4 has a camera place but no model: turning does nothing.
    preview.selectTower(1005);
    EXPECT_EQ(preview.selectIndex, 4);
    preview.rotationLeft();
    // A gone model and a gone camera are passed over.
    preview.selectTower(1001);
    // Destroyed while selected, so the next turn meets the missing model itself.
    world.DestroyImmediate(*preview.towers[0]);
    world.DestroyImmediate(preview.modeCamera->gameObject());
    preview.rotationLeft();
    preview.selectTower(1002);
    // The index still follows the id when there is no camera to move.
    EXPECT_EQ(preview.selectIndex, 1);
    // The turns above ran at index 4 and index 0, so model 1 has not moved.
    EXPECT_NEAR(Yaw(*preview.towers[1]), 0.0f, 1e-3f);
}

TEST_F(TowerPreviewTest, TheArrowsAreWiredToHandlersThatDoNothing) {
    engine::GameObject& arrows = world.CreateGameObject("arrows");
    // Kept inactive until both buttons are assigned, so that activation finds them set.
    arrows.SetActive(false);
    auto& left = world.CreateGameObject("left").AddComponent<engine::Button>();
    auto& right = world.CreateGameObject("right").AddComponent<engine::Button>();
    auto& buttons = arrows.AddComponent<TowerLeft>();
    buttons.leftBtn = &left;
    buttons.RightBtn = &right;
    arrows.SetActive(true);
    EXPECT_EQ(left.onClick.listenerCount(), 1);
    EXPECT_EQ(right.onClick.listenerCount(), 1);
    left.onClick.Invoke();
    right.onClick.Invoke();
    // The buttons live on their own objects and outlast this one, so their listener count can
    // still be read.
    world.DestroyImmediate(arrows);
    EXPECT_EQ(left.onClick.listenerCount(), 0) << "unwired when destroyed";
}

using TowerScreenPreviewTest = MetaScreensAt<1280, 720>;

TEST_F(TowerScreenPreviewTest, TheShippedScreenCarriesThePreviewControlsIdleBesideItsPicture) {
    auto& screen = *GameLib::View::UIManager::openUI("towerui").GetComponent<TowerUI>();
    Step(2);
    ASSERT_TRUE(screen.rawImage);
    // Both sit on the preview picture's object.
    const engine::GameObject& frame = screen.rawImage->gameObject();
    auto* control = frame.GetComponent<TowerRenderTexture>();
    ASSERT_NE(control, nullptr);
    EXPECT_NE(frame.GetComponent<TowerLeft>(), nullptr);
    EXPECT_EQ(control->pos, (std::vector<float>{0, 5, 10, 15, 20}));
    EXPECT_FALSE(control->modeCamera) << "no live preview: the screen shows its picture";
    // Taken before the calls, to show that selecting and turning leave the picture as it was.
    const auto sprite = screen.rawImage->sprite();
    control->selectTower(1003);
    control->rotationLeft();
    EXPECT_EQ(screen.rawImage->sprite(), sprite);
}

}  // namespace
}  // namespace ScreenTest
