/*
 * Raises a marker by a fixed amount per step while turning it to the camera. Play works out the
 * number of steps from the height and the speed; the step that reaches this count still makes its
 * move.
 */
#include "units/effects/EffectDodge.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/ReturnToPool.hpp"

namespace GameLogic::Map::Unit {

void EffectDodge::Play() {
    currentFrame = 0;
    isRun = true;
    isDispose = false;
    distance = engine::Vector3::up * static_cast<float>(len);
    // trunc(rise / speed) steps; a marker that cannot rise still ends, in its first step.
    const float steps = speed > 0.0f ? distance.magnitude() / speed : 0.0f;
    // At speed 2 a rise of 5 gives 2.5, cut to 2 steps. The limit is compared as a float before
    // the cast, since a tiny speed could give a value too large for the integer.
    lifeFrameTime = steps < static_cast<float>(BaseEffect::kLongestLife)
                        ? std::max(1, static_cast<std::int32_t>(steps))
                        : BaseEffect::kLongestLife;
    FaceCamera();
}

void EffectDodge::OnFrameUpdate() {
    if (!isRun)
        return;
    ++currentFrame;
    const float rise = distance.magnitude();
    if (currentFrame >= lifeFrameTime || rise <= speed)
        isRun = false;
    FaceCamera();
    // distance / rise is the direction alone, so the guard on rise also prevents a division by
    // zero.
    if (rise > 0.0f && speed > 0.0f)
        transform().SetPosition(transform().position() + distance / rise * speed);
}

void EffectDodge::FaceCamera() {
    if (const engine::Camera* camera = engine::Camera::main())
        transform().LookAt(camera->transform().position(), engine::Vector3::up);
}

void EffectDodge::Release() {
    ReturnToPool(gameObject(), path, isDispose, isRun);
}

}  // namespace GameLogic::Map::Unit
