#pragma once

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/LineRenderer.hpp"
#include "units/effects/BaseEffect.hpp"

namespace GameLogic::Map::Unit {

// The line along an element link, through the linked towers in order. It stays for as long as
// its layout does: the link manager takes it down when the towers change or the battle ends,
// so it never ends by itself.
class EffectWuXingLine final : public BaseEffect {
public:
    engine::Ref<engine::LineRenderer> lr;
    // The points, in world space; fewer than two draw nothing.
    std::vector<engine::Vector3> posArr;
    // The link manager sets 0, which draws every point at once; the template's own value is
    // never used for drawing.
    float speed = 0.0f;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("lr", &EffectWuXingLine::lr).Add("speed", &EffectWuXingLine::speed);
    }
};

}  // namespace GameLogic::Map::Unit
