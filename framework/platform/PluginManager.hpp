#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "framework/platform/IPlatformSDK.hpp"

// Holds the platform plug-in of the running distribution channel, on the scene object
// "PluginManager" that survives scene loads. The channel's native side addresses its messages
// to that object by name and by operation (OnInit, OnLogin, OnMessage) with one text argument,
// so the object must bear exactly that name.
//
// Which plug-in a channel needs is the game's decision (the framework cannot see the game's
// channel setting): start-up installs a factory before it calls init. Without a factory, or
// when the factory makes none, the channel has no plug-in (the Android store build).
//
// Main thread only; the engine delivers the platform side's messages there.
class PluginManager final : public engine::Behaviour {
public:
    // Makes the running channel's plug-in, or none when the channel has no plug-in.
    using PluginFactory = std::function<std::unique_ptr<IPlatformSDK>()>;

    PluginManager() = default;

    // The holder, made in the current world on first use and again after its object was
    // destroyed (the new one holds no plug-in until init runs).
    static PluginManager& current();
    static void SetPluginFactory(PluginFactory factory);

    // Makes and starts the channel's plug-in, replacing any held before; on a channel without
    // a plug-in, starts the held one again, if any.
    void init();

    // The platform side's messages. OnInit writes its text to the log, OnLogin only the text's
    // length (a login answer may carry a token); then each forwards to the plug-in if one is held.
    void OnInit(const std::string& msg);
    void OnLogin(const std::string& msg);
    void OnMessage(const std::string& msg);

    // The plug-in held, or null.
    IPlatformSDK* getPlatformSDK() const { return currentPlatformSDK.get(); }

    void login();
    void switchAccount();
    void exit();
    // Asks the Android activity to restart the application after `delay`. This build has no
    // activity to ask, so it does nothing.
    void Restart(std::int32_t delay);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IPlatformSDK> currentPlatformSDK;
};
