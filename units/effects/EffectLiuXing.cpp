/*
 * Drops the meteor to a fixed point and strikes there once, then stays until lifeFrameTime runs
 * out so that the explosion can be seen. A fall of 10 at speed 0.33 takes 31 steps, which makes a
 * life of 51.
 */
#include "units/effects/EffectLiuXing.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectLiuXing::Play() {
    transform().SetPosition(startPos);
    distance = endPos - startPos;
    lifeFrameTime = FlightSteps(distance.magnitude(), speed, BaseEffect::kLongestLife) + kBlastSteps;
    ShowPart(paodan, true);
    HideBlast(baozha);
    currentFrame = 0;
    struck_ = false;
    isRun = true;
    isDispose = false;
}

void EffectLiuXing::OnFrameUpdate() {
    if (!isRun)
        return;
    if (++currentFrame >= lifeFrameTime) {
        isRun = false;
        return;
    }
    const engine::Vector3 at = transform().position();
    // A speed of zero or less fails this test, so the meteor goes straight to its end point and
    // strikes in its first step.
    if ((endPos - at).magnitude() > speed && speed > 0.0f) {
        transform().SetPosition(engine::Vector3::MoveTowards(at, endPos, speed));
        return;
    }
    ShowPart(paodan, false);
    transform().SetPosition(endPos);
    if (!struck_)
        Strike();
}

void EffectLiuXing::Strike() {
    struck_ = true;
    PlayBlast(baozha);
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::liuxing);
    if (callBack) {
        // Runs a copy, because Release clears callBack and a call that led there would otherwise
        // destroy the function while it runs.
        const std::function<void()> strike = callBack;
        strike();
    }
}

void EffectLiuXing::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    ShowPart(paodan, false);
    HideBlast(baozha);
    callBack = nullptr;
}

}  // namespace GameLogic::Map::Unit
