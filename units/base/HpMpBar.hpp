#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Map::Unit {

// A unit's health and mana bar: two fills scaled along x from their left ends, the bar turned
// each rendered frame to face the main camera while keeping its own x.
class HpMpBar final : public engine::Behaviour {
public:
    HpMpBar() = default;

    // The fills; set in the bar's template.
    engine::Ref<engine::Transform> hpT;
    engine::Ref<engine::Transform> mpT;
    // The point the bar looked at last.
    engine::Vector3 dir;

    // The share of the fill shown, hp / maxHp; clamped to [0, 1].
    void updateHp(float v);
    void updateMp(float v);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("hpT", &HpMpBar::hpT).Add("mpT", &HpMpBar::mpT);
    }

protected:
    void LateUpdate() override;
};

}  // namespace GameLogic::Map::Unit
