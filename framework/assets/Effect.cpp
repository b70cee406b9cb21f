/*
 * Ties an effect's life to a pooled object: init borrows it, update only marks the effect as over,
 * and release hands the object back. The path must stay the same from init to release, because it
 * is the pool's key.
 */
#include "framework/assets/Effect.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/assets/EffectPool.hpp"

namespace GameLib::GameEntity {

void Effect::init() {
    engine::GameObject& object = EffectPool::getEffect(path);
    sceneObject = &object;
    object.SetActive(true);
    // Runs last, so an override can already use sceneObject and transform().
    setEffect();
}

void Effect::release() {
    engine::GameObject* object = sceneObject.Get();
    if (object == nullptr)
        return;
    object->SetActive(false);
    EffectPool::release(path, *object);
}

engine::Transform* Effect::transform() const {
    engine::GameObject* object = sceneObject.Get();
    return object ? &object->transform() : nullptr;
}

void Effect::update(float deltaTime) {
    if (isOver || !sceneObject)
        return;
    currentTime += deltaTime;
    // With lifeTime 2 and steps of 0.5, the fourth update reaches 2.0 and ends the effect.
    if (lifeTime > 0.0f && currentTime >= lifeTime)
        isOver = true;
}

}  // namespace GameLib::GameEntity
