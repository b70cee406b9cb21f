/*
 * Drives a slider by pointer and by setter, and checks its value, its change reports and the
 * placement of fill and handle. SetUp builds the parts, hands the fill and handle to the slider
 * and records reported values in a list that the tests compare. Pointer x is measured from the
 * screen's centre, so on the 400-wide track a press at x means (x + 200) / 400 of the way along.
 */
#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// A 400-wide slider at the screen's centre: track, fill area with its fill, handle area with a
// 20-wide handle.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Image& track = ui.Add<Image>("Volume", Vector2::zero, Vector2(400.0f, 20.0f));
        slider = &track.gameObject().AddComponent<Slider>();
        RectTransform& fillArea = Stretched("Fill Area", track.transform());
        fill = &Stretched("Fill", fillArea.transform());
        fill->gameObject().AddComponent<Image>();
        RectTransform& handleArea = Stretched("Handle Slide Area", track.transform());
        handle = &Stretched("Handle", handleArea.transform());
        handle->SetSizeDelta(Vector2(20.0f, 0.0f));
        handle->gameObject().AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        // Some tests compare the list without clearing it first, so nothing may be reported
        // between here and the end of SetUp.
        slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
        ui.Step();
    }

    RectTransform& Stretched(const char* name, Transform& parent) {
        RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject(name, &parent));
        rt.SetAnchors(Vector2::zero, Vector2::one);
        // With anchors at the parent's corners, a zero size delta makes the rectangle fill its
        // parent.
        rt.SetSizeDelta(Vector2::zero);
        return rt;
    }

    // Must stay declared above the scene, since members are destroyed in reverse order and the
    // listener writes here.
    std::vector<float> values;  // outlives the scene: teardown may still report
    UiTestScene ui;
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(SliderTest, APressOnTheTrackJumpsToItAndADragFollows) {
    ui.Press(Vector2(100.0f, 0.0f));  // 3/4 of the way along
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ui.MoveTo(Vector2(-100.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ui.MoveTo(Vector2(-500.0f, 0.0f));  // beyond the end
    ui.Release(Vector2(-500.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // The release at the same point adds no second 0.
    EXPECT_EQ(values, (std::vector<float>{0.75f, 0.25f, 0.0f}));
}

TEST_F(SliderTest, TheFillAndTheHandleShowTheValue) {
    slider->SetValue(0.5f);
    ui.Step();
    EXPECT_EQ(fill->anchorMax().x, 0.5f);
    const Rect fillRect = fill->WorldRect();
    // The track runs from 200 to 600 on screen, so half of it ends at 400, where the handle is
    // centred.
    EXPECT_FLOAT_EQ(fillRect.xMin(), 200.0f);
    EXPECT_FLOAT_EQ(fillRect.xMax(), 400.0f);
    EXPECT_FLOAT_EQ(handle->WorldRect().center().x, 400.0f);

    slider->SetDirection(SliderDirection::RightToLeft);
    ui.Step();
    // Reversed, the fill grows from the right end, so its left anchor moves and its right one
    // stays at 1.
    EXPECT_EQ(fill->anchorMin().x, 0.5f);
    EXPECT_EQ(fill->anchorMax().x, 1.0f);
}

TEST_F(SliderTest, ValuesAreClampedRoundedAndReportedOnlyWhenTheyChange) {
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(10.0f);
    slider->SetWholeNumbers(true);
    // Drops anything reported while the range and rounding were being set up.
    values.clear();
    slider->SetValue(3.4f);
    slider->SetValue(3.2f);  // rounds to the same 3
    slider->SetValue(42.0f);
    slider->SetValueWithoutNotify(5.0f);
    // 3.4 becomes 3, 3.2 changes nothing, 42 is cut to 10, and the silent set to 5 leaves no
    // entry.
    EXPECT_EQ(values, (std::vector<float>{3.0f, 10.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    // At 0.5 the handle covers -10 to 10, so this press lands on the track and not on the handle.
    ui.Press(Vector2(15.0f, 0.0f));  // 0.5375 of the way: 5.375 rounds to 5
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
}

TEST_F(SliderTest, APressOnTheHandleDoesNotMoveIt) {
    slider->SetValue(0.5f);
    // Moves the handle to the middle before the press has to hit it.
    ui.Step();
    values.clear();
    ui.Press(Vector2(6.0f, 0.0f));  // on the handle, off its centre
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    ui.MoveTo(Vector2(46.0f, 0.0f));  // a drag keeps the grip point
    // The pointer moved 40 of 400, adding 0.1. Without the grip offset of 6 the result would be
    // 246 / 400 = 0.615.
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
    ui.Release(Vector2(46.0f, 0.0f));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider->SetInteractable(false);
    ui.Press(Vector2(100.0f, 0.0f));
    ui.Release(Vector2(100.0f, 0.0f));
    EXPECT_TRUE(values.empty());
}

}  // namespace
}  // namespace engine
