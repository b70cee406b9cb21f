/*
 * Runs onClick for left clicks while the button is enabled and interactable.
 */
#include "engine/ui/Button.hpp"

namespace engine {

void Button::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable() || !isActiveAndEnabled())
        return;
    onClick.Invoke();
}

}  // namespace engine
