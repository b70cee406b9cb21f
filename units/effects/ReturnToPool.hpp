#pragma once

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/EffectPool.hpp"

namespace GameLogic::Map::Unit {

// Stops a finished effect, hides it and hands its object back to the pool it was taken from by
// `path`. An effect whose object is being destroyed is only logged and answers false: the pool
// must never take such an object back.
inline bool ReturnToPool(engine::GameObject& object, const std::string& path, bool disposed, bool& isRun) {
    if (disposed) {
        engine::Log::Debug("dispose:" + path);
        return false;
    }
    isRun = false;
    object.SetActive(false);
    GameLib::GameEntity::EffectPool::release(path, object);
    return true;
}

}  // namespace GameLogic::Map::Unit
