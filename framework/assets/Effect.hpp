#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GameLib::GameEntity {

// A time-limited effect shown by an object taken from the effect pool. The game's effects are
// components of their own; this one exists for framework users.
class Effect {
public:
    Effect() = default;
    virtual ~Effect() = default;

    float currentTime = 0.0f;
    engine::Vector3 dir;
    engine::Vector3 distance;
    engine::Vector3 fixPosition;
    engine::Ref<engine::GameObject> sceneObject;
    bool isOver = false;
    float lifeTime = 0.0f;  // seconds; 0 or less: no time limit
    std::int64_t ownerID = 0;
    std::string path;
    std::int64_t targetID = 0;

    // Takes the object for `path` from the pool, switches it on, then calls setEffect.
    void init();
    // Switches the object off and gives it back to the pool under `path`.
    void release();
    bool getIsOver() const { return isOver; }
    // The transform of the object, or null when there is none (or it was destroyed).
    engine::Transform* transform() const;

    // Sets the effect up on its object once it is taken; nothing here.
    virtual void setEffect() {}
    // Counts the effect's time; it is over once lifeTime has passed. Nothing happens once it is
    // over or its object is gone.
    virtual void update(float deltaTime);
};

}  // namespace GameLib::GameEntity
