/*
 * Paints a hue strip and a saturation square pixel by pixel, and turns clicks on them into a
 * colour. Start builds both pictures; a click on the strip sets currentHue, redraws the square and
 * recolours Paint, while a click on the square sets clickPoint and recolours Paint. Both routes
 * end in UpdateColor, which works from currentHue and clickPoint, so these two fields hold the
 * whole selection.
 */
#include "framework/widgets/ColorPick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/widgets/ColorPickClick.hpp"

namespace GameLib::UI {

using engine::Color;
using engine::Vector2;

const std::array<Color, 6> ColorPick::colors{Color(1.0f, 0.0f, 0.0f), Color(0.0f, 0.0f, 1.0f),
                                             Color(0.0f, 0.0f, 1.0f), Color(0.0f, 1.0f, 0.0f),
                                             Color(0.0f, 1.0f, 0.0f), Color(1.0f, 0.0f, 0.0f)};

// Splits the strip into six equal parts; the channel named in hues ramps up in even parts and down
// in odd ones, which makes neighbouring parts meet in the same colour. For y 0.25, v / c is 1.5,
// so b is 1 and t is 0.5: blue with red at 0.5.
Color ColorPick::GetHue(float y) {
    const float v = std::max(0.0f, std::min(0.99f, y));
    const int b = std::clamp(static_cast<int>(std::floor(v / c)), 0, 5);
    const float t = (v - c * static_cast<float>(b)) / c;
    Color result = colors[static_cast<std::size_t>(b)];
    const float value = b % 2 == 0 ? t : 1.0f - t;
    switch (hues[static_cast<std::size_t>(b)]) {
        case 0:
            result.r = value;
            break;
        case 1:
            result.g = value;
            break;
        default:
            result.b = value;
            break;
    }
    return result;
}

Color ColorPick::GetSaturation(Color color, float x, float y) {
    Color result(1.0f, 1.0f, 1.0f, 1.0f);
    // A channel already at 1 stays there; the others move towards 1 as x falls. A channel of 0 at
    // x 0.25 becomes 0.75, and y 0.5 then halves it to 0.375.
    if (color.r != 1.0f)
        result.r = color.r + (1.0f - x) * (1.0f - color.r);
    if (color.g != 1.0f)
        result.g = color.g + (1.0f - x) * (1.0f - color.g);
    if (color.b != 1.0f)
        result.b = color.b + (1.0f - x) * (1.0f - color.b);
    const float keep = 1.0f - y;
    result = Color(result.r * keep, result.g * keep, result.b * keep, result.a * keep);
    result.a = 1.0f;
    return result;
}

void ColorPick::Start() {
    UpdateStauration();
    UpdateHue();
}

Vector2 ColorPick::SizeOf(const engine::Ref<engine::Image>& image) {
    if (!image)
        return Vector2::zero;
    const engine::RectTransform* rect = image->gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->rect().size() : Vector2::zero;
}

void ColorPick::UpdateStauration() {
    // The old picture goes with its sprite once Saturation shows the new one.
    const int width = std::max(1, static_cast<int>(std::floor(sWidth)));
    const int height = std::max(1, static_cast<int>(std::floor(sHeight)));
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    const Color hue(currentHue);
    // Row 0 gets y 1 and so is black, and brightness grows with the row number; UpdateColor
    // likewise gives y 1 at the lower edge.
    for (int r = 0; r < height; ++r)
        for (int i = 0; i < width; ++i)
            texture->SetPixel(i, r,
                              GetSaturation(hue, static_cast<float>(i) / sWidth,
                                            (sHeight - static_cast<float>(r)) / sHeight));
    texture->Apply();
    Saturation_Sprite = engine::Sprite::Create(texture, {}, Vector2(0.0f, 0.0f));
    if (Saturation)
        Saturation->SetSprite(Saturation_Sprite);
}

void ColorPick::UpdateHue() {
    constexpr int kSize = 50;
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int r = 0; r < kSize; ++r) {
        const Color color = GetHue(static_cast<float>(kSize - r) / static_cast<float>(kSize));
        for (int i = 0; i < kSize; ++i)
            texture->SetPixel(i, r, color);
    }
    texture->Apply();
    Hue_Sprite = engine::Sprite::Create(texture);
    if (Hue)
        Hue->SetSprite(Hue_Sprite);
}

void ColorPick::OnStaurationClick(const ColorPickClick& sender) {
    const Vector2 size = SizeOf(Saturation);
    const engine::Vector3 p = sender.ClickPoint();
    // The bounds run half a size either way from zero, so the rectangle's pivot has to be at its
    // centre for the point to match the picture.
    clickPoint = Vector2(std::clamp(p.x, -size.x / 2.0f, size.x / 2.0f),
                         std::clamp(p.y, -size.y / 2.0f, size.y / 2.0f));
    if (Point_Stauration)
        Point_Stauration->SetAnchoredPosition(clickPoint);
    UpdateColor();
}

void ColorPick::UpdateColor() {
    const Vector2 size = SizeOf(Saturation);
    // A square of no size reads as its top-left corner rather than dividing by zero.
    const float x = size.x > 0.0f ? (clickPoint.x + size.x / 2.0f) / size.x : 0.0f;
    const float y = size.y > 0.0f ? 1.0f - (clickPoint.y + size.y / 2.0f) / size.y : 0.0f;
    if (Paint)
        Paint->SetColor(GetSaturation(Color(currentHue), x, y));
}

void ColorPick::OnHueClick(const ColorPickClick& sender) {
    const float height = SizeOf(Hue).y;
    const float a = height / 2.0f;
    const float y = std::clamp(sender.ClickPoint().y, -a, a);
    if (Point_Hue)
        Point_Hue->SetAnchoredPosition(Vector2(0.0f, y));
    // In a strip 200 high, y 50 gives 1 - 150 / 200 = 0.25. currentHue is stored before the two
    // updates because both read it.
    currentHue = GetHue(height > 0.0f ? 1.0f - (a + y) / height : 0.0f).ToColor32();
    UpdateStauration();
    UpdateColor();
}

}  // namespace GameLib::UI
