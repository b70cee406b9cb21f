/*
 * Moves a coin in a straight line for a number of steps fixed in Play, then ends it with a sound.
 * The start, end and speed must be set before Play, which derives the flight from them.
 */
#include "units/effects/EffectGoldCoin.hpp"

#include <algorithm>

#include "engine/core/Random.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void FlyingCoin::Play() {
    transform().SetPosition(startPos);
    distance = endPos - startPos;
    // A coin already at the counter, or one that cannot move, still ends: in its first step.
    lifeFrameTime = std::max(1, FlightSteps(distance.magnitude(), speed, BaseEffect::kLongestLife));
    currentFrame = 0;
    isRun = true;
    isDispose = false;
}

void FlyingCoin::OnFrameUpdate() {
    if (!isRun)
        return;
    // The step count ends the flight, not the position, and the last step makes no move. A
    // distance of 1 at speed 0.33 takes ceil(3.03) = 4 steps: three moves, then the sound.
    if (++currentFrame >= lifeFrameTime) {
        isRun = false;
        GameLogic::Control::GameControl::playSound(engine::Random::Global().value() > 0.5f
                                                       ? GameLogic::Data::SoundName::gold1
                                                       : GameLogic::Data::SoundName::gold2);
        return;
    }
    const engine::Vector3 at = transform().position();
    distance = endPos - at;
    // Snapping to the end avoids overshooting it and leaves no zero-length direction to normalize.
    if (distance.magnitude() <= speed)
        transform().SetPosition(endPos);
    else
        transform().SetPosition(at + distance.normalized() * speed);
}

void FlyingCoin::Release() {
    ReturnToPool(gameObject(), path, isDispose, isRun);
}

}  // namespace GameLogic::Map::Unit
