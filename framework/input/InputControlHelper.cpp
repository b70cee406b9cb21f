#include "framework/input/InputControlHelper.hpp"

#include "engine/core/Time.hpp"
#include "framework/input/InputControl.hpp"

namespace GameLib::GameInput {

void InputControlHelper::Update() {
    InputControl::update(engine::Time::Current().deltaTime());
}

}  // namespace GameLib::GameInput
