#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// A seagull crossing the sky over the island along world x, `speed` world units per rendered
// frame, facing where it flies. Past x = ±100 it starts a new crossing from a side picked at
// random (engine::Random::Global()). It cries (SoundName::haiou) when enabled and every 30 s of frame time.
class Seagull final : public engine::Behaviour {
public:
    static constexpr float kCrySeconds = 30.0f;
    static constexpr float kTurnBackX = 100.0f;
    static constexpr float kRestartX = 99.0f;

    Seagull() = default;

    float speed = 0.1f;
    // The position last placed.
    engine::Vector3 v3;
    // The flight direction: world left or right.
    engine::Vector3 dir;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("speed", &Seagull::speed)
            .Add("v3", &Seagull::v3)
            .Add("dir", &Seagull::dir)
            .Add("_delay", &Seagull::_delay);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    float _delay = 0.0f;
};

}  // namespace GameLogic::Game
