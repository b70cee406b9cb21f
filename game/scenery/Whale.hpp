#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace GameLogic::Game {

// The whale off the island's shore. It lies still, sinks, stays under, rises, calls once, and
// at the end of each cycle blows its spout (`ps`) and starts again. Timed in seconds of frame
// time; moves `speed` world units straight down or up per rendered frame.
//
// With the defaults: still for 10 s, sinks for 5 s, under for 5 s, rises for 5 s, calls, and
// at 30 s splashes and starts over.
class Whale final : public engine::Behaviour {
public:
    // How long each movement lasts, seconds.
    static constexpr float kMoveSeconds = 5.0f;

    Whale() = default;

    engine::Ref<engine::ParticleSystem> ps;
    float Interval = 30.0f;
    float downTime = 10.0f;
    float upTime = 20.0f;
    float speed = 0.03f;

    // Seconds into the current cycle.
    float delay() const { return _delay; }
    // Set while sinking; the call that follows the rise clears it.
    bool playSoundPending() const { return _playSound; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ps", &Whale::ps)
            .Add("Interval", &Whale::Interval)
            .Add("downTime", &Whale::downTime)
            .Add("upTime", &Whale::upTime)
            .Add("speed", &Whale::speed)
            .Add("_delay", &Whale::_delay)
            .Add("_playSound", &Whale::_playSound);
    }

protected:
    void Start() override;
    void Update() override;
    // Stops the call, so a hidden island falls silent.
    void OnDisable() override;

private:
    void MoveUp(float distance);

    float _delay = 0.0f;
    bool _playSound = false;
};

}  // namespace GameLogic::Game
