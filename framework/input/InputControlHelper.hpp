#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLib::GameInput {

// Drives InputControl::update once per rendered frame from the scene object "inputControl",
// for a set-up where the framework's frame loop does not (InputControl::isSelfUpdate).
class InputControlHelper final : public engine::Behaviour {
public:
    InputControlHelper() = default;

protected:
    void Update() override;
};

}  // namespace GameLib::GameInput
