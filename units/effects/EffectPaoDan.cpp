/*
 * Carries the arc shells: ArcShell holds the flight, the timing and the direct damage, and the two
 * shells below it add their splash in Blast. Play fixes a curve from the start to where the enemy
 * then stood. OnFrameUpdate waits, follows the curve, shows the explosion, and deals the damage
 * kBlastSteps after the arrival. An enemy gone before that last step means neither damage nor
 * splash.
 */
#include "units/effects/EffectPaoDan.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/effects/ReturnToPool.hpp"
#include "units/effects/ShellFacing.hpp"
#include "units/effects/Splash.hpp"

namespace GameLogic::Map::Unit {

namespace {

// ceil(length / speed) steps, kept within an int.
std::int32_t StepsFor(float length, float speed) {
    const float steps = std::ceil(length / speed);
    // Written as a negation so that a NaN is caught as well. Leaving room for kBlastSteps keeps
    // the sum in lifeFrameTime from overflowing.
    if (!(steps < static_cast<float>(std::numeric_limits<std::int32_t>::max() - ArcShell::kBlastSteps)))
        return std::numeric_limits<std::int32_t>::max() - ArcShell::kBlastSteps;
    return static_cast<std::int32_t>(steps);
}

// Quadratic curve from a to c, pulled towards b without touching it: at t 0.5 the weights are
// 0.25, 0.5 and 0.25, so with both ends at height 0 and b at 8 the shell passes at height 4.
engine::Vector3 Bezier(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                       float t) {
    const float u = 1.0f - t;
    return a * (u * u) + b * (2.0f * u * t) + c * (t * t);
}

}  // namespace

void ArcShell::Play() {
    currentFrame = 0;
    speed = kSpeed;
    isRun = true;
    isDispose = false;
    waitLeft_ = WaitSteps();
    exploded_ = false;
    startPos_ = transform().position();
    const GameEntity* target = enemy.Get();
    endPos_ = IsGone(target) ? startPos_ : target->transform().position();
    distance = endPos_ - startPos_;
    const float length = distance.magnitude();
    const engine::Vector3 dir = distance.normalized();
    const float along = length * ControlFraction();
    // The control point lies on the line from start to end in x and z, but its height is absolute,
    // not added to the start's height.
    centerPos_ = {startPos_.x + dir.x * along, ControlHeight(), startPos_.z + dir.z * along};
    moveFrame_ = StepsFor(length, speed);
    lifeFrameTime = moveFrame_ + kBlastSteps;
    if (engine::GameObject* shell = baodan.Get())
        shell->SetActive(true);
    if (GameLogic::Game::UVAnimation* blast = baozha.Get())
        blast->gameObject().SetActive(false);
    // The curve leaves its start in the direction of the control point, so this is the heading of
    // the first move.
    FaceAlong(transform(), centerPos_ - startPos_);
    currentAngle = transform().eulerAngles();
}

bool ArcShell::GetIsOver() const {
    return !isRun || IsGone(enemy.Get());
}

void ArcShell::OnFrameUpdate() {
    if (GetIsOver())
        return;
    if (waitLeft_ > 0) {
        --waitLeft_;
        return;
    }
    ++currentFrame;
    if (currentFrame < lifeFrameTime) {
        // With a distance of zero moveFrame_ is 0, so this branch is skipped and the division
        // never sees a zero.
        if (currentFrame < moveFrame_) {
            const float t = static_cast<float>(currentFrame) / static_cast<float>(moveFrame_);
            const engine::Vector3 next = Bezier(startPos_, centerPos_, endPos_, t);
            // Must come before SetPosition, since the direction is taken from the position still
            // held.
            FaceAlong(transform(), next - transform().position());
            transform().SetPosition(next);
            currentAngle = transform().eulerAngles();
        } else {
            Explode();
        }
        return;
    }
    // The enemy takes the full damage wherever it has walked since launch; the splash is centred
    // on the shell.
    isRun = false;
    GameEntity& target = *enemy.Get();
    target.SetDamage(damage, damageType, 0);
    Blast(target);
}

void ArcShell::Explode() {
    if (engine::GameObject* shell = baodan.Get())
        shell->SetActive(false);
    transform().SetPositionAndRotation(endPos_, engine::Quaternion::identity);
    if (exploded_)
        return;
    // Explode is called again in the steps up to the end of the life, so this flag limits the
    // blast and OnExplode to one run per shot.
    exploded_ = true;
    if (GameLogic::Game::UVAnimation* blast = baozha.Get()) {
        blast->gameObject().SetActive(true);
        blast->play();
    }
    OnExplode();
}

void ArcShell::Release() {
    if (!ReturnToPool(gameObject(), path, isDispose, isRun))
        return;
    if (engine::GameObject* shell = baodan.Get())
        shell->SetActive(false);
    if (GameLogic::Game::UVAnimation* blast = baozha.Get())
        blast->gameObject().SetActive(false);
    enemy.Reset();
    self.Reset();
}

void EffectPaoDan::Blast(GameEntity& target) {
    if (!(addSplashDamage > 0.0f))
        return;
    const double least = addSplashDamage;
    const double full = damage;
    // The linear falloff never drops below addSplashDamage: with damage 100 and a least of 30,
    // half the radius gives 50, and nine tenths of it gives 30 instead of 10.
    Splash(transform().position(), BattleEnemies(), &target, kSplashRadius, GameEntity::kDamageHalfDefense,
           [full, least](float d) { return std::max(full * (1.0 - d / kSplashRadius), least); });
}

// Splashes without a condition or a least amount, so the damage fades to nothing at the edge of
// the radius.
void EffectMissileTowerDaoDan::Blast(GameEntity& target) {
    const double full = damage;
    Splash(transform().position(), BattleEnemies(), &target, kSplashRadius, GameEntity::kDamageHalfDefense,
           [full](float d) { return full * (1.0 - d / kSplashRadius); });
}

void EffectMissileTowerDaoDan::OnExplode() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::huopao);
}

}  // namespace GameLogic::Map::Unit
