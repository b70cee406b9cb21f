/*
 * Scrolls a tall content rectangle inside a masked viewport by drag, flick, wheel and normalized
 * position, and checks where it ends up. SetUp builds the list and runs one frame, and the tests
 * then read the content's anchored y through offset. That value is 0 with the top showing and 700
 * with the bottom showing, the content's 1000 less the viewport's 300, while the normalized
 * position runs the other way, from 1 to 0. Pointer positions are given relative to the screen's
 * centre, which is also the centre of the list.
 */
#include "engine/ui/ScrollRect.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// A vertical list: a 200 x 300 viewport over content 1000 tall, its top at the viewport's top.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& view = ui.Widget("List", Vector2::zero, Vector2(200.0f, 300.0f));
        view.AddComponent<Image>();
        GameObject& viewportObject =
            ui.Widget("Viewport", Vector2::zero, Vector2(200.0f, 300.0f), &view.transform());
        viewportObject.AddComponent<RectMask2D>();
        RectTransform& viewport = *viewportObject.GetComponent<RectTransform>();
        content = &RequireRectTransform(ui.world.CreateGameObject("Content", &viewport.transform()));
        // Anchored across the viewport's top edge with its pivot at the top, the content takes the
        // viewport's width, and its anchored y directly gives the distance scrolled.
        content->SetAnchors(Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f));
        content->SetPivot(Vector2(0.5f, 1.0f));
        content->SetSizeDelta(Vector2(0.0f, 1000.0f));
        content->SetAnchoredPosition(Vector2::zero);
        scroll = &view.AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetViewport(&viewport);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p); });
        ui.Step();
    }

    float offset() const { return content->anchoredPosition().y; }

    // Members are destroyed in reverse order, so this has to stay declared above the scene: the
    // listener added in SetUp writes to it.
    std::vector<Vector2> positions;  // outlives the scene: teardown may still report
    UiTestScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    scroll->SetInertia(false);
    ui.DragMouse(Vector2::zero, Vector2(30.0f, 120.0f), 6);
    // The drag threshold's travel counts too: the content follows the pointer from the press.
    EXPECT_NEAR(offset(), 120.0f, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, 0.0f);  // not horizontal
    // 120 of the 700 scrollable units are used, leaving about 0.829.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 120.0f / 700.0f, 1e-4f);
    ASSERT_FALSE(positions.empty());
    EXPECT_NEAR(positions.back().y, scroll->verticalNormalizedPosition(), 1e-4f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtBothEnds) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    scroll->SetInertia(false);
    ui.DragMouse(Vector2::zero, Vector2(0.0f, -100.0f));  // pulling down at the top
    EXPECT_FLOAT_EQ(offset(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // A drag stays within the viewport's half height of 150 and so covers at most 280 here. Two
    // would reach 560; the third passes 700 and has to be stopped there.
    ui.DragMouse(Vector2(0.0f, -140.0f), Vector2(0.0f, 140.0f));
    ui.DragMouse(Vector2(0.0f, -140.0f), Vector2(0.0f, 140.0f));
    ui.DragMouse(Vector2(0.0f, -140.0f), Vector2(0.0f, 140.0f));
    EXPECT_FLOAT_EQ(offset(), 700.0f);  // the content's bottom on the viewport's bottom
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, ElasticContentGivesWayWithResistanceAndSpringsBack) {
    scroll->SetMovementType(ScrollMovementType::Elastic);
    ui.Press(Vector2::zero);
    for (int i = 1; i <= 5; ++i)
        ui.MoveTo(Vector2(0.0f, -20.0f * static_cast<float>(i)));
    // Both bounds matter: the content must give way past its top, but by less than the 100 the
    // pointer has moved.
    EXPECT_LT(offset(), 0.0f);
    EXPECT_GT(offset(), -100.0f);  // less than the pull
    ui.Release(Vector2(0.0f, -100.0f));
    ui.Step(30);
    EXPECT_NEAR(offset(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, AFlickGlidesOnAndSlowsDown) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    ui.Press(Vector2(0.0f, -100.0f));
    for (int i = 1; i <= 4; ++i)
        ui.MoveTo(Vector2(0.0f, -100.0f + 40.0f * static_cast<float>(i)));
    ui.Release(Vector2(0.0f, 60.0f));
    // Position and speed at release are the baselines; comparing against them keeps the test
    // independent of the exact rate of slowing.
    const float released = offset();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    ui.Step();
    EXPECT_GT(offset(), released);
    ui.Step(10);
    EXPECT_LT(scroll->velocity().y, speed);
    ui.Step(200);
    // Compared exactly: the glide has to come to a full stop, not merely become very slow.
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(offset(), 700.0f);

    // A press stops a glide at once.
    scroll->SetVerticalNormalizedPosition(1.0f);
    scroll->SetVelocity(Vector2(0.0f, 500.0f));
    ui.Press(Vector2::zero);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    ui.Release(Vector2::zero);
}

TEST_F(ScrollRectTest, TheWheelScrollsAndIsClampedToo) {
    scroll->SetMovementType(ScrollMovementType::Clamped);
    // The wheel event is given an amount but no position, so the pointer has to be over the list
    // beforehand.
    ui.MoveTo(Vector2::zero);
    ui.input.Push(InputEvent::Wheel(Vector2(0.0f, -2.0f)));  // towards the user: further down the list
    ui.Step();
    // Scrolling down raises the offset, so the sign flips. The equality holds while two steps stay
    // below the limit of 700.
    EXPECT_FLOAT_EQ(offset(), 2.0f * scroll->scrollSensitivity());
    ui.input.Push(InputEvent::Wheel(Vector2(0.0f, 50.0f)));
    ui.Step();
    EXPECT_FLOAT_EQ(offset(), 0.0f);
}

TEST_F(ScrollRectTest, NormalizedPositionsPlaceTheContent) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(offset(), 700.0f, 1e-3f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(offset(), 350.0f, 1e-3f);
    // Content shorter than the viewport stays at its top whatever is asked.
    content->SetSizeDelta(Vector2(0.0f, 100.0f));
    scroll->SetMovementType(ScrollMovementType::Clamped);
    // The content was left at offset 350 and is now 200 shorter than the viewport, so there is no
    // room to scroll and the clamp has to bring it back to 0.
    ui.Step();
    EXPECT_NEAR(offset(), 0.0f, 1e-3f);
}

TEST_F(ScrollRectTest, RowsOutsideTheViewportAreClippedAndNotDrawn) {
    for (int i = 0; i < 10; ++i) {
        RectTransform& row = RequireRectTransform(ui.world.CreateGameObject("Row", &content->transform()));
        row.gameObject().AddComponent<Image>();
        row.SetInsetAndSizeFromParentEdge(RectEdge::Top, 100.0f * static_cast<float>(i), 100.0f);
        // The inset call has set the vertical anchors, which are read back here unchanged while
        // the horizontal ones are stretched. Doing this first would let the inset call overwrite
        // them.
        row.SetAnchors(Vector2(0.0f, row.anchorMin().y), Vector2(1.0f, row.anchorMax().y));
        row.SetSizeDelta(Vector2(0.0f, 100.0f));
    }
    ui.Step();
    const auto& items = ui.canvas->drawItems();
    // A negative clip is no index into the clip rectangles, so it is tested before the lookup; the
    // list's own image, outside the mask, is not counted that way.
    int visible = 0;
    for (const Canvas::DrawItem& item : items)
        if (item.clip >= 0 &&
            ui.canvas->clipRects()[static_cast<std::size_t>(item.clip)].Overlaps(item.screenBounds))
            ++visible;
    // Rows 0 to 2 fill the viewport's 300. Row 3 begins exactly at its bottom edge, and touching
    // an edge must not count as overlapping.
    EXPECT_EQ(visible, 3);
}

}  // namespace
}  // namespace engine
