/*
 * Turns an exception from the effect pool into a null result, and activates and places the object
 * otherwise.
 */
#include "units/effects/TakeFromPool.hpp"

#include <exception>
#include <set>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/EffectPool.hpp"

namespace GameLogic::Map::Unit {

engine::GameObject* TakeFromPool(std::string_view path, const engine::Vector3& at) {
    const std::string key(path);
    engine::GameObject* object = nullptr;
    try {
        object = &GameLib::GameEntity::EffectPool::getEffect(key);
    } catch (const std::exception& error) {
        // The set lasts for the whole run, so a missing template asked for every step logs one
        // error, not one per step.
        static std::set<std::string> logged;
        if (logged.insert(key).second)
            engine::Log::Error("effect left out: " + std::string(error.what()));
        return nullptr;
    }
    object->SetActive(true);
    object->transform().SetPosition(at);
    return object;
}

}  // namespace GameLogic::Map::Unit
