#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "screens/battle/TowerListItem.hpp"

// The build menu over a tapped empty base: entry i offers the level-1 tower of element i + 1
// (10011, 10021, 10031, 10041, 10051), filled once when the menu starts, locked where the map
// forbids it.
class TowerListUI final : public engine::Behaviour {
public:
    std::vector<engine::Ref<TowerListItem>> towers;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("towers", &TowerListUI::towers);
    }

protected:
    void Start() override;
};

// Makes a menu grow from nothing to its full size over 0.3 s whenever it becomes active, on
// the rendered-frame clock (also while the battle is paused).
class MenuScaleIn final : public engine::Behaviour {
public:
    static constexpr float kSeconds = 0.3f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0.0f;
};
