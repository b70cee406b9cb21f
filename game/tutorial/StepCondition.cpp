/*
 * Builds predicates that read the tutorial's progress when called, not when made.
 */
#include "game/tutorial/StepCondition.hpp"

#include "game/tutorial/NewPlayerHelpControl.hpp"

namespace GameLogic::Help {

std::function<bool()> StepCondition::condition(int stepId) {
    // A null function counts as no condition in checkCanBeExectued.
    if (stepId < 1 || stepId > 21)
        return nullptr;
    const bool opensAPart = stepId <= 6 || stepId == 16;
    if (opensAPart)
        return [stepId] { return !NewPlayerHelpControl::current().checkCompleteId(stepId); };
    return [stepId] {
        NewPlayerHelpControl& help = NewPlayerHelpControl::current();
        // Step 7 runs once 6 is done and 7 is not.
        return help.checkCompleteId(stepId - 1) && !help.checkCompleteId(stepId);
    };
}

}  // namespace GameLogic::Help
