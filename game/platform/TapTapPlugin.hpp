#pragma once

#include <string>

#include "framework/platform/IPlatformSDK.hpp"

// The TapTap channel's platform plug-in. The channel asks nothing of the game: a login succeeds
// at once, the user is always logged in, and every other operation does nothing. The platform
// holder logs the platform side's messages before it forwards them here.
class TapTapPlugin final : public IPlatformSDK {
public:
    // Dispatched with no data when a login succeeds.
    static constexpr const char* kLoginSuccessEvent = "loginSuccess";

    TapTapPlugin() = default;

    void exit() override {}
    std::string getUID() override { return {}; }
    void OnInit(const std::string&) override {}
    void OnLogin(const std::string&) override {}
    void OnMessage(const std::string&) override {}
    void init() override {}
    bool isLogined() override { return true; }
    bool isSupportedSwitchAccount() override { return false; }
    void login() override;
    void switchAccount() override {}
};
