#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

// The camp badge: the player's side of the day, yang or yin, with the other side's picture faded.
// It reads only the game controller's camp, when it starts, and may sit in any screen's layout.
class YinYangItem final : public engine::Behaviour {
public:
    static constexpr float kFadedAlpha = 0.3f;

    engine::Ref<engine::Image> yang;
    engine::Ref<engine::Image> yin;
    engine::Ref<engine::Text> showText;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("yang", &YinYangItem::yang)
            .Add("yin", &YinYangItem::yin)
            .Add("showText", &YinYangItem::showText);
    }

protected:
    void Start() override;
};
