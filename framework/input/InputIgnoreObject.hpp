#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLib::GameInput {

// Marks its screen element as one that pointers pass through to the gestures: a press on it is
// still collected by InputControl. The scenes' layouts say which elements carry it.
class InputIgnoreObject final : public engine::Behaviour {
public:
    InputIgnoreObject() = default;

protected:
    void Start() override;
};

}  // namespace GameLib::GameInput
