/*
 * Draws text through the OpenGL backend into an offscreen frame and judges it by the pixels read
 * back. The fixture owns the context, backend, scene and world; a test either lays text out and
 * draws it in an overlay pass, or puts a text mesh in front of a camera. Draw then steps the
 * world, renders and returns the frame, which is saved as a PNG and scanned for bright or coloured
 * pixels. An overlay pass runs inside Draw, so the layouts it reads must be ready before that call
 * and outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/TextDraw.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/text/TextMesh.hpp"
#include "tests/engine/text/TextTestSupport.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;
// The brightest channel is 0.2, about 51 of 255, which stays well under the ink threshold of 110,
// so a bare panel counts as empty.
const Color kPanel{0.15f, 0.15f, 0.2f, 1.0f};

struct Frame : wx_test::Frame {
    // A glyph pixel: clearly brighter than the panel or the black around it.
    bool Ink(int x, int y) const {
        const Color32 c = At(x, y);
        // The largest channel decides, not the average, so coloured text counts too: pure red
        // (255, 0, 0) averages only 85 but passes with 255.
        return std::max({c.r, c.g, c.b}) > 110;
    }
};

// The columns and rows of `rect` that hold ink.
struct Ink {
    // The limits start inverted so that the first ink pixel sets both. With no ink, xMin stays
    // huge and xMax stays -1, which makes the checks for ink near the left or the right edge fail
    // instead of passing by accident.
    int pixels = 0;
    int xMin = 1 << 30;
    int xMax = -1;
};

Ink InkIn(const Frame& frame, const Rect& rect) {
    Ink ink;
    // The far edges are excluded: a rectangle from y 300 with height 80 covers rows 300 to 379.
    for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
        for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
            if (!frame.Ink(x, y))
                continue;
            ++ink.pixels;
            ink.xMin = std::min(ink.xMin, x);
            ink.xMax = std::max(ink.xMax, x);
        }
    }
    return ink;
}

struct Panel {
    const char* name;
    TextLanguage language;
    const char* text;
    Rect rect;
    // Empty in the table below, and filled before the overlay pass reads it.
    TextLayout layout;
};

class OffscreenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.ok()) << gl_.error();
        // The backend makes GL calls, so the context above must be up first.
        backend_ = GlRenderBackend::Create();
        ASSERT_NE(backend_, nullptr);
        // The pixels are read after Render has returned, so the finished frame has to be kept
        // until then.
        backend_->SetPreserveFrames(true);
        scene_.SetScreenSize(kWidth, kHeight);
    }

    // The world step comes before the render so that objects created by the test have been through
    // one update when they are drawn.
    Frame Draw() {
        world_.Frame(1.0f / 30.0f);
        scene_.Render(*backend_);
        return {wx_test::ReadFrame(*backend_)};
    }

    static void Save(const Frame& frame, const std::string& name) {
        const std::string path = std::string(WX_TEST_OUTPUT_DIR) + "/" + name;
        // A failed write is reported but does not stop the test, so the pixel checks still run.
        EXPECT_TRUE(SaveRgbaPng(path, frame.width, frame.height, frame.rgba)) << path;
    }

    // The order of these members matters. They are destroyed from the last to the first, so the
    // backend goes while its context still exists, and clock_ is built before world_ and outlives
    // it.
    OffscreenGl gl_{kWidth, kHeight};
    std::unique_ptr<GlRenderBackend> backend_;
    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

// The four panels are stacked with 10-pixel gaps between them (30 to 110, 120 to 200 and so on),
// so a glyph that leaves its own panel shows up as ink in a gap. No horizontal alignment is set:
// the same default has to put English on the left and Arabic on the right.
TEST_F(OffscreenTextTest, FourScriptsDrawInsideTheirRectanglesAndArabicIsRightAligned) {
    std::vector<Panel> panels = {
        {"English",
         TextLanguage::English,
         "Build a <color=red>fire</color> tower to burn the monsters.",
         Rect(20, 300, 600, 80),
         {}},
        {"Chinese", TextLanguage::Chinese, "建造一座火塔，烧毁所有怪物。", Rect(20, 210, 600, 80), {}},
        {"Thai", TextLanguage::Thai, "สร้างหอคอยไฟเพื่อเผามอนสเตอร์", Rect(20, 120, 600, 80), {}},
        {"Arabic", TextLanguage::Arabic, "ابنِ برج النار لحرق الوحوش", Rect(20, 30, 600, 80), {}},
    };
    for (Panel& panel : panels) {
        TextStyle style = StyleFor(panel.language, 28.0f);
        style.vertical = VerticalAlignment::Middle;
        // Only the size goes into the layout. Its glyphs are relative to the rectangle, and the
        // position is added when they are drawn.
        panel.layout = SharedTextEngine().Layout(panel.text, style, panel.rect.size());
        ASSERT_FALSE(panel.layout.glyphs.empty()) << panel.name;
    }
    // The pass captures panels by reference, so it may run only while this test's body is active.
    scene_.AddOverlayPass([&](RenderBackend& backend, int, int) {
        DynamicGeometry geometry;
        for (const Panel& panel : panels) {
            // Drawing text switches the geometry to a glyph page, so each panel has to select the
            // plain white texture again for its background.
            geometry.Use(backend, Shader::Sprites(), Texture2D::white());
            const Rect& r = panel.rect;
            const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0.0f},
                                        {r.xMax(), r.yMin(), 0.0f},
                                        {r.xMax(), r.yMax(), 0.0f},
                                        {r.xMin(), r.yMax(), 0.0f}};
            geometry.AddQuad(corners, Rect(0.0f, 0.0f, 1.0f, 1.0f), kPanel);
            DrawTextLayout(geometry, backend, panel.layout, r.position());
        }
        // Quads are collected until the texture changes or Flush is called; without this the last
        // ones would not reach the backend.
        geometry.Flush(backend);
    });
    const Frame frame = Draw();
    Save(frame, "text_four_scripts.png");
    ASSERT_EQ(frame.width, kWidth);

    for (const Panel& panel : panels) {
        const Ink ink = InkIn(frame, panel.rect);
        EXPECT_GT(ink.pixels, 400) << panel.name << " drew no glyphs in its rectangle";
    }
    // Nothing outside the rectangles: every glyph stayed inside its own.
    int stray = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // A pixel belongs to the rectangle that holds its centre: with a right edge at 620,
            // column 619 is tested at 619.5 and is inside, while column 620 is outside.
            const bool inside = std::any_of(panels.begin(), panels.end(), [&](const Panel& p) {
                return p.rect.Contains(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            });
            stray += !inside && frame.Ink(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(stray, 0);

    // Left-to-right text starts at the left edge; the Arabic line ends at the right one.
    const Ink english = InkIn(frame, panels[0].rect);
    // Four pixels allow for the blank space a font leaves beside its first letter.
    EXPECT_LE(english.xMin, 20 + 4);
    EXPECT_GT(english.xMax, 20 + 300);
    const Ink arabic = InkIn(frame, panels[3].rect);
    // The right edge is at 20 + 600 = 620.
    EXPECT_GE(arabic.xMax, 620 - 5);
    EXPECT_GT(arabic.xMin, 20 + 150) << "the Arabic line is not right-aligned";
    // The marked-up word is red.
    int red = 0;
    for (int y = 300; y < 380; ++y) {
        for (int x = 20; x < 620; ++x) {
            const Color32 c = frame.At(x, y);
            // White letters fail on green and blue, and the dark panel fails on red, so this
            // counts the marked-up word alone.
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(red, 40);
}

// Most of these texts are too long for their rectangles. A line or letter that should have been
// cut would be drawn outside and be counted as stray ink.
TEST_F(OffscreenTextTest, WrappedAndTruncatedTextStaysInsideItsRectangles) {
    struct Case {
        TextLanguage language;
        const char* text;
        HorizontalAlignment alignment;
        bool wrap;
        TextOverflow overflow;
        Rect rect;
    };
    const Case cases[] = {
        {TextLanguage::English,
         "A long sentence that wraps over several lines and is cut with an ellipsis at the end.",
         HorizontalAlignment::Left, true, TextOverflow::Ellipsis, Rect(10, 290, 300, 100)},
        {TextLanguage::Chinese, "第十二波怪物即将到来，请在道路两旁建造更多的防御塔。",
         HorizontalAlignment::Center, true, TextOverflow::Truncate, Rect(330, 290, 300, 100)},
        {TextLanguage::Thai, "สร้างหอคอยไฟเพื่อเผามอนสเตอร์ทั้งหมดก่อนที่พวกมันจะมาถึงปราสาท", HorizontalAlignment::Left,
         true, TextOverflow::Truncate, Rect(10, 170, 300, 90)},
        {TextLanguage::Arabic, "ابنِ برج النار لحرق الوحوش قبل أن تصل إلى القلعة", HorizontalAlignment::Left,
         false, TextOverflow::Ellipsis, Rect(330, 150, 300, 120)},
        {TextLanguage::English, "Mixed: مرحبا and 你好 and สวัสดี, <color=#40C0FF>coloured</color>.",
         HorizontalAlignment::Right, true, TextOverflow::Truncate, Rect(10, 10, 620, 120)},
    };
    // Entry i belongs to cases[i]; the overlay pass and the final loop both pair them by index.
    std::vector<TextLayout> layouts;
    for (const Case& c : cases) {
        TextStyle style = StyleFor(c.language, 24.0f);
        style.horizontal = c.alignment;
        style.wrap = c.wrap;
        style.overflow = c.overflow;
        layouts.push_back(SharedTextEngine().Layout(c.text, style, c.rect.size()));
    }
    scene_.AddOverlayPass([&](RenderBackend& backend, int, int) {
        DynamicGeometry geometry;
        for (std::size_t i = 0; i < layouts.size(); ++i) {
            geometry.Use(backend, Shader::Sprites(), Texture2D::white());
            const Rect& r = cases[i].rect;
            const Vector3 corners[4] = {{r.xMin(), r.yMin(), 0.0f},
                                        {r.xMax(), r.yMin(), 0.0f},
                                        {r.xMax(), r.yMax(), 0.0f},
                                        {r.xMin(), r.yMax(), 0.0f}};
            geometry.AddQuad(corners, Rect(0.0f, 0.0f, 1.0f, 1.0f), kPanel);
            DrawTextLayout(geometry, backend, layouts[i], r.position());
        }
        geometry.Flush(backend);
    });
    const Frame frame = Draw();
    Save(frame, "text_wrapping_and_truncation.png");
    int stray = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const bool inside = std::any_of(std::begin(cases), std::end(cases), [&](const Case& c) {
                return c.rect.Contains(Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
            });
            stray += !inside && frame.Ink(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(stray, 0);
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        EXPECT_GT(InkIn(frame, cases[i].rect).pixels, 400) << i;
        // Cases 0 to 3 have to report that something was cut. Case 4, the mixed line, may fit
        // whole in its 620 by 120 rectangle, so it is judged by its pixels alone.
        EXPECT_TRUE(layouts[i].truncated || i == 4) << i;
    }
}

TEST_F(OffscreenTextTest, ATextMeshShowsItsTextWhereTheCameraSeesTheObject) {
    GameObject& eye = world_.CreateGameObject("Main Camera");
    eye.tag = std::string(Camera::kMainCameraTag);
    // The label sits at z 0, ten units in front of the camera. The black background keeps the rest
    // of the frame free of ink.
    eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetBackgroundColor(Color::black);

    GameObject& label = world_.CreateGameObject("label");
    label.transform().SetPosition({0.0f, 1.0f, 0.0f});
    TextMesh& mesh = label.AddComponent<TextMesh>();
    TextStyle style = StyleFor(TextLanguage::Chinese, 48.0f);
    style.color = Color::yellow;
    mesh.SetStyle(style);
    mesh.SetText("波次 3");
    // At this scale the 48-pixel font size is 48 * 0.02 = 0.96 world units.
    mesh.SetWorldUnitsPerPixel(0.02f);

    const Frame frame = Draw();
    Save(frame, "text_mesh.png");
    const Vector3 center = camera.WorldToScreenPoint(label.transform().position());
    const Vector2 size = mesh.worldSize();
    // The label's rectangle on screen (the camera looks straight at it).
    const Vector3 corner =
        camera.WorldToScreenPoint(label.transform().position() + Vector3(size.x * 0.5f, size.y * 0.5f, 0.0f));
    // The mesh is centred on its object, so projecting the point half its size up and to the right
    // gives the top right corner; the distance from the centre is half the size on screen.
    const float halfWidth = corner.x - center.x;
    const float halfHeight = corner.y - center.y;
    // Guards the scan below: a label projected to almost nothing would leave no area in which to
    // look for ink.
    ASSERT_GT(halfWidth, 20.0f);
    const Ink inside =
        InkIn(frame, Rect(center.x - halfWidth, center.y - halfHeight, 2 * halfWidth, 2 * halfHeight));
    EXPECT_GT(inside.pixels, 200);
    int yellow = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Color32 c = frame.At(x, y);
            // Blue must be low as well, or white pixels would pass for yellow.
            yellow += c.r > 200 && c.g > 180 && c.b < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 100);
    // The strip from the bottom of the frame to two pixels below the label must be empty; the
    // margin absorbs soft glyph edges and rounding.
    EXPECT_EQ(InkIn(frame, Rect(0, 0, static_cast<float>(kWidth), center.y - halfHeight - 2)).pixels, 0);
}

}  // namespace
}  // namespace engine
