/*
 * Drops the bomb straight down to height 0, then waits out the explosion. _NextAnimation separates
 * the two phases; Explode sets it and restarts currentFrame for the second.
 */
#include "units/effects/EffectFeiTingPaoDan.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/Splash.hpp"

namespace GameLogic::Map::Unit {

void EffectFeiTingPaoDan::Play() {
    BaseEffect::Play();
    ShowPart(paodan, true);
    HideBlast(baozha);
    const engine::Vector3 at = transform().position();
    _targetPos = {at.x, 0.0f, at.z};
    _NextAnimation = false;
    // The view direction is straight down, parallel to the usual up vector, so forward is given as
    // the up vector to settle the roll. A bomb already on the ground has no direction to face.
    if (at != _targetPos)
        transform().LookAt(_targetPos, engine::Vector3::forward);
}

void EffectFeiTingPaoDan::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    if (_NextAnimation) {
        if (++currentFrame >= totalFrame)
            isRun = false;
        return;
    }
    const engine::Vector3 from = transform().position();
    // From height 10 at speed 1, ten moves bring it to the ground and the eleventh step explodes
    // it. A speed of zero explodes at once.
    if ((_targetPos - from).magnitude() < speed || !(speed > 0.0f)) {
        Explode();
        return;
    }
    transform().SetPosition(engine::Vector3::MoveTowards(from, _targetPos, speed));
}

void EffectFeiTingPaoDan::Explode() {
    transform().SetPosition(_targetPos);
    ShowPart(paodan, false);
    GameLogic::Game::UVAnimation* blast = baozha.Get();
    if (blast == nullptr || !blast->gameObject().activeSelf())
        PlayBlast(baozha);
    _NextAnimation = true;
    currentFrame = 0;
    totalFrame = kBlastSteps;
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::baozha);
    const double full = damage;
    // The falloff is linear: damage 90 at 1 unit from the centre gives 90 * (1 - 1 / 3) = 60.
    Splash(_targetPos, BattleSoldiers(), nullptr, kSplashRadius, damageType,
           [full](float d) { return full * (1.0 - d / kSplashRadius); });
}

}  // namespace GameLogic::Map::Unit
