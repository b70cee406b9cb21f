#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/scenery/UVAnimation.hpp"

namespace GameLogic::Map::Unit {

// The children an effect template may give its effect (a shell's model, an explosion's sprite
// sheet or particles), each optional: an effect without one still flies, lands and ends.

inline void ShowPart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (engine::GameObject* object = part.Get())
        object->SetActive(shown);
}

inline void HideBlast(const engine::Ref<GameLogic::Game::UVAnimation>& blast) {
    if (GameLogic::Game::UVAnimation* sheet = blast.Get())
        sheet->gameObject().SetActive(false);
}

// Shows the explosion and plays its sheet from the first frame.
inline void PlayBlast(const engine::Ref<GameLogic::Game::UVAnimation>& blast) {
    if (GameLogic::Game::UVAnimation* sheet = blast.Get()) {
        sheet->gameObject().SetActive(true);
        sheet->play();
    }
}

// Shows and plays, or stops and hides, particles; particles on the effect's own object are only
// played or stopped, since hiding them would hide the effect.
inline void ShowParticles(const engine::Ref<engine::ParticleSystem>& particles, bool shown,
                          const engine::GameObject& effect) {
    engine::ParticleSystem* system = particles.Get();
    if (system == nullptr)
        return;
    if (&system->gameObject() != &effect)
        system->gameObject().SetActive(shown);
    if (shown)
        system->Play();
    else
        system->Stop(true);
}

// ceil(length / speed) steps of a flight, at most `most`; none for a speed of 0 or less, which
// cannot move the effect (it then arrives where it is).
inline std::int32_t FlightSteps(float length, float speed, std::int32_t most) {
    if (!(speed > 0.0f))
        return 0;
    const float steps = std::ceil(length / speed);
    return steps < static_cast<float>(most) ? static_cast<std::int32_t>(steps) : most;
}

}  // namespace GameLogic::Map::Unit
