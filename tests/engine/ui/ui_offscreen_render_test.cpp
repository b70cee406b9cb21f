/*
 * Draws a small set of widgets with the GL backend and compares single pixels of the result with
 * the colours expected there. SetUp builds the widgets, Draw() steps the scene, renders it and
 * reads the picture into frame_, and At() looks a pixel up in that copy. A change to a widget
 * therefore shows in At() only after another Draw(). Positions are in canvas units from the
 * centre, and one unit is one pixel at this size.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "tests/engine/ui/UiTestScene.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// Half of these sizes is the reach of At(): x from -160 to 159 and y from -120 to 119.
constexpr int kWidth = 320;
constexpr int kHeight = 240;

const Color kBackground(0.1f, 0.1f, 0.3f, 1.0f);
const Color kTrack(0.5f, 0.5f, 0.5f, 1.0f);

using wx_test::ColorNear;

// A small screen drawn with the GL backend into an offscreen window: a background, a button, a
// slider at one half, a textured icon and a masked viewport whose content is larger than it.
class UiOffscreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The GL window comes first, since the backend made on the next line draws into it. A
        // failed ASSERT in SetUp also keeps the test body from running.
        ASSERT_TRUE(gl_.ok()) << gl_.error();
        backend_ = GlRenderBackend::Create();
        ASSERT_NE(backend_, nullptr);
        // ReadFrame and SaveScreenshot both read the picture after Render has returned.
        backend_->SetPreserveFrames(true);

        RectTransform& back = RequireRectTransform(ui_.world.CreateGameObject("Background", &ui_.root()));
        // Anchors at opposite corners and no size delta make it cover the whole canvas. It is
        // created first, so the other widgets are drawn over it.
        back.SetAnchors(Vector2::zero, Vector2::one);
        back.SetSizeDelta(Vector2::zero);
        back.gameObject().AddComponent<Image>().SetColor(kBackground);

        // Covers x from -130 to -30 and y from 15 to 65; the pixel checks sit just inside and just
        // outside these edges.
        Image& face = ui_.Add<Image>("Start", Vector2(-80.0f, 40.0f), Vector2(100.0f, 50.0f));
        face.SetColor(Color::red);
        button_ = &face.gameObject().AddComponent<Button>();
        button_->pressedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
        label_ = &ui_.Add<Text>("Label", Vector2(0.0f, 0.0f), Vector2(100.0f, 24.0f), &face.transform());
        label_->SetText("Start");
        label_->SetFontSize(18);
        label_->SetAlignment(TextAnchor::MiddleCenter);
        // Keeps the text out of pointer hits, so that a press on it goes to the button's face.
        label_->SetRaycastTarget(false);

        Image& track = ui_.Add<Image>("Volume", Vector2(0.0f, -60.0f), Vector2(200.0f, 20.0f));
        track.SetColor(kTrack);
        Slider& slider = track.gameObject().AddComponent<Slider>();
        // The fill gets an area of its own between it and the track, and the handle is built the
        // same way.
        RectTransform& fill = Stretched("Fill", Stretched("Fill Area", track.transform()).transform());
        fill.gameObject().AddComponent<Image>().SetColor(Color::green);
        RectTransform& handle = Stretched("Handle", Stretched("Handle Area", track.transform()).transform());
        // The size delta adds to the span of the anchors, which makes the handle 10 wide around
        // the slider's value.
        handle.SetSizeDelta(Vector2(10.0f, 0.0f));
        handle.gameObject().AddComponent<Image>().SetColor(Color::white);
        slider.SetFillRect(&fill);
        slider.SetHandleRect(&handle);
        // The track runs from x -100 to 100, so one half lies at 0: the fill covers -100 to 0 and
        // the handle is centred on 0.
        slider.SetValue(0.5f);

        auto texture = std::make_shared<Texture2D>(4, 4);
        texture->Fill(Color::cyan.ToColor32());
        texture->Apply();
        ui_.Add<Image>("Icon", Vector2(-130.0f, -60.0f), Vector2(30.0f, 30.0f))
            .SetSprite(Sprite::Create(texture));

        // The viewport covers x 40 to 120 and y 10 to 70. Its content would reach from -20 to 180
        // and from -60 to 140 without the mask.
        GameObject& viewport = ui_.Widget("Viewport", Vector2(80.0f, 40.0f), Vector2(80.0f, 60.0f));
        viewport.AddComponent<RectMask2D>();
        ui_.Add<Image>("Content", Vector2::zero, Vector2(200.0f, 200.0f), &viewport.transform())
            .SetColor(Color::yellow);
    }

    // Makes a child that fills its parent exactly; the caller may change the size delta
    // afterwards, as the handle does.
    RectTransform& Stretched(const char* name, Transform& parent) {
        RectTransform& rt = RequireRectTransform(ui_.world.CreateGameObject(name, &parent));
        rt.SetAnchors(Vector2::zero, Vector2::one);
        rt.SetSizeDelta(Vector2::zero);
        return rt;
    }

    void Draw() {
        ui_.Step();
        ui_.scene.Render(*backend_);
        frame_ = wx_test::ReadFrame(*backend_);
    }

    // A pixel given from the screen's centre.
    Color32 At(float x, float y) const {
        // For example, x -128 becomes column 32 and y 17 becomes row 137.
        const int px = kWidth / 2 + static_cast<int>(x);
        const int py = kHeight / 2 + static_cast<int>(y);
        return frame_.At(px, py);
    }

    // Declared first and so destroyed last: the GL window outlives the scene and the backend.
    OffscreenGl gl_{kWidth, kHeight};
    UiTestScene ui_{kWidth, kHeight};
    std::unique_ptr<GlRenderBackend> backend_;
    Button* button_ = nullptr;
    Text* label_ = nullptr;
    wx_test::Frame frame_;
};

TEST_F(UiOffscreenRenderTest, WidgetsShowTheirColoursInsideTheirScreenRectangles) {
    // Stands before Draw() so that errors logged while rendering are counted at the end.
    LogCapture log;
    Draw();
    ASSERT_EQ(frame_.width, kWidth);
    ASSERT_EQ(frame_.height, kHeight);
    // Kept in the build tree for a person to look at.
    EXPECT_TRUE(SaveScreenshot(*backend_, std::string(WX_TEST_OUTPUT_DIR) + "/ui_small_layout.png"));

    EXPECT_TRUE(ColorNear(At(-150.0f, 110.0f), kBackground)) << "background";
    EXPECT_TRUE(ColorNear(At(-128.0f, 17.0f), Color::red)) << "button's inner corner";
    EXPECT_TRUE(ColorNear(At(-132.0f, 40.0f), kBackground)) << "just left of the button";
    EXPECT_TRUE(ColorNear(At(-50.0f, -60.0f), Color::green)) << "slider fill (value 0.5)";
    EXPECT_TRUE(ColorNear(At(50.0f, -60.0f), kTrack)) << "slider track past the value";
    EXPECT_TRUE(ColorNear(At(0.0f, -60.0f), Color::white)) << "slider handle at the value";
    EXPECT_TRUE(ColorNear(At(-130.0f, -60.0f), Color::cyan)) << "textured icon";
    EXPECT_TRUE(ColorNear(At(80.0f, 40.0f), Color::yellow)) << "masked content inside its viewport";
    EXPECT_TRUE(ColorNear(At(80.0f, 75.0f), kBackground)) << "masked content above its viewport";
    EXPECT_TRUE(ColorNear(At(125.0f, 40.0f), kBackground)) << "masked content beside its viewport";
    // The label's glyphs are drawn over the button, in its middle band only.
    int ink = 0;
    // Scans the button's face. Its red has no green in it, so a pixel with strong green belongs to
    // a glyph. The label is 24 high around y 40, hence the limit of 13 with one pixel to spare.
    for (float x = -130.0f; x < -30.0f; x += 1.0f)
        for (float y = 16.0f; y < 64.0f; y += 1.0f)
            if (At(x, y).g > 200) {
                ++ink;
                EXPECT_LT(std::abs(y - 40.0f), 13.0f) << "ink outside the label at " << x << ", " << y;
            }
    EXPECT_GT(ink, 30);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(UiOffscreenRenderTest, APressedButtonDrawsItsPressedLook) {
    // The pixel read below is at the button's centre, where a glyph could cover the face.
    label_->gameObject().SetActive(false);
    ui_.Press(Vector2(-80.0f, 40.0f));
    Draw();
    // The tint multiplies the face's colour: red (1, 0, 0) times 0.5 gives (0.5, 0, 0).
    EXPECT_TRUE(ColorNear(At(-80.0f, 40.0f), Color(0.5f, 0.0f, 0.0f, 1.0f)));
    ui_.Release(Vector2(-80.0f, 40.0f));
    button_->SetInteractable(false);
    Draw();
    // The disabled tint is half transparent: the background shows through.
    const Color expected = Color::Lerp(kBackground, Color(0.78f, 0.0f, 0.0f, 1.0f), 0.5f);
    // Half of the background and half of the tinted red give about (0.44, 0.05, 0.15).
    EXPECT_TRUE(ColorNear(At(-80.0f, 40.0f), expected, 4));
}

}  // namespace
}  // namespace engine
