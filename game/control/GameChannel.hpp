#pragma once

namespace GameLogic::Control {

// The distribution channel the build runs as; start-up chooses it from the package identifier.
enum class GameChannel { ChannelAndroid = 1, ChannelTapTap = 2 };

}  // namespace GameLogic::Control
