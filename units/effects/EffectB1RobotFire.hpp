#pragma once

#include <cstdint>

#include "units/effects/BaseEffect.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

// The robots' shot: it flies at `target` facing it and deals its damage once nearer than a
// step; a target lost in flight is not hit.
class EffectB1RobotFire final : public BaseEffect {
public:
    double damage = 0.0;
    std::int32_t damageType = 0;
    float speed = 0.5f;

    void Play() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &EffectB1RobotFire::speed);
    }

private:
    HomingFlight flight_;
};

}  // namespace GameLogic::Map::Unit
