/*
 * Flies the fireball in two phases told apart by nextAni: the chase, then the explosion. Hit
 * switches between them and restarts currentFrame, which from there on counts the explosion's
 * steps.
 */
#include "units/effects/EffectFeiLongHuoQiu.hpp"

#include "units/base/GameEntity.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/Splash.hpp"

namespace GameLogic::Map::Unit {

void EffectFeiLongHuoQiu::Play() {
    BaseEffect::Play();
    ShowParticles(baozha, false, gameObject());
    ShowParticles(paodan, true, gameObject());
    nextAni = false;
}

void EffectFeiLongHuoQiu::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun)
        return;
    if (nextAni) {
        if (++currentFrame >= kBlastSteps)
            isRun = false;
        return;
    }
    GameEntity* unit = target.Get();
    if (IsGone(unit)) {
        isRun = false;
        return;
    }
    const engine::Vector3 aim = unit->transform().position();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 distance = aim - from;
    // The negated test also catches a speed of zero, which would otherwise never arrive; such a
    // ball hits in its first step. A target exactly `speed` away is reached by a normal move and
    // hit one step later.
    if (distance.magnitude() < speed || !(speed > 0.0f)) {
        transform().SetPosition(aim);
        Hit(*unit);
        return;
    }
    transform().LookAt(aim);
    transform().SetPosition(from + distance.normalized() * speed);
}

void EffectFeiLongHuoQiu::Hit(GameEntity& unit) {
    nextAni = true;
    currentFrame = 0;
    unit.SetDamage(damage, damageType, 0);
    ShowParticles(paodan, false, gameObject());
    ShowParticles(baozha, true, gameObject());
    const double full = damage;
    // Splash damage falls off linearly from the centre: with damage 100, a soldier 2 units away is
    // dealt 100 * (1 - 2 / 5) = 60 before defence.
    Splash(transform().position(), BattleSoldiers(), &unit, kSplashRadius, GameEntity::kDamageHalfDefense,
           [full](float d) { return full * (1.0 - d / kSplashRadius); });
}

}  // namespace GameLogic::Map::Unit
