#pragma once

#include <string>

// A distribution channel's platform plug-in: the code that talks to the channel's own services
// (initialisation, user login, account switch). The holder, PluginManager, owns the plug-in of
// the running channel and forwards the platform side's messages to it. Main thread only.
class IPlatformSDK {
public:
    virtual ~IPlatformSDK() = default;

    // Leave the channel's services.
    virtual void exit() = 0;
    // The logged-in user's id.
    virtual std::string getUID() = 0;
    // The platform side reports its initialisation.
    virtual void OnInit(const std::string& msg) = 0;
    // The platform side reports a login; the text may carry the user's credentials.
    virtual void OnLogin(const std::string& msg) = 0;
    // Any other message of the platform side.
    virtual void OnMessage(const std::string& msg) = 0;
    // Start the plug-in.
    virtual void init() = 0;
    virtual bool isLogined() = 0;
    virtual bool isSupportedSwitchAccount() = 0;
    // Start a login.
    virtual void login() = 0;
    // Start an account switch.
    virtual void switchAccount() = 0;
};
