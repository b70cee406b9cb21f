/*
 * Passes platform calls through one recorded holder to the plug-in it holds. init() asks the
 * installed factory for a plug-in, keeps it and starts it; while none is held, the forwarding
 * calls do nothing beyond logging. The factory is stored outside the holder, so a holder made
 * after another was destroyed can still use it.
 */
#include "framework/platform/PluginManager.hpp"

#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace {

engine::Ref<PluginManager> g_instance;

PluginManager::PluginFactory& Factory() {
    // Built on first use, so a factory can be installed even while other files' statics are being
    // constructed.
    static PluginManager::PluginFactory factory;
    return factory;
}

}  // namespace

PluginManager& PluginManager::current() {
    if (PluginManager* holder = g_instance.Get())
        return *holder;
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateGameObject("PluginManager");
    world.DontDestroyOnLoad(object);
    PluginManager& holder = object.AddComponent<PluginManager>();
    // Awake records the same pointer; storing it here too lets the next current() find this holder
    // whether or not Awake has run yet.
    g_instance = &holder;
    return holder;
}

void PluginManager::SetPluginFactory(PluginFactory factory) {
    Factory() = std::move(factory);
}

void PluginManager::Awake() {
    // The newest holder is the one; there is no duplicate test.
    g_instance = this;
}

void PluginManager::OnDestroy() {
    // Any holder's end forgets the recorded one, even when that is another holder: current()
    // then makes a fresh holder.
    g_instance.Reset();
}

void PluginManager::init() {
    // A copy: the factory may install another while it runs.
    const PluginFactory factory = Factory();
    // The factory runs while the old plug-in still exists; the assignment then destroys the old
    // one, before the new one's init() is called.
    if (std::unique_ptr<IPlatformSDK> plugin = factory ? factory() : nullptr)
        currentPlatformSDK = std::move(plugin);
    else if (!currentPlatformSDK)
        return;
    engine::Log::Debug("SDK init");
    currentPlatformSDK->init();
}

void PluginManager::OnInit(const std::string& msg) {
    engine::Log::Debug(msg);
    if (currentPlatformSDK)
        currentPlatformSDK->OnInit(msg);
}

void PluginManager::OnLogin(const std::string& msg) {
    engine::Log::Debug(fmt::format("OnLogin: {} bytes", msg.size()));
    if (currentPlatformSDK)
        currentPlatformSDK->OnLogin(msg);
}

void PluginManager::OnMessage(const std::string& msg) {
    if (currentPlatformSDK)
        currentPlatformSDK->OnMessage(msg);
}

void PluginManager::login() {
    if (currentPlatformSDK)
        currentPlatformSDK->login();
}

void PluginManager::switchAccount() {
    if (currentPlatformSDK)
        currentPlatformSDK->switchAccount();
}

void PluginManager::exit() {
    if (currentPlatformSDK)
        currentPlatformSDK->exit();
}

void PluginManager::Restart(std::int32_t) {}
