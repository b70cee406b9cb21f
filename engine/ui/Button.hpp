#pragma once

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

// A widget that runs onClick when it is clicked with the left button (pressed and released
// over it) while interactable. Hiding its object hides it and takes it out of the events.
class Button final : public Selectable, public IPointerClickHandler {
public:
    Button() : onClick(*this, "onClick", &onClickCalls_) {}

    UiEvent<> onClick;

    void OnPointerClick(const PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSelectableFields<Button>(fields);
        fields.Add("onClick", &Button::onClickCalls_);
    }

private:
    std::vector<UiCall> onClickCalls_;
};

}  // namespace engine
