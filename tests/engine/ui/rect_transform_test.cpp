/*
 * Checks how anchors, pivots, offsets, scale and parenting turn into screen rectangles, and how
 * the canvas scales, orders and bounds what it draws. Tests build a fresh scene, set values
 * through RectTransform or the plain Transform, and compare world rectangles that were worked out
 * by hand. Some read the result at once and others after a frame, because both the immediate
 * placement and the canvas's own pass have to give the same answer. Tables of cases drive the
 * anchoring, screen bounds and canvas scale tests.
 */
#include "engine/ui/RectTransform.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "tests/engine/ui/UiTestScene.hpp"
#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::UiTestScene;

::testing::AssertionResult SameRect(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    // Handing on the AssertionResult instead of a plain bool lets EXPECT_TRUE print the message it
    // carries when rectangles differ.
    return test::Near(actual, expected, tolerance);
}

// The cases are filled in by position, so a field added or moved here shifts the values in the
// table below.
struct AnchorCase {
    // Also becomes part of the generated test name, so it must be unique within the table and hold
    // just letters, digits or underscores.
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;
    Rect screen;  // expected, in a 400 x 300 parent centred on an 800 x 600 screen (x 200..600, y 150..450)
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const AnchorCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own; it ties the test body to its table of cases, and the body builds a
// new scene for each case.
class AnchoringTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchoringTest, PlacesTheRectangleInItsParentByAnchorsPivotAndOffsets) {
    const AnchorCase& c = GetParam();
    UiTestScene ui;
    GameObject& parent = ui.Widget("Panel", Vector2::zero, Vector2(400.0f, 300.0f));
    RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject("Child", &parent.transform()));
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetSizeDelta(c.sizeDelta);
    rt.SetAnchoredPosition(c.anchoredPosition);

    // Read before any frame has run, so the setters alone must be enough to place the rectangle.
    EXPECT_TRUE(SameRect(rt.WorldRect(), c.screen));
    // The local rectangle is relative to the pivot.
    const Rect local = rt.rect();
    // The pivot is the local origin: a centred 100 x 50 widget gives (-50, -25, 100, 50), and one
    // with its pivot at the top right gives (-100, -50, 100, 50). Screen sizes can stand in for
    // local ones because nothing here is scaled.
    EXPECT_TRUE(SameRect(local, Rect(-c.pivot.x * c.screen.width, -c.pivot.y * c.screen.height,
                                     c.screen.width, c.screen.height)));
    // And the canvas's own pass agrees with the immediate placement.
    ui.Step();
    EXPECT_TRUE(SameRect(rt.WorldRect(), c.screen));
}

// The size delta is added to the span of the anchors. In "stretchedWithInsets" that gives 400 - 20
// = 380 by 300 - 40 = 260. In "topBar" the anchors span the width but no height, so the bar is 400
// by 30, and its top pivot sits 10 below the parent's top: 450 - 10 = 440, hence a bottom edge at
// 410.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoringTest,
    ::testing::Values(
        AnchorCase{
            "centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275, 100, 50}},
        AnchorCase{"bottomLeft", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {210, 170, 100, 50}},
        AnchorCase{"topRight", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {490, 380, 100, 50}},
        AnchorCase{
            "stretchedWithInsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {210, 170, 380, 260}},
        AnchorCase{"topBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {200, 410, 400, 30}},
        AnchorCase{"pivotAtLeftEdge",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0.5f},
                   {0, 0},
                   {100, 50},
                   {400, 275, 100, 50}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(RectTransformTest, EdgeInsetsAndSizesSetTheRectangleFromTheParentsEdges) {
    UiTestScene ui;
    GameObject& parent = ui.Widget("Panel", Vector2::zero, Vector2(400.0f, 300.0f));
    RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject("Child", &parent.transform()));
    // A call sets one axis and leaves the other alone. From the top edge at 450, an inset of 10
    // and a height of 40 put the bottom at 400; the next call adds x 200 + 20 = 220.
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Top, 10.0f, 40.0f);
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Left, 20.0f, 60.0f);
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(220.0f, 400.0f, 60.0f, 40.0f)));

    // Switching to the opposite edge replaces the horizontal placement: 600 - 0 - 50 = 550, with y
    // still at 400.
    rt.SetInsetAndSizeFromParentEdge(RectEdge::Right, 0.0f, 50.0f);
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(550.0f, 400.0f, 50.0f, 40.0f)));

    // Stretched: the size is set against the anchors' span, the offsets follow.
    rt.SetAnchors(Vector2::zero, Vector2::one);
    // The anchors now span the parent's 400, so a width of 100 needs a horizontal size delta of
    // -300.
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 100.0f);
    EXPECT_FLOAT_EQ(rt.rect().width, 100.0f);
    rt.SetOffsetMin(Vector2(5.0f, 5.0f));
    // Offsets run from the anchors to the matching corners, so an inset at the upper right is
    // negative. The result spans 205 to 595 and 155 to 445.
    rt.SetOffsetMax(Vector2(-5.0f, -5.0f));
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(205.0f, 155.0f, 390.0f, 290.0f)));
    EXPECT_EQ(rt.offsetMin(), Vector2(5.0f, 5.0f));
    EXPECT_EQ(rt.offsetMax(), Vector2(-5.0f, -5.0f));
}

TEST(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
    UiTestScene ui;
    GameObject& parent = ui.Widget("Panel", Vector2::zero, Vector2(400.0f, 300.0f));
    RectTransform& child = RequireRectTransform(ui.world.CreateGameObject("Corner", &parent.transform()));
    child.SetAnchors(Vector2::one, Vector2::one);
    child.SetPivot(Vector2::one);
    child.SetSizeDelta(Vector2(10.0f, 10.0f));
    child.SetAnchoredPosition(Vector2::zero);
    // Places the child once at the old size, so the resize below has to move something that was
    // already laid out.
    ui.Step();

    parent.GetComponent<RectTransform>()->SetSizeDelta(Vector2(200.0f, 100.0f));
    ui.Step();
    // The parent now covers 300 to 500 by 250 to 350; the child hangs on its top right corner, so
    // its origin is (500 - 10, 350 - 10). Nothing was set on the child itself.
    EXPECT_TRUE(SameRect(child.WorldRect(), Rect(490.0f, 340.0f, 10.0f, 10.0f)));
}

TEST(RectTransformTest, MovingTheTransformDirectlyBecomesTheAnchoredPosition) {
    UiTestScene ui;
    RectTransform& rt =
        *ui.Widget("Menu", Vector2::zero, Vector2(100.0f, 100.0f)).GetComponent<RectTransform>();
    ui.Step();
    // A tween or a world placement moves the Transform; the rectangle keeps it.
    rt.transform().SetPosition(Vector3(500.0f, 400.0f, 0.0f));
    ui.Step();
    // The anchors sit at the parent's centre, (400, 300), so the anchored position is the distance
    // from there to (500, 400).
    EXPECT_EQ(rt.anchoredPosition(), Vector2(100.0f, 100.0f));
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(450.0f, 350.0f, 100.0f, 100.0f)));
    // A setter after such a move applies on top of it.
    rt.transform().SetPosition(Vector3(420.0f, 300.0f, 0.0f));
    // No frame runs between the move and this call. The setter has to take in the new Transform
    // position first, or placing the widget from the older (100, 100) would undo the move.
    rt.SetSizeDelta(Vector2(40.0f, 40.0f));
    EXPECT_EQ(rt.anchoredPosition(), Vector2(20.0f, 0.0f));
}

TEST(RectTransformTest, ScaleOnTheTransformScalesTheWidgetAroundItsPivot) {
    UiTestScene ui;
    RectTransform& rt =
        *ui.Widget("Menu", Vector2::zero, Vector2(100.0f, 100.0f)).GetComponent<RectTransform>();
    rt.transform().SetLocalScale(Vector3(0.5f, 0.5f, 1.0f));
    ui.Step();
    // The pivot is the widget's centre and stays at (400, 300), while half of the scaled 50 lies
    // on either side: 375 to 425.
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(375.0f, 275.0f, 50.0f, 50.0f)));
}

TEST(RectTransformTest, ReparentingWithoutKeepingTheWorldPlaceKeepsTheAnchoredValues) {
    UiTestScene ui;
    GameObject& left = ui.Widget("Left", Vector2(-200.0f, 0.0f), Vector2(200.0f, 200.0f));
    GameObject& right = ui.Widget("Right", Vector2(200.0f, 0.0f), Vector2(200.0f, 200.0f));
    RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject("Item", &left.transform()));
    rt.SetSizeDelta(Vector2(20.0f, 20.0f));
    rt.SetAnchoredPosition(Vector2(10.0f, 0.0f));
    ui.Step();

    // With false, the values relative to the parent are kept and the widget jumps: from centre 200
    // + 10 = 210 under the left panel to 600 + 10 = 610 under the right one.
    rt.transform().SetParent(&right.transform(), false);
    ui.Step();
    EXPECT_EQ(rt.anchoredPosition(), Vector2(10.0f, 0.0f));
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(600.0f, 290.0f, 20.0f, 20.0f)));

    // Keeping the world place instead takes the move into the anchored position.
    rt.transform().SetParent(&left.transform(), true);
    ui.Step();
    EXPECT_TRUE(SameRect(rt.WorldRect(), Rect(600.0f, 290.0f, 20.0f, 20.0f)));
    // The centre stays at 610 while the left panel's centre is at 200, so the anchored x must
    // become 410.
    EXPECT_EQ(rt.anchoredPosition(), Vector2(410.0f, 0.0f));
}

TEST(RectTransformTest, ScreenPointsMapToLocalPointsAndBack) {
    UiTestScene ui;
    RectTransform& rt =
        *ui.Widget("Panel", Vector2(100.0f, 0.0f), Vector2(200.0f, 100.0f)).GetComponent<RectTransform>();
    rt.transform().SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    ui.Step();
    Vector2 local;
    // The panel's centre is at (500, 300), so the point lies (20, 10) away from it; dividing by
    // the scale of 2 gives (10, 5).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Vector2(520.0f, 310.0f), local));
    EXPECT_NEAR(local.x, 10.0f, 1e-4f);
    EXPECT_NEAR(local.y, 5.0f, 1e-4f);
    const Vector2 back = RectTransformUtility::LocalPointToScreenPoint(rt, local);
    EXPECT_NEAR(back.x, 520.0f, 1e-3f);
    // Scaled to 400 wide, the panel covers x 300 to 700. A point exactly on the left edge counts
    // as inside, and one pixel further left does not.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(300.0f, 250.0f)));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, Vector2(299.0f, 250.0f)));

    // Collapsed (a menu's opening scale of 0): no point maps back.
    rt.transform().SetLocalScale(Vector3::zero);
    // A scale of zero cannot be inverted, so the call has to report failure. No frame runs after
    // the scale is set, so the current Transform counts, not the last drawn one.
    EXPECT_FALSE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, Vector2(500.0f, 300.0f), local));
}

// The graphics the canvas draws after one more frame, in drawing order.
std::vector<const Graphic*> DrawnAfterAFrame(UiTestScene& ui) {
    // The frame lets changes made by the test reach the draw list. Callers compare addresses, so
    // the result shows which components are drawn and in what order.
    ui.Step();
    std::vector<const Graphic*> drawn;
    for (const Canvas::DrawItem& item : ui.canvas->drawItems())
        drawn.push_back(item.graphic.Get());
    return drawn;
}

TEST(RectTransformTest, ChildOrderIsDrawingOrder) {
    UiTestScene ui;
    Image& back = ui.Add<Image>("Back", Vector2::zero, Vector2(10.0f, 10.0f));
    GameObject& panel = ui.Widget("Panel", Vector2::zero, Vector2(10.0f, 10.0f));
    Image& inner = panel.AddComponent<Image>();
    Image& child = ui.Add<Image>("Child", Vector2::zero, Vector2(10.0f, 10.0f), &panel.transform());
    Image& front = ui.Add<Image>("Front", Vector2::zero, Vector2(10.0f, 10.0f));
    // Drawing goes depth first with a parent before its children, so "Child" comes between its
    // panel and "Front" although it was created just before "Front".
    EXPECT_EQ(DrawnAfterAFrame(ui), (std::vector<const Graphic*>{&back, &inner, &child, &front}));
    front.transform().SetAsFirstSibling();
    // Deactivating the panel takes out its own image and the child beneath it.
    panel.SetActive(false);
    EXPECT_EQ(DrawnAfterAFrame(ui), (std::vector<const Graphic*>{&front, &back}));
}

TEST(RectTransformTest, AGraphicAddedToOrRemovedFromADrawnObjectIsSeenByTheNextUpdate) {
    UiTestScene ui;
    GameObject& panel = ui.Widget("Panel", Vector2::zero, Vector2(10.0f, 10.0f));
    Image& first = panel.AddComponent<Image>();
    EXPECT_EQ(DrawnAfterAFrame(ui), (std::vector<const Graphic*>{&first}));
    // A second graphic on the same object changes no parent or sibling order, so the canvas has to
    // notice the added component itself. Graphics on one object are drawn in the order they were
    // added.
    Image& second = panel.AddComponent<Image>();
    EXPECT_EQ(DrawnAfterAFrame(ui), (std::vector<const Graphic*>{&first, &second}));
    // The reference must not be used after this call, because the component is gone.
    ui.world.DestroyImmediate(first);
    EXPECT_EQ(DrawnAfterAFrame(ui), (std::vector<const Graphic*>{&second}));
}

struct BoundsCase {
    // Shown through PrintTo; this table passes no name generator, so the test names themselves
    // carry the case's index.
    const char* name;
    Vector3 euler;
    Vector3 scale;
    Rect screen;  // a 100 x 40 widget centred 50 px right of the 800 x 600 screen's centre
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.name;
}

class ScreenBoundsTest : public ::testing::TestWithParam<BoundsCase> {};

// Hit tests and the painter's culling read these bounds: a turned or mirrored widget must still
// be covered by its whole box.
TEST_P(ScreenBoundsTest, TheBoundsCoverTheTurnedOrMirroredRectangle) {
    const BoundsCase& c = GetParam();
    UiTestScene ui;
    Image& image = ui.Add<Image>("Turned", Vector2(50.0f, 0.0f), Vector2(100.0f, 40.0f));
    image.transform().SetLocalEulerAngles(c.euler);
    image.transform().SetLocalScale(c.scale);
    ui.Step();
    // An assertion that ends the test, since the next line indexes the first item and would read
    // past the end of an empty list.
    ASSERT_EQ(ui.canvas->drawItems().size(), 1u);
    EXPECT_TRUE(SameRect(ui.canvas->drawItems()[0].screenBounds, c.screen, 1e-2f));
}

// The widget's centre is (450, 300). A quarter turn swaps the sides to 40 x 100. An eighth turn
// has a half extent of (50 + 20) * cos 45° = 49.4975 on both axes. The mirrored case has a
// negative x scale, yet its bounds must keep a positive width of 100, and doubling y gives 80.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenBoundsTest,
    ::testing::Values(
        BoundsCase{"upright", Vector3::zero, Vector3::one, Rect(400.0f, 280.0f, 100.0f, 40.0f)},
        BoundsCase{"quarterTurn", Vector3(0.0f, 0.0f, 90.0f), Vector3::one, Rect(430.0f, 250.0f, 40.0f, 100.0f)},
        BoundsCase{"eighthTurn", Vector3(0.0f, 0.0f, 45.0f), Vector3::one,
                   Rect(450.0f - 49.4975f, 300.0f - 49.4975f, 98.995f, 98.995f)},
        BoundsCase{"mirrored", Vector3::zero, Vector3(-1.0f, 2.0f, 1.0f), Rect(400.0f, 260.0f, 100.0f, 80.0f)}));

// For a screen size and a match weight, holds the factor expected against a reference resolution
// of 1280 x 720.
struct ScaleCase {
    const char* name;
    Vector2 screen;
    // 0 takes the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float scale;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaleTest, ScalesTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    UiTestScene ui(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
    ui.canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
    ui.canvas->SetMatchWidthOrHeight(c.match);
    ui.Step();
    EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f);
    // The canvas's size is in its own units, so the screen is divided by the factor: 2560 pixels
    // at factor 2 are 1280 units.
    EXPECT_NEAR(ui.canvas->size().x, c.screen.x / c.scale, 1e-2f);
    EXPECT_NEAR(ui.canvas->size().y, c.screen.y / c.scale, 1e-2f);
    // The canvas covers the screen exactly.
    EXPECT_TRUE(SameRect(ui.canvas->gameObject().GetComponent<RectTransform>()->WorldRect(),
                         Rect(Vector2::zero, c.screen), 1e-2f));
}

// A 1280 x 1440 screen has ratios 1 for width and 2 for height. An even blend gives sqrt(1 * 2) =
// 1.41421356, a geometric mean; an arithmetic one would give 1.5.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaleTest,
                         ::testing::Values(ScaleCase{"reference", {1280, 720}, 0.5f, 1.0f},
                                           ScaleCase{"double", {2560, 1440}, 0.5f, 2.0f},
                                           ScaleCase{"half", {640, 360}, 0.5f, 0.5f},
                                           ScaleCase{"tallBlended", {1280, 1440}, 0.5f, 1.41421356f},
                                           ScaleCase{"tallByWidth", {1280, 1440}, 0.0f, 1.0f},
                                           ScaleCase{"tallByHeight", {1280, 1440}, 1.0f, 2.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(CanvasTest, WidgetsAnchoredToACornerStayOnItAtEveryWindowSize) {
    for (const Vector2 screen :
         {Vector2(1280.0f, 720.0f), Vector2(2560.0f, 1440.0f), Vector2(1000.0f, 1000.0f)}) {
        UiTestScene ui(static_cast<int>(screen.x), static_cast<int>(screen.y));
        ui.canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
        RectTransform& rt = RequireRectTransform(ui.world.CreateGameObject("Pause", &ui.root()));
        rt.SetAnchors(Vector2::one, Vector2::one);
        rt.SetPivot(Vector2::one);
        rt.SetSizeDelta(Vector2(100.0f, 40.0f));
        rt.SetAnchoredPosition(Vector2(-10.0f, -10.0f));
        ui.Step();
        // Read from the canvas instead of being written out, because the expected rectangle has to
        // hold for whichever factor the window size produces.
        const float s = ui.canvas->scaleFactor();
        // The left edge lies the inset plus the width from the right, 10 + 100 units, and the
        // bottom lies 10 + 40 from the top. At 2560 x 1440 the factor is 2, which gives (2340,
        // 1340, 200, 80).
        EXPECT_TRUE(SameRect(rt.WorldRect(),
                             Rect(screen.x - 110.0f * s, screen.y - 50.0f * s, 100.0f * s, 40.0f * s), 1e-2f))
            << screen.x << "x" << screen.y;
        // Screen pixels and canvas units convert both ways.
        const Vector2 canvasPoint = ui.canvas->ScreenToCanvasPoint(Vector2(screen.x, 0.0f));
        // The screen's right edge must map to the full canvas width, so canvas points are measured
        // from the left edge and not from the centre.
        EXPECT_NEAR(canvasPoint.x, ui.canvas->size().x, 1e-2f);
        EXPECT_NEAR(ui.canvas->CanvasToScreenPoint(canvasPoint).x, screen.x, 1e-2f);
    }
}

TEST(CanvasTest, FollowsTheScreenWhenTheWindowIsResized) {
    UiTestScene ui(1280, 720);
    ui.canvas->SetReferenceResolution(Vector2(1280.0f, 720.0f));
    // Settles the canvas at the first size, so the check below depends on it noticing the change.
    ui.Step();
    ui.scene.SetScreenSize(2560, 1440);
    ui.Step();
    // Width and height both double against the reference, so the match weight makes no difference
    // here.
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), 2.0f);
    EXPECT_EQ(ui.canvas->screenSize(), Vector2(2560.0f, 1440.0f));
}

}  // namespace
}  // namespace engine
