#pragma once

#include <array>
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Color32.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace GameLib::UI {

class ColorPickClick;

// A colour picker: a hue strip and a saturation/brightness square whose pictures are made at
// run time. Paint shows the picked colour.
class ColorPick final : public engine::Behaviour {
public:
    ColorPick() = default;

    // The channel that varies in each sixth of the strip (0 red, 1 green, 2 blue).
    static constexpr std::array<int, 6> hues{2, 0, 1, 2, 0, 1};
    // The fixed colour of each sixth.
    static const std::array<engine::Color, 6> colors;
    static constexpr float c = 1.0f / 6.0f;

    engine::Ref<engine::Image> Saturation;
    engine::Ref<engine::Image> Hue;
    engine::Ref<engine::Image> Paint;
    engine::Ref<engine::RectTransform> Point_Stauration;
    engine::Ref<engine::RectTransform> Point_Hue;
    std::shared_ptr<engine::Sprite> Saturation_Sprite;
    std::shared_ptr<engine::Sprite> Hue_Sprite;
    engine::Color32 currentHue{255, 0, 0, 255};
    float sWidth = 200.0f;
    float sHeight = 200.0f;
    engine::Vector2 clickPoint;

    // The hue at `y` along the strip (0 at the top end, red, through magenta, blue, cyan, green,
    // yellow, back towards red); y is bounded to [0, 0.99].
    static engine::Color GetHue(float y);
    // x 0 gives white, 1 the pure colour; y 1 gives black. Alpha is 1.
    static engine::Color GetSaturation(engine::Color color, float x, float y);

    void OnStaurationClick(const ColorPickClick& sender);
    void OnHueClick(const ColorPickClick& sender);
    void UpdateColor();
    void UpdateStauration();
    void UpdateHue();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("Saturation", &ColorPick::Saturation)
            .Add("Hue", &ColorPick::Hue)
            .Add("Paint", &ColorPick::Paint)
            .Add("Point_Stauration", &ColorPick::Point_Stauration)
            .Add("Point_Hue", &ColorPick::Point_Hue)
            .Add("sWidth", &ColorPick::sWidth)
            .Add("sHeight", &ColorPick::sHeight);
    }

protected:
    void Start() override;

private:
    static engine::Vector2 SizeOf(const engine::Ref<engine::Image>& image);
};

}  // namespace GameLib::UI
