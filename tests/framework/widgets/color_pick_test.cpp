/*
 * Checks the colour picker at two levels: first its two colour formulas as plain functions, then a
 * whole picker driven by simulated mouse input. In the fixture a press travels from the scene
 * through a click component's event into the picker, which stores the point, moves a marker and
 * repaints. The expected paint colours follow from the same formulas, so a change to a formula can
 * fail tests at both levels.
 */
#include "framework/widgets/ColorPick.hpp"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.hpp"
#include "framework/widgets/ColorPickClick.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace GameLib::UI {
namespace {

using engine::Color;
using engine::Vector2;

// Uses EXPECT for each channel, so one wrong channel does not hide the others. Callers that read
// colours back from a texture pass 1/255, one step of an 8-bit channel.
void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Six times the position gives the sixth and the place within it: 0.25 becomes 1.5, half way from
// magenta to blue. The end, taken as 0.99, becomes 5.94, so green has fallen to 1 - 0.94 = 0.06.
TEST(ColorPickValuesTest, HueRunsRoundTheStripBySixths) {
    struct Case {
        float y;
        Color expected;
    };
    const Case cases[] = {
        {0.0f, Color(1.0f, 0.0f, 0.0f)},
        {-2.0f, Color(1.0f, 0.0f, 0.0f)},         // below the strip: its start
        {1.0f / 12.0f, Color(1.0f, 0.0f, 0.5f)},  // half way to magenta
        {0.25f, Color(0.5f, 0.0f, 1.0f)},         // second sixth, t = 0.5
        {0.5f, Color(0.0f, 1.0f, 1.0f)},          // cyan
        {2.0f / 3.0f, Color(0.0f, 1.0f, 0.0f)},   // green
        {1.0f, Color(1.0f, 0.06f, 0.0f)},         // taken as 0.99
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        ExpectColor(ColorPick::GetHue(c.y), c.expected, 1e-3f);
    }
}

// The second argument blends from white at 0 to the hue at 1, and the third darkens from nothing
// at 0 to black at 1. Red at (1, 0.5) is therefore halved to (0.5, 0, 0).
TEST(ColorPickValuesTest, SaturationGoesFromWhiteToTheHueAndDownToBlack) {
    const Color red(1.0f, 0.0f, 0.0f);
    ExpectColor(ColorPick::GetSaturation(red, 1.0f, 0.0f), red);
    ExpectColor(ColorPick::GetSaturation(red, 0.0f, 0.0f), Color::white);
    ExpectColor(ColorPick::GetSaturation(red, 0.5f, 0.0f), Color(1.0f, 0.5f, 0.5f));
    ExpectColor(ColorPick::GetSaturation(red, 1.0f, 0.5f), Color(0.5f, 0.0f, 0.0f));
    // At full depth the hue no longer matters, and neither does its alpha: the last case has alpha
    // 0.2 but must still give opaque black.
    for (const Color& any : {red, Color(0.2f, 0.7f, 1.0f), Color(0.3f, 0.3f, 0.3f, 0.2f)})
        ExpectColor(ColorPick::GetSaturation(any, 0.3f, 1.0f), Color(0.0f, 0.0f, 0.0f, 1.0f));
}

// A picker with a 200 x 200 square left of centre and a 20 x 200 strip right of it.
class ColorPickTest : public ::testing::Test {
protected:
    // Positions count from the scene's centre, so the square covers x -200 to 0 and y -100 to 100.
    // The markers are children of their pictures, which keeps their anchored positions in picture
    // coordinates. The step comes last, when the picker has its references and can build its
    // pictures.
    void SetUp() override {
        picker = &ui.Add<ColorPick>("Picker", Vector2::zero, Vector2(400.0f, 300.0f));
        engine::GameObject& square = ui.Widget("Square", Vector2(-100.0f, 0.0f), Vector2(200.0f, 200.0f));
        picker->Saturation = &square.AddComponent<engine::Image>();
        squareClick = &square.AddComponent<ColorPickClick>();
        engine::GameObject& strip = ui.Widget("Strip", Vector2(100.0f, 0.0f), Vector2(20.0f, 200.0f));
        picker->Hue = &strip.AddComponent<engine::Image>();
        stripClick = &strip.AddComponent<ColorPickClick>();
        picker->Paint = &ui.Add<engine::Image>("Paint", Vector2(0.0f, -200.0f), Vector2(40.0f, 40.0f));
        picker->Point_Stauration =
            ui.Widget("Marker", Vector2::zero, Vector2(4.0f, 4.0f), &square.transform())
                .GetComponent<engine::RectTransform>();
        picker->Point_Hue = ui.Widget("HueMarker", Vector2::zero, Vector2(4.0f, 4.0f), &strip.transform())
                                .GetComponent<engine::RectTransform>();
        squareClick->Click.AddListener([this] { picker->OnStaurationClick(*squareClick); });
        stripClick->Click.AddListener([this] { picker->OnHueClick(*stripClick); });
        ui.Step();
    }
    Color paint() const { return picker->Paint->color(); }

    engine::test::UiTestScene ui;
    ColorPick* picker = nullptr;
    ColorPickClick* squareClick = nullptr;
    ColorPickClick* stripClick = nullptr;
};

TEST_F(ColorPickTest, StartMakesTheSquareAndStripPictures) {
    ASSERT_NE(picker->Saturation_Sprite, nullptr);
    const engine::Texture2D& square = *picker->Saturation_Sprite->texture();
    EXPECT_EQ(square.width(), 200);
    EXPECT_EQ(square.height(), 200);
    EXPECT_EQ(picker->Saturation->sprite(), picker->Saturation_Sprite);
    ExpectColor(square.GetPixel(0, 0), Color(0.0f, 0.0f, 0.0f), 1.0f / 255.0f);  // bottom row: black
    // Pixel 199 of 200 stands for 199 / 200 = 0.995, so the last row and column stop just short of
    // the pure hue.
    const Color topRight = square.GetPixel(199, 199);                            // nearly the full hue
    EXPECT_NEAR(topRight.r, 0.995f, 1.0f / 255.0f);
    EXPECT_NEAR(topRight.g, 0.005f, 1.0f / 255.0f);
    ASSERT_NE(picker->Hue_Sprite, nullptr);
    const engine::Texture2D& strip = *picker->Hue_Sprite->texture();
    EXPECT_EQ(strip.width(), 50);
    ExpectColor(strip.GetPixel(10, 25), ColorPick::GetHue(0.5f), 1.0f / 255.0f);
}

TEST_F(ColorPickTest, ClicksOnTheSquarePickColoursAndAreClampedToIt) {
    // From the square's centre at (-100, 0) this is (99, 99), so x = (99 + 100) / 200 and depth =
    // (100 - 99) / 200. Red is 0.995, the others (1 - 0.995) * 0.995.
    ui.Press(Vector2(-1.0f, 99.0f));  // near the top-right corner: x 0.995, y 0.005
    EXPECT_EQ(picker->clickPoint, Vector2(99.0f, 99.0f));
    ExpectColor(paint(), Color(0.995f, 0.005f * 0.995f, 0.005f * 0.995f));
    ui.Release(Vector2(-1.0f, 99.0f));
    // Dragged beyond the top-left corner: clamped onto it, which is white.
    ui.DragMouse(Vector2(-150.0f, 50.0f), Vector2(-300.0f, 200.0f));
    EXPECT_EQ(picker->clickPoint, Vector2(-100.0f, 100.0f));
    EXPECT_EQ(picker->Point_Stauration->anchoredPosition(), Vector2(-100.0f, 100.0f));
    ExpectColor(paint(), Color::white);
    // And below the bottom edge: black.
    ui.DragMouse(Vector2(-100.0f, 0.0f), Vector2(-100.0f, -190.0f));
    EXPECT_FLOAT_EQ(picker->clickPoint.y, -100.0f);
    ExpectColor(paint(), Color(0.0f, 0.0f, 0.0f));
}

TEST_F(ColorPickTest, HueClickChangesTheHueTheSquareAndThePaint) {
    ui.Press(Vector2(-1.0f, 99.0f));
    ui.Release(Vector2(-1.0f, 99.0f));
    // The hue click has to replace the square's sprite and repaint from the point picked earlier,
    // without another click on the square.
    const auto oldSquare = picker->Saturation_Sprite;
    ui.Press(Vector2(100.0f, 0.0f));  // the strip's middle: cyan
    EXPECT_EQ(picker->currentHue, (engine::Color32{0, 255, 255, 255}));
    EXPECT_FLOAT_EQ(picker->Point_Hue->anchoredPosition().y, 0.0f);
    EXPECT_NE(picker->Saturation_Sprite, oldSquare);
    ExpectColor(paint(), Color(0.005f * 0.995f, 0.995f, 0.995f));  // the same point, now over cyan
}

}  // namespace
}  // namespace GameLib::UI
