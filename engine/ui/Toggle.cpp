#include "engine/ui/Toggle.hpp"

#include "engine/ui/ToggleGroup.hpp"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group_.Get());
    ShowMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* old = registeredIn_.Get())
        old->UnregisterToggle(*this);
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredIn_.Get())
        old->UnregisterToggle(*this);
    registeredIn_ = nullptr;
    group_ = group;
    if (!group || !isActiveAndEnabled())
        return;
    group->RegisterToggle(*this);
    registeredIn_ = group;
    // Joining while on takes the group's "on" from whoever had it.
    if (isOn_)
        group->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* mark = graphic_.Get())
        mark->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value)
        return;
    isOn_ = value;
    ToggleGroup* group = registeredIn_.Get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The group switches the others off (their handlers run) before this one's handler runs;
        // and it keeps the last one on unless it allows none.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowMark();
    // A switch-off the group refused changed nothing, so nothing is told.
    if (notify && isOn_ == value)
        onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable() || !isActiveAndEnabled())
        return;
    SetIsOn(!isOn_);
}

}  // namespace engine
