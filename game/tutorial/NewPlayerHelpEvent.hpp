#pragma once

#include <string_view>

namespace GameLogic::Help {

// The event that asks the tutorial to run a step; its data is the step key ("step_" + id).
struct NewPlayerHelpEvent {
    static constexpr std::string_view NewPlayerHelp_Step = "NewPlayerHelp_Step";
};

// The kinds of hint a step could show.
enum class NewPlayerHelpType { Scale = 0, RedPoint = 1, Arrow = 2 };

}  // namespace GameLogic::Help
