/*
 * Fades one of two pictures and writes the other side's label, chosen once by whether the
 * controller's camp is zero.
 */
#include "screens/battle/YinYangItem.hpp"

#include <string>

#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"

using GameLogic::Control::GameControl;

namespace {

// Only the alpha is replaced, so the layout's tint stays; an unset picture is skipped.
void Fade(const engine::Ref<engine::Image>& picture) {
    if (engine::Image* shown = picture.Get()) {
        engine::Color color = shown->color();
        color.a = YinYangItem::kFadedAlpha;
        shown->SetColor(color);
    }
}

}  // namespace

void YinYangItem::Start() {
    std::string label;
    if (GameControl::GameCamp != 0) {
        Fade(yin);
        label = GameControl::getLang(LanguageKey::yang);
    } else {
        Fade(yang);
        label = "<color='#000000'>" + GameControl::getLang(LanguageKey::yin) + "</color>";
    }
    if (engine::Text* shown = showText.Get())
        shown->SetText(std::move(label));
}
