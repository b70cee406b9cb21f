#pragma once

namespace engine {

// Registers the animation components that object templates may name (the Animator, with its
// states written in the template).
void RegisterAnimComponents();

}  // namespace engine
