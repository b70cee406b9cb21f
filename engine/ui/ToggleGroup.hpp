#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Switching a toggle on switches the others off first
// (each of their handlers runs), then the toggle's own handler runs. Unless allowSwitchOff,
// the one that is on cannot be switched off by a click, and when the group starts with none on,
// its first toggle is switched on.
class ToggleGroup final : public Behaviour {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    // The enabled toggles of the group, in the order they joined it.
    std::vector<Toggle*> toggles() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    bool AnyTogglesOn() const;
    // Switches every toggle off, even without allowSwitchOff.
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the others off because `toggle` came on.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    // One toggle on (the first that is, or the first of all unless allowSwitchOff), the rest off.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
    }

protected:
    void Start() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
