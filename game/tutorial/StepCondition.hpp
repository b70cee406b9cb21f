#pragma once

#include <functional>

namespace GameLogic::Help {

// The conditions a tutorial's steps would be registered with: the opening steps (1 to 6, and 16,
// which starts a second part) run while they are not done; every other step waits for the one
// before it. Step n's condition is `condition(n)`; ids 1 to 21 have one.
class StepCondition final {
public:
    static std::function<bool()> condition(int stepId);
};

// Where a tutorial's step actions would live. The game has none: the tutorial is dormant.
class StepHandler final {};

}  // namespace GameLogic::Help
