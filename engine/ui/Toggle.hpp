#pragma once

#include "engine/core/Ref.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEvent.hpp"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it; onValueChanged runs with the new value whenever it
// changes, also when code changes it (SetIsOn). In a group, switching one on first switches
// the group's other toggle off (whose handler runs first), then runs its own handler.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Toggle() : onValueChanged(*this, "onValueChanged", &onValueChangedCalls_) {}

    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    // Shown while on (a check mark).
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(const PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareSelectableFields<Toggle>(fields);
        fields.Add("isOn", &Toggle::isOn_)
            .Add("group", &Toggle::group_)
            .Add("graphic", &Toggle::graphic_)
            .Add("onValueChanged", &Toggle::onValueChangedCalls_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowMark();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> registeredIn_;
    std::vector<UiCall> onValueChangedCalls_;  // the group it joined when enabled
};

}  // namespace engine
