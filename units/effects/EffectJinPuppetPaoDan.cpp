/*
 * Throws a shell along an arc worked out once in Play, so a target that walks off does not bend
 * the flight. The position decides when the shell explodes, while lifeFrameTime decides when the
 * skill is released. The damage is left to that skill.
 */
#include "units/effects/EffectJinPuppetPaoDan.hpp"

#include "units/base/GameEntity.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/EffectParts.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"
#include "units/effects/ShellFacing.hpp"
#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

void EffectJinPuppetPaoDan::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    exploded_ = false;
    const engine::Vector3 from = transform().position();
    const GameEntity* target = enemy.Get();
    endPos_ = IsGone(target) ? from : target->transform().position();
    distance = endPos_ - from;
    const std::int32_t steps = FlightSteps(distance.magnitude(), speed, BaseEffect::kLongestLife);
    lifeFrameTime = steps + kBlastSteps;
    velocity_ = steps == 0 ? engine::Vector3::zero : distance.normalized() * speed;
    velocity_.y += -0.5f * g * static_cast<float>(line) * static_cast<float>(steps);
    ShowPart(baodan, true);
    HideBlast(baozha);
    FaceAlong(transform(), velocity_);
    currentAngle = transform().eulerAngles();
}

bool EffectJinPuppetPaoDan::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void EffectJinPuppetPaoDan::OnFrameUpdate() {
    if (GetIsOver())
        return;
    if (++currentFrame >= lifeFrameTime) {
        isRun = false;
        if (const std::shared_ptr<Skill> skill = releaseSkill.lock())
            skill->ReleaseSkill();
        return;
    }
    const engine::Vector3 at = transform().position();
    distance = endPos_ - at;
    velocity_.y += g * static_cast<float>(line);
    // Once the rest of the way is no longer than one move, the shell is put on the end point.
    // Later steps come through here too, so exploded_ keeps the blast from restarting.
    if (distance.magnitude() > velocity_.magnitude()) {
        transform().SetPosition(at + velocity_);
        FaceAlong(transform(), velocity_);
        currentAngle = transform().eulerAngles();
        return;
    }
    transform().SetPosition(endPos_);
    if (exploded_)
        return;
    exploded_ = true;
    ShowPart(baodan, false);
    // Levels the pitch for the explosion but keeps the heading of the flight.
    currentAngle.x = 0.0f;
    transform().SetEulerAngles(currentAngle);
    PlayBlast(baozha);
}

void EffectJinPuppetPaoDan::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    ShowPart(baodan, false);
    HideBlast(baozha);
    enemy.Reset();
    self.Reset();
    releaseSkill.reset();
}

}  // namespace GameLogic::Map::Unit
