/*
 * Checks the geometry that an image builds and the draw calls that a canvas makes from it. The
 * fill tests call PopulateMesh directly with a rectangle of their own, flatten the mesh into
 * triangles and measure them by area and by sample points, so they do not depend on how the shape
 * is cut up. The canvas tests go the whole way instead: they step the scene, render it into a
 * recording backend and look at the calls that result.
 */
#include "engine/ui/Image.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/UiMesh.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

struct Triangle {
    Vector2 a, b, c;
};

// Flattens all runs into plain triangles. Indices count from the run's own first vertex, so
// firstVertex has to be added to each; with firstVertex 4, index 2 means vertex 6. The loop
// condition drops an incomplete group of fewer than three indices at the end of a run.
std::vector<Triangle> Triangles(const UiMesh& mesh) {
    std::vector<Triangle> out;
    for (const UiMesh::Run& run : mesh.runs())
        for (std::size_t i = run.firstIndex; i + 3 <= run.firstIndex + run.indexCount; i += 3) {
            const auto& v = mesh.vertices();
            out.push_back({v[run.firstVertex + mesh.indices()[i]].position,
                           v[run.firstVertex + mesh.indices()[i + 1]].position,
                           v[run.firstVertex + mesh.indices()[i + 2]].position});
        }
    return out;
}

// Twice the signed area of the triangle o, a, b: positive if b lies to the left of the line from o
// to a (with y up), negative to the right, zero on the line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Takes absolute values, so the winding of a triangle does not matter. Overlapping triangles are
// counted twice, which means a fill that covers a spot more than once shows up as too large an
// area.
float Area(const std::vector<Triangle>& triangles) {
    float area = 0.0f;
    for (const Triangle& t : triangles)
        area += std::fabs(Cross(t.a, t.b, t.c)) / 2.0f;
    return area;
}

// A point is inside a triangle if it lies on the same side of all three edges. Either side will
// do, so both windings work, and a zero counts for neither side, which makes points on an edge
// covered.
bool Covers(const std::vector<Triangle>& triangles, Vector2 p) {
    for (const Triangle& t : triangles) {
        const float d1 = Cross(t.a, t.b, p), d2 = Cross(t.b, t.c, p), d3 = Cross(t.c, t.a, p);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive))
            return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    FillMethod method;
    // What the number means depends on the method. In the cases below 0 is the left side for
    // Horizontal but the bottom for Radial360, where 2 is the top.
    int origin;
    bool clockwise;
    float amount;
    float area;  // of a 100 x 100 rectangle
    Vector2 inside;
    Vector2 outside;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const FillCase& c, std::ostream* os) {
    *os << c.name;
}

class FillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillTest, ShowsThePartOfTheRectangleTheFillAmountAsksFor) {
    const FillCase& c = GetParam();
    UiTestScene ui;
    Image& image = ui.Add<Image>("Gauge", Vector2::zero, Vector2(100.0f, 100.0f));
    image.SetType(ImageType::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    UiMesh mesh;
    UiDrawContext context;
    // The rectangle starts at (0, 0) instead of being centred, so that positions can be compared
    // with the sample points and texture coordinates without an offset.
    context.rect = Rect(0.0f, 0.0f, 100.0f, 100.0f);
    image.PopulateMesh(mesh, context);
    const std::vector<Triangle> triangles = Triangles(mesh);
    EXPECT_NEAR(Area(triangles), c.area, 0.5f);
    // An empty fill has no covered spot to sample, so the "empty" case leaves both of its points
    // unset.
    if (c.area > 0.0f) {
        EXPECT_TRUE(Covers(triangles, c.inside));
        EXPECT_FALSE(Covers(triangles, c.outside));
    }
    // Texture coordinates follow the positions.
    for (const UiMesh::Vertex& v : mesh.vertices()) {
        // A partial fill must crop the texture, not squeeze it: where the 0.3 fill from the left
        // is cut at x = 30, u has to be 0.3 and not 1.
        EXPECT_NEAR(v.uv.x, v.position.x / 100.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 100.0f, 1e-5f);
    }
}

// Two cases worked through. A quarter turn clockwise from the bottom sweeps the lower left
// quadrant, 50 x 50 = 2500, so (20, 20) is covered and (80, 20) is not. At 0.875 the last 45
// degrees are missing: the triangle (50, 50), (50, 0), (100, 0) with area 1250, which leaves 8750
// and contains the uncovered point (60, 10).
INSTANTIATE_TEST_SUITE_P(
    Cases, FillTest,
    ::testing::Values(
        FillCase{"fromLeft", FillMethod::Horizontal, 0, true, 0.3f, 3000, {10, 50}, {50, 50}},
        FillCase{"fromRight", FillMethod::Horizontal, 1, true, 0.3f, 3000, {90, 50}, {10, 50}},
        FillCase{"fromTop", FillMethod::Vertical, 1, true, 0.5f, 5000, {50, 90}, {50, 10}},
        FillCase{"dialFromBottomClockwise", FillMethod::Radial360, 0, true, 0.25f, 2500, {20, 20}, {80, 20}},
        FillCase{
            "dialFromTopCounterClockwise", FillMethod::Radial360, 2, false, 0.5f, 5000, {20, 50}, {80, 50}},
        FillCase{"dialAlmostFull", FillMethod::Radial360, 0, true, 0.875f, 8750, {80, 80}, {60, 10}},
        FillCase{"cornerSweep", FillMethod::Radial90, 0, true, 0.5f, 5000, {20, 80}, {80, 20}},
        FillCase{"edgeSweep", FillMethod::Radial180, 0, true, 0.5f, 5000, {20, 20}, {80, 20}},
        FillCase{"full", FillMethod::Radial360, 0, true, 1.0f, 10000, {1, 1}, {101, 50}},
        FillCase{"empty", FillMethod::Radial360, 0, true, 0.0f, 0, {}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ImageTest, FillAmountsAreClamped) {
    UiTestScene ui;
    Image& image = ui.Add<Image>("Bar", Vector2::zero, Vector2(100.0f, 10.0f));
    // Values outside 0 to 1 are limited when they are set, so the getter returns the clamped
    // amount.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.fillAmount(), 0.0f);
}

TEST(ImageTest, PreserveAspectFitsTheSpriteInsideTheRectangle) {
    UiTestScene ui;
    Image& image = ui.Add<Image>("Portrait", Vector2::zero, Vector2(200.0f, 100.0f));
    // A square sprite in a 200 x 100 rectangle is limited by the height. It becomes 100 x 100 and
    // stays centred, so x runs from -50 to 50 and the full height is used.
    image.SetSprite(Sprite::Create(std::make_shared<Texture2D>(50, 50)));
    image.SetPreserveAspect(true);
    UiMesh mesh;
    UiDrawContext context;
    context.rect = Rect(-100.0f, -50.0f, 200.0f, 100.0f);
    image.PopulateMesh(mesh, context);
    ASSERT_EQ(mesh.vertices().size(), 4u);
    // Vertices 0 and 2 are opposite corners of the quad, lower left and upper right, so they are
    // enough to fix its extent.
    EXPECT_FLOAT_EQ(mesh.vertices()[0].position.x, -50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices()[2].position.x, 50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices()[2].position.y, 50.0f);
}

// What the canvas hands the renderer, seen through the null backend.
class CanvasDrawTest : public ::testing::Test {
protected:
    // Steps the scene so that changes made by the test take effect, renders it, and returns the
    // dynamic draws in the order they were issued. It can be called again after a change to look
    // at the next frame.
    std::vector<NullRenderBackend::Call> Draws() {
        ui.Step();
        ui.scene.Render(backend);
        std::vector<NullRenderBackend::Call> out;
        for (const auto& call : backend.calls())
            if (call.kind == NullRenderBackend::CallKind::Dynamic)
                out.push_back(call);
        return out;
    }

    UiTestScene ui;
    NullRenderBackend backend;
};

TEST_F(CanvasDrawTest, GeometryWithOneTextureSharesADraw) {
    ui.Add<Image>("A", Vector2(-100.0f, 0.0f), Vector2(50.0f, 50.0f)).SetColor(Color::red);
    Image& b = ui.Add<Image>("B", Vector2(0.0f, 0.0f), Vector2(50.0f, 50.0f));
    ui.Add<Image>("C", Vector2(100.0f, 0.0f), Vector2(50.0f, 50.0f));
    const auto one = Draws();
    ASSERT_EQ(one.size(), 1u);
    // The count is in vertices: three quads of four each. The first colour is that of A, the
    // earliest sibling.
    EXPECT_EQ(one[0].count, 12u);
    EXPECT_EQ(one[0].firstColor, Color::red);
    EXPECT_EQ(one[0].shader, "Sprites/Default");

    // Another texture between them, overlapping neither: the plain ones still share a draw.
    b.SetSprite(Sprite::Create(std::make_shared<Texture2D>(8, 8)));
    // B now has a draw of its own. A and C can still be merged across it, because moving C ahead
    // of B changes nothing on screen where they do not overlap.
    EXPECT_EQ(Draws().size(), 2u);
}

TEST_F(CanvasDrawTest, OverlappingGeometryKeepsItsDrawingOrderAcrossTextures) {
    ui.Add<Image>("Back", Vector2::zero, Vector2(100.0f, 100.0f)).SetColor(Color::red);
    Image& icon = ui.Add<Image>("Icon", Vector2::zero, Vector2(50.0f, 50.0f));
    icon.SetSprite(Sprite::Create(std::make_shared<Texture2D>(8, 8)));
    icon.SetColor(Color::green);
    // Badge covers 10 to 30 on both axes and Icon reaches to 25, so they overlap. Merged into
    // Back's draw, Badge would end up beneath Icon, which is why it needs a third draw despite
    // sharing Back's texture.
    ui.Add<Image>("Badge", Vector2(20.0f, 20.0f), Vector2(20.0f, 20.0f)).SetColor(Color::blue);
    ui.Add<Image>("Apart", Vector2(300.0f, 0.0f), Vector2(20.0f, 20.0f)).SetColor(Color::yellow);
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 3u);
    // The apart one joins the first plain draw; the badge over the icon must come after it.
    EXPECT_EQ(draws[0].firstColor, Color::red);
    // Eight vertices are the quads of Back and Apart.
    EXPECT_EQ(draws[0].count, 8u);
    EXPECT_EQ(draws[1].firstColor, Color::green);
    EXPECT_EQ(draws[2].firstColor, Color::blue);
}

TEST_F(CanvasDrawTest, WidgetsMaskedAwayAreNotDrawn) {
    GameObject& view = ui.Widget("View", Vector2::zero, Vector2(100.0f, 100.0f));
    view.AddComponent<RectMask2D>();
    ui.Add<Image>("Inside", Vector2::zero, Vector2(50.0f, 50.0f), &view.transform());
    // Covers y from 275 to 325, entirely outside the view's -50 to 50, so its quad is left out and
    // the four vertices counted below belong to Inside.
    ui.Add<Image>("Outside", Vector2(0.0f, 300.0f), Vector2(50.0f, 50.0f), &view.transform());
    const auto draws = Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].count, 4u);
}

TEST_F(CanvasDrawTest, NoCanvasMeansNoOverlayPass) {
    // Turns off the canvas's object but keeps the scene, so the render below runs as usual and
    // must simply contain no overlay call.
    ui.canvas->gameObject().SetActive(false);
    ui.Step();
    ui.scene.Render(backend);
    for (const auto& call : backend.calls())
        EXPECT_NE(call.kind, NullRenderBackend::CallKind::Overlay);
}

}  // namespace
}  // namespace engine
