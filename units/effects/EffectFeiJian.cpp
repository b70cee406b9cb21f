/*
 * Runs the sword as a state machine that advances with OnFrameUpdate: rise, strike, loop, back,
 * home. Play records the start pose, the top of the rise and the length of the loop, and the later
 * states steer by them. Strike fixes the loop's centre before it makes the attack call, so Loop
 * relies on Strike having run. From the loop on the target is no longer read.
 */
#include "units/effects/EffectFeiJian.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDegrees = 57.29578f;

}  // namespace

void EffectFeiJian::Play() {
    BaseEffect::Play();
    q = transform().rotation();
    startSelfPos = transform().position();
    upDir = transform().forward() * -1.0f;
    // A sword without speed would never finish its loop; the base life still ends it.
    const float steps = speed > 0.0f ? std::ceil(r * kPi / speed) : 1.0f;
    // The half circle is r * pi long, so a step covers about `speed`: r 2 and speed 0.5 give
    // ceil(12.57) = 13 steps. The bounds keep Loop's divisor above zero and the cast in range.
    circleTime_ = steps < static_cast<float>(std::numeric_limits<std::int32_t>::max())
                      ? std::max(1, static_cast<std::int32_t>(steps))
                      : std::numeric_limits<std::int32_t>::max();
    upPos = startSelfPos + upDir * upFlyNum;
    state_ = kRise;
    circleStartTime = 0;
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::feijian);
}

bool EffectFeiJian::MoveTowards(const engine::Vector3& to, float step) {
    const engine::Vector3 from = transform().position();
    if ((to - from).magnitude() <= step) {
        transform().SetPosition(to);
        return true;
    }
    transform().SetPosition(engine::Vector3::MoveTowards(from, to, step));
    return false;
}

void EffectFeiJian::OnFrameUpdate() {
    BaseEffect::OnFrameUpdate();
    if (!isRun || delayFrame > 0)
        return;
    ++currentFrame;
    // Tested ahead of the switch, so kRise and Strike can dereference the target without a check
    // of their own.
    if (state_ <= kStrike && IsGone(target.Get())) {
        state_ = kBack;
        transform().LookAt(upPos);
    }
    switch (state_) {
        case kRise:
            transform().SetPosition(transform().position() + upDir.normalized() * upFlySpeed);
            if ((upPos - transform().position()).magnitude() <= upFlySpeed) {
                state_ = kStrike;
                transform().LookAt(target->transform().position());
            }
            return;
        case kStrike:
            Strike();
            return;
        case kLoop:
            Loop();
            return;
        case kBack:
            if (MoveTowards(upPos, speed)) {
                state_ = kHome;
                transform().LookAt(startSelfPos);
            }
            return;
        case kHome:
            if (MoveTowards(startSelfPos, upFlySpeed)) {
                transform().SetRotation(q);
                isRun = false;
            }
            return;
    }
}

void EffectFeiJian::Strike() {
    GameEntity& unit = *target.Get();
    const engine::Vector3 aim = unit.transform().position();
    const engine::Vector3 from = transform().position();
    if ((aim - from).magnitude() > speed) {
        transform().LookAt(aim);
        transform().SetPosition(engine::Vector3::MoveTowards(from, aim, speed));
        return;
    }
    transform().SetPosition(aim);
    state_ = kLoop;
    circleStartTime = 0;
    circleCenter = transform().position() + engine::Vector3::up * r;
    rotateY = transform().eulerAngles().y;
    enemyDeadZ = aim.z;
    // Comes last, when the loop is fully set up, so the flight no longer depends on what the call
    // does to the target.
    attackCallBack(&unit);
}

void EffectFeiJian::Loop() {
    ++circleStartTime;
    const float t = static_cast<float>(circleStartTime) / static_cast<float>(circleTime_);
    // The angle is measured from the bottom of the circle and ends at 180 degrees, where the sword
    // is 2 * r above the strike point and back at the centre's z.
    const float a = 1.0f + (180.0f - 1.0f) * std::min(t, 1.0f);
    // The arc bulges along z to the side of the enemy that faces away from the start.
    const float side = startSelfPos.z < enemyDeadZ ? 1.0f : -1.0f;
    const engine::Vector3 at = transform().position();
    transform().SetPosition({at.x, circleCenter.y - std::cos(a / kDegrees) * r,
                             circleCenter.z + side * std::sin(a / kDegrees) * r});
    transform().SetEulerAngles({-a, rotateY, 0.0f});
    if (circleStartTime >= circleTime_) {
        state_ = kBack;
        transform().LookAt(upPos);
    }
}

}  // namespace GameLogic::Map::Unit
