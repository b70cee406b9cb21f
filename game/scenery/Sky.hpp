#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLogic::Game {

// Turns the island's sky (its clouds) slowly about the world up axis: `speed` degrees per
// rendered frame from `startY`.
class Sky final : public engine::Behaviour {
public:
    Sky() = default;

    float speed = -0.03f;
    float startY = 0.0f;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &Sky::speed).Add("startY", &Sky::startY);
    }

protected:
    void Update() override;
};

}  // namespace GameLogic::Game
