#pragma once

#include "engine/core/Behaviour.hpp"

namespace GameLogic::Game {

// Keeps its object looking at the main camera (its +z towards the camera, world up kept up),
// after everything has moved in the frame. Nothing happens while there is no main camera.
class SimpleBillboard final : public engine::Behaviour {
public:
    SimpleBillboard() = default;

protected:
    void LateUpdate() override;
};

}  // namespace GameLogic::Game
