/*
 * Each frame adds frame time to one cycle clock, and the range that clock falls in picks the
 * action: sink, rise, call or restart. Sinking arms a flag that the call uses up, so the sound
 * starts once per cycle, not on each frame after the rise.
 */
#include "game/scenery/Whale.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"

namespace GameLogic::Game {

using GameLogic::Control::GameControl;
using GameLogic::Data::SoundName;

void Whale::Start() {
    _delay = 0.0f;
}

void Whale::Update() {
    _delay += gameObject().world().time().deltaTime();
    if (downTime <= _delay && _delay < downTime + kMoveSeconds) {
        MoveUp(-speed);
        _playSound = true;
    } else if (upTime <= _delay && _delay < upTime + kMoveSeconds) {
        // Movement is per frame, not per second: 300 frames at 0.03 rise 9 units.
        MoveUp(speed);
    } else if (upTime + kMoveSeconds < _delay && _delay < Interval) {
        if (_playSound) {
            GameControl::playSound(SoundName::jingyujiaosheng);
            _playSound = false;
        }
    } else if (_delay >= Interval) {
        _delay = 0.0f;
        if (engine::ParticleSystem* spout = ps.Get())
            spout->Play();
    }
}

void Whale::OnDisable() {
    GameControl::stopSound(SoundName::jingyujiaosheng);
}

void Whale::MoveUp(float distance) {
    engine::Transform& t = transform();
    engine::Vector3 position = t.position();
    position.y += distance;
    t.SetPosition(position);
}

}  // namespace GameLogic::Game
