/*
 * Moves the bird a fixed step each frame and keeps its cry on a separate timer fed by frame time.
 * Enabling starts the sound and disabling stops it, so a hidden bird is silent.
 */
#include "game/scenery/Seagull.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"

namespace GameLogic::Game {

using GameLogic::Control::GameControl;
using GameLogic::Data::SoundName;

void Seagull::OnEnable() {
    GameControl::playSound(SoundName::haiou, nullptr, 1);
}

void Seagull::OnDisable() {
    GameControl::stopSound(SoundName::haiou);
}

void Seagull::Start() {
    dir = engine::Vector3::left;
    // Starting with the full wait makes the first Update cry at once instead of 30 s later.
    _delay = kCrySeconds;
}

void Seagull::Update() {
    _delay += gameObject().world().time().deltaTime();
    if (_delay >= kCrySeconds) {
        GameControl::playSound(SoundName::haiou, nullptr, 1);
        _delay = 0.0f;
    }
    v3 = transform().position();
    // The restart at 99 lies inside the limit of 100, so the next frame does not turn back again.
    // At speed 0.1 a crossing from 99 to -100 takes about 1990 frames.
    if (v3.x > kTurnBackX || v3.x < -kTurnBackX) {
        if (engine::Random::Global().value() > 0.5f) {
            v3.x = -kRestartX;
            dir = engine::Vector3::right;
        } else {
            v3.x = kRestartX;
            dir = engine::Vector3::left;
        }
    }
    v3 += dir * speed;
    // Has to come before SetPosition: once the bird stands on v3 there is no direction left to
    // look in.
    transform().LookAt(v3);
    transform().SetPosition(v3);
}

}  // namespace GameLogic::Game
