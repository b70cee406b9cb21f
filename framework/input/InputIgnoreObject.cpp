#include "framework/input/InputIgnoreObject.hpp"

#include "framework/input/InputControl.hpp"

namespace GameLib::GameInput {

void InputIgnoreObject::Start() {
    InputControl::addIgnoreObject(gameObject());
}

}  // namespace GameLib::GameInput
