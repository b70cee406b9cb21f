/*
 * Passes a tip's text on to its label, if it has one.
 */
#include "screens/TooltipItem.hpp"

void TooltipItem::setText(const std::string& text) {
    if (engine::Text* text_label = label.Get())
        text_label->SetText(text);
}
