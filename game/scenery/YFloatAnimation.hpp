#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLogic::Game {

// Bobs its object up and down: each rendered frame `_time` advances by `speed` (wrapping at
// `lifeFrame`) and the world height becomes `y` plus the ping-pong of `_time` over `distance`
// (rising from 0 to `distance` and back). x and z are left alone. Effects set `y` to where the
// bobbing should rest (the killing-sword marker over its tower).
class YFloatAnimation final : public engine::Behaviour {
public:
    YFloatAnimation() = default;

    float lifeFrame = 30.0f;
    float distance = 3.0f;
    float speed = 0.033f;
    // The base height, world units.
    float y = 0.0f;

    float time() const { return _time; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("lifeFrame", &YFloatAnimation::lifeFrame)
            .Add("distance", &YFloatAnimation::distance)
            .Add("speed", &YFloatAnimation::speed)
            .Add("y", &YFloatAnimation::y)
            .Add("_time", &YFloatAnimation::_time);
    }

protected:
    void Update() override;

private:
    float _time = 0.0f;
};

}  // namespace GameLogic::Game
