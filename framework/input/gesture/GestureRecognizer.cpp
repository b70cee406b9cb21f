#include "framework/input/gesture/GestureRecognizer.hpp"

#include "engine/core/World.hpp"

namespace GameLib::GameInput::Gesture {

bool GestureRecognizer::check(const FingerList& fingers) {
    return static_cast<std::int32_t>(fingers.size()) == getNeedFingerCount();
}

void GestureRecognizer::update(const FingerList& fingers) {
    if (check(fingers))
        execute(fingers);
}

float GestureRecognizer::now() {
    return engine::World::HasCurrent() ? engine::World::Current().time().time() : 0.0f;
}

}  // namespace GameLib::GameInput::Gesture
