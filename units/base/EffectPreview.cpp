/*
 * Start fills the list of played effects, and Update turns frame time into whole steps for
 * stepEffects.
 */
#include "units/base/EffectPreview.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "units/effects/IEffect.hpp"

namespace GameLogic::Map::Unit {

void test::Start() {
    for (const engine::Ref<engine::GameObject>& object : tmp) {
        if (!object)
            continue;
        IEffect* effect = object->GetComponent<IEffect>();
        // Casts across from the interface to the component that Ref can hold; a null effect stays
        // null, so one test covers both cases.
        auto* component = dynamic_cast<engine::Component*>(effect);
        if (component == nullptr)
            continue;
        effect->Play();
        e.emplace_back(component);
    }
}

void test::Update() {
    const float frame = gameObject().world().time().deltaTime();
    if (delay > 0.0f) {
        // Time by which a frame overshoots the delay is dropped.
        delay -= frame;
        return;
    }
    _timeDelayCounter += frame;
    if (_frameTime <= 0.0f)
        return;
    // A frame of 0.1 s at 0.033 s per step gives three steps and carries about 0.001 s over.
    while (_timeDelayCounter >= _frameTime) {
        _timeDelayCounter -= _frameTime;
        stepEffects();
    }
}

void test::stepEffects() {
    for (const engine::Ref<engine::Component>& component : e)
        if (auto* effect = dynamic_cast<IEffect*>(component.Get()))
            effect->OnFrameUpdate();
}

}  // namespace GameLogic::Map::Unit
