/*
 * Turns pointer and selection events into a look and paints it on a widget's target graphic. The
 * handlers record flags (pointer inside, pointer down, selected) and then call ApplyState, which
 * works the state out afresh from them, so the look itself is never stored. Code that changes a
 * flag or setting must call ApplyState afterwards, or the old look stays.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

namespace {

// The graphics drawn on a widget (its icon, its label) dim with it when it is disabled; a widget
// inside it shows its own state, so its part of the tree is left to it.
void TintDrawnOn(const Transform& parent, const Graphic* target, const Color& tint) {
    for (Transform* child : parent.children()) {
        GameObject& object = child->gameObject();
        // The continue also leaves out everything below this child, because the recursion is not
        // reached.
        if (object.GetComponent<Selectable>() != nullptr)
            continue;
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic != target)
                graphic->SetRendererTint(tint);
        TintDrawnOn(*child, target, tint);
    }
}

}  // namespace

void Selectable::Awake() {
    RequireRectTransform(gameObject());
    if (!targetGraphic_)
        targetGraphic_ = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // The flags go before the repaint, so a press or hover cut short here is not shown again on
    // the next enable.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    ApplyState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value)
        return;
    // Stored before the selection is dropped, so a repaint during that call already finds the
    // widget disabled.
    interactable_ = value;
    if (!interactable_) {
        EventSystem* events = EventSystem::current();
        if (events && events->currentSelectedGameObject() == &gameObject())
            events->SetSelectedGameObject(nullptr);
    }
    ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep the tint of the last state, as ApplyState paints just
    // the new target.
    if (Graphic* old = targetGraphic_.Get(); old && old != graphic)
        old->SetRendererTint(Color::white);
    targetGraphic_ = graphic;
    ApplyState();
}

void Selectable::SetTransition(SelectableTransition value) {
    transition_ = value;
    ApplyState();
}

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a left press sets both selection and pointerDown_,
    // so it shows Pressed while held and Selected after release, even with the pointer still
    // inside.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (pointerDown_)
        return SelectionState::Pressed;
    if (hasSelection_)
        return SelectionState::Selected;
    if (pointerInside_)
        return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyState() {
    Graphic* target = targetGraphic_.Get();
    if (!target)
        return;
    const SelectionState state = isActiveAndEnabled() ? currentSelectionState() : SelectionState::Normal;
    const bool tinted = transition_ == SelectableTransition::ColorTint;
    // Runs for the other states too, with white, which undoes the dimming once the widget is
    // enabled again.
    TintDrawnOn(gameObject().transform(), target,
                tinted && state == SelectionState::Disabled ? disabledColor : Color::white);
    if (tinted) {
        // Indexed by SelectionState, so the order must match the enum: Pressed is 2 and picks
        // pressedColor.
        const Color* colors[] = {&normalColor, &highlightedColor, &pressedColor, &selectedColor,
                                 &disabledColor};
        target->SetRendererTint(*colors[static_cast<int>(state)]);
        return;
    }
    target->SetRendererTint(Color::white);
    if (transition_ != SelectableTransition::SpriteSwap)
        return;
    auto* image = dynamic_cast<Image*>(target);
    if (!image)
        return;
    // Normal has no sprite of its own; its null clears the override.
    const SpriteRef* sprites[] = {nullptr, &highlightedSprite, &pressedSprite, &selectedSprite,
                                  &disabledSprite};
    const SpriteRef* chosen = sprites[static_cast<int>(state)];
    image->SetOverrideSprite(chosen ? chosen->Get() : nullptr);
}

void Selectable::OnPointerDown(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable())
        return;
    if (EventSystem* events = EventSystem::current())
        events->SetSelectedGameObject(&gameObject());
    pointerDown_ = true;
    ApplyState();
}

void Selectable::OnPointerUp(const PointerEventData& eventData) {
    // Interactability is not tested, so a widget turned off in mid-press still drops its pressed
    // flag.
    if (eventData.button != PointerButton::Left)
        return;
    pointerDown_ = false;
    ApplyState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

void Selectable::OnSelect() {
    hasSelection_ = true;
    ApplyState();
}

void Selectable::OnDeselect() {
    hasSelection_ = false;
    ApplyState();
}

}  // namespace engine
