#pragma once

#include "engine/core/Behaviour.hpp"

namespace engine {
class GameObject;
}

namespace GameLib::UI {

// Sits beside the event system and answers one more question than it does: which object a
// given pointer last entered.
class ExtendedInputModule final : public engine::Behaviour {
public:
    ExtendedInputModule() = default;

    // nullptr when the event system has no record of that pointer (or there is none).
    engine::GameObject* GetCurrentObject(int pointerId) const;
};

}  // namespace GameLib::UI
