#include "units/base/Movement.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/assets/EffectPool.hpp"

namespace GameLogic::Map::Unit {

void Movement::StartMove() {
    transform().SetPosition(startPos);
    if (mType == MovementType::FixPositon) {
        transform().SetPosition(endPos);
        lifeFrameTime = 1;
    } else if (lifeFrameTime <= 0) {
        const float step = std::max(speed, 0.0f);
        const float frames = step > 0.0f ? std::ceil((endPos - startPos).magnitude() / step) : 0.0f;
        // At least one step, and never "not fixed": a Beeline with nowhere to go or no speed
        // would otherwise run for ever.
        lifeFrameTime = frames >= static_cast<float>(std::numeric_limits<std::int32_t>::max())
                            ? std::numeric_limits<std::int32_t>::max()
                            : std::max(1, static_cast<std::int32_t>(frames));
    }
    distance = endPos - startPos;
    currentFrame = 0;
    isRun = true;
}

void Movement::OnFrameUpdate() {
    if (!isRun)
        return;
    ++currentFrame;
    if (lifeFrameTime <= 0 || currentFrame < lifeFrameTime) {
        const engine::Vector3 position = transform().position();
        const float step = std::max(speed, 0.0f);
        distance = endPos - position;
        if (distance.magnitude() <= step)
            transform().SetPosition(endPos);
        else
            transform().SetPosition(position + distance.normalized() * step);
    }
    if (currentFrame >= lifeFrameTime && lifeFrameTime > 0) {
        isRun = false;
        if (callBack) {
            // A callback may start the next movement and set a new one.
            const std::function<void()> done = callBack;
            done();
        }
    }
}

void Movement::Release() {
    gameObject().SetActive(false);
    GameLib::GameEntity::EffectPool::release(path, gameObject());
}

}  // namespace GameLogic::Map::Unit
