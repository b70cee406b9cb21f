#pragma once

#include <string_view>

namespace GameLib::Event {

// Names of the framework's start-up events.
struct GameEventConst final {
    GameEventConst() = delete;

    static constexpr std::string_view GAME_CHECK_UPDATE = "gameCheckUpdate";
    // Data: int, the number of bundles to download once the file lists are compared.
    static constexpr std::string_view GAME_LOAD_RES_START = "gameLoadResStart";
    // Data: int, the number of bundles still to download, after each finished bundle.
    static constexpr std::string_view GAME_LOAD_RES_PROGRESS = "gameLoadResProgress";
    // Data: none. The content is up to date and the config holder may be built.
    static constexpr std::string_view GAME_RES_UPDATE_COMPLETE = "gameResUpdateComplete";
    static constexpr std::string_view GAME_LOGIN = "gameLogin";
    static constexpr std::string_view GAME_LOGIN_COMPLETE = "gameLoginComplete";
    static constexpr std::string_view SDK_Login_msg = "sdkLoginMsg";
    static constexpr std::string_view selectServerComplete = "selectServerComplete";
};

}  // namespace GameLib::Event
