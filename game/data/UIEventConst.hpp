#pragma once

#include <string_view>

namespace GameLogic::Data {

// Event names of the store channel plug-in.
struct UIEventConst final {
    UIEventConst() = delete;

    // None. The store plug-in has logged the player in.
    static constexpr std::string_view SDK_Login_SUCCESS = "loginSuccess";
};

}  // namespace GameLogic::Data
