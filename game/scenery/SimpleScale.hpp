#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// Pulses its object's scale: every `speed` seconds of frame time `num` grows by `speed`, and
// the local scale becomes the scale it started with plus the ping-pong of `num` over `scaleX`,
// `scaleY` and `scaleZ` on each axis.
class SimpleScale final : public engine::Behaviour {
public:
    SimpleScale() = default;

    float speed = 0.03f;
    float scaleX = 0.1f;
    float scaleY = 0.1f;
    float scaleZ = 0.1f;
    float num = 0.0f;

    // The local scale when the object started, and the one set last.
    const engine::Vector3& startScale() const { return _scale; }
    const engine::Vector3& lastScale() const { return _local; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &SimpleScale::speed)
            .Add("scaleX", &SimpleScale::scaleX)
            .Add("scaleY", &SimpleScale::scaleY)
            .Add("scaleZ", &SimpleScale::scaleZ)
            .Add("_scale", &SimpleScale::_scale)
            .Add("_local", &SimpleScale::_local)
            .Add("_delay", &SimpleScale::_delay)
            .Add("num", &SimpleScale::num);
    }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _scale;
    engine::Vector3 _local = engine::Vector3::one;
    float _delay = 0.0f;
};

}  // namespace GameLogic::Game
