#pragma once

#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

// One floating tip of the prompt screen: a label that shows the tip's text. The prompt screen
// clones the one in its layout and reuses the clones.
class TooltipItem final : public engine::Behaviour {
public:
    TooltipItem() = default;

    engine::Ref<engine::Text> label;

    // Nothing when the layout gave no label.
    void setText(const std::string& text);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("label", &TooltipItem::label);
    }
};
