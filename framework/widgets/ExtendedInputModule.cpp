/*
 * Looks up a pointer's record in an event system and returns the object it last entered.
 */
#include "framework/widgets/ExtendedInputModule.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"

namespace GameLib::UI {

engine::GameObject* ExtendedInputModule::GetCurrentObject(int pointerId) const {
    // An event system on this same object is preferred over the global current one.
    engine::EventSystem* events = gameObject().GetComponent<engine::EventSystem>();
    if (!events)
        events = engine::EventSystem::current();
    if (!events)
        return nullptr;
    const engine::PointerEventData* data = events->PointerData(pointerId);
    return data ? data->pointerEnter.Get() : nullptr;
}

}  // namespace GameLib::UI
