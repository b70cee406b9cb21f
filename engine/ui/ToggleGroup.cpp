/*
 * Tracks the toggles that joined and switches the rest off when one comes on. Control passes back
 * and forth with Toggle::Set: it calls NotifyToggleOn here, which calls Set on the other toggles,
 * and each of those asks AnyTogglesOn whether it may go off.
 */
#include "engine/ui/ToggleGroup.hpp"

#include <algorithm>

#include "engine/ui/Toggle.hpp"

namespace engine {

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& ref : toggles_)
        if (Toggle* t = ref.Get())
            out.push_back(t);
    return out;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles())
        if (t->isOn())
            out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles())
        if (t->isOn())
            return t;
    return nullptr;
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Joining twice keeps the toggle's first place in the order.
    for (const Ref<Toggle>& ref : toggles_)
        if (ref.Get() == &toggle)
            return;
    std::erase_if(toggles_, [](const Ref<Toggle>& ref) { return !ref; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& ref) { return !ref || ref.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Handlers may change the group; each toggle is looked up again before it is touched.
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& ref : snapshot) {
        Toggle* other = ref.Get();
        // `toggle` is already on when Toggle::Set calls this, so the others find AnyTogglesOn true
        // and are allowed off.
        if (!other || other == &toggle)
            continue;
        if (sendCallback)
            other->SetIsOn(false);
        else
            other->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Toggle::Set turns the last toggle back on while this is false, so it is lifted for the loop
    // and restored after.
    allowSwitchOff_ = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> all = toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !all.empty())
        all.front()->SetIsOn(true);
    // With A off, B on and C on, B is kept and C goes off.
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : ActiveToggles())
        if (t != first)
            t->SetIsOn(false);
}

}  // namespace engine
