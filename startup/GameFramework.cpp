/*
 * Runs the start-up chain, the per-frame update and the teardown of the framework's managers. init
 * loads the data store and starts the content update; when that reports completion, completeChain
 * brings up the remaining managers and calls the game's own start. Each step goes through runStep,
 * which turns an exception into a failed run with a message. The isUpdate flag holds update back
 * until the managers are ready.
 */
#include "startup/GameFramework.hpp"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "data/store/DataManager.hpp"
#include "data/store/DefaultConfigKey.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/host/Directories.hpp"
#include "engine/host/Game.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/assets/EntityManager.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/input/InputControl.hpp"
#include "framework/net/NetManager.hpp"
#include "framework/view/UIManager.hpp"

namespace GameLib {

namespace {
using GameLib::Data::DataManager;
}  // namespace

// Returns true only if work finished without throwing. The result lets callers stop the chain,
// since a later step may rely on an earlier one.
bool GameFramework::runStep(std::string_view step, const std::function<void()>& work) {
    engine::Log::Debug(fmt::format("start-up: {}", step));
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        engine::FailRun(fmt::format("The game could not start: {} failed: {}", step, e.what()));
    } catch (...) {
        engine::FailRun(fmt::format("The game could not start: {} failed", step));
    }
    return false;
}

void GameFramework::init(Callback initCallBack, Callback updateAssetsCallback) {
    // Both callbacks are kept for completeChain, which runs after the content update and so
    // possibly long after init has returned.
    initCallBack_ = std::move(initCallBack);
    updateAssetsCallback_ = std::move(updateAssetsCallback);

    // The next step reads its configuration from DataManager, so a failure here ends the start-up.
    if (!runStep("DataManager::init", [] { DataManager::init(); }))
        return;
    runStep("AssetBundleUpdate::init", [] {
        std::optional<std::string> cdnPath =
            DataManager::getDefaultConfigValueByKey(Data::DefaultConfigKey::cdnPath);
        // An absent key compares unequal to "local" and remains empty. The word "local" makes the
        // assets directory the content source.
        if (cdnPath == "local")
            cdnPath = engine::Directories::assetsPath();
        // Only the exact text "true" turns this on; an absent key or "True" gives false.
        const bool editorLoad =
            DataManager::getDefaultConfigValueByKey(Data::DefaultConfigKey::editorLoadCND) == "true";
        Assets::AssetBundleConst::editorLoadAssetBundle = editorLoad;
        // An absent key replaces the built-in address with none, as the configuration says.
        Assets::AssetBundleConst::cdnPath = cdnPath.value_or(std::string());
        // Both handlers are set before init below, so an outcome reported during that call already
        // finds them.
        Assets::AssetBundleUpdate::updateComplete = [] { completeChain(); };
        Assets::AssetBundleUpdate::updateFailed = [](const std::string& reason) {
            engine::FailRun(fmt::format("The game could not start: the content update failed: {}", reason));
        };
        Assets::AssetBundleUpdate::init();
    });
}

void GameFramework::completeChain() {
    // An empty callback is skipped and the chain goes on; one that throws stops it before the
    // managers start.
    if (updateAssetsCallback_ && !runStep("the content-ready callback", updateAssetsCallback_))
        return;
    if (!runStep("AudioManager::init", [] { Audio::AudioManager::init(); }))
        return;
    if (!runStep("UIManager::init", [] { View::UIManager::init(); }))
        return;
    if (!runStep("NetManager::init", [] { Net::NetManager::init(); }))
        return;
    if (!runStep("InputControl::init", [] { GameInput::InputControl::init(); }))
        return;
    // Set before the game's start callback, so the managers count as running by the time that
    // callback executes.
    isUpdate = true;
    if (initCallBack_)
        runStep("the game start", initCallBack_);
    // Both callbacks have run; nothing calls them again.
    initCallBack_ = nullptr;
    updateAssetsCallback_ = nullptr;
}

void GameFramework::update(float deltaTime) {
    if (!isUpdate)
        return;
    time += static_cast<double>(deltaTime);
    Audio::AudioManager::OnUpdate(deltaTime);
    // The sum must exceed the limit: at exactly ten seconds nothing happens, while 10.02 clears
    // the cache and restarts the count at 0.
    if (time > kSweepSeconds) {
        // What lies beyond the ten seconds is dropped, not carried over.
        time = 0.0;
        Assets::AssetBundleLoader::clearCache();
    }
    GameInput::InputControl::update(deltaTime);
    GameEntity::EntityManager::Instance().update(deltaTime);
}

void GameFramework::quit() {
    Net::NetManager::quit();
}

void GameFramework::reset() {
    // Cleared first, so that update does nothing from here until completeChain has run again.
    isUpdate = false;
    GameInput::InputControl::reset();
    Net::NetManager::reset();
    View::UIManager::reset();
    Assets::AssetBundleUpdate::reset();
    DataManager::clear();
    Audio::AudioManager::reset();
    GameEntity::EffectPool::clear();
    // The bundle cache goes last, after the managers and the effect pool have been reset.
    Assets::AssetBundleLoader::clearCache();
}

}  // namespace GameLib

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Startup, "GameLib::GameFramework", [] {
        // GameFramework::reset leaves the time counter alone, so it is zeroed separately here.
        GameLib::GameFramework::reset();
        GameLib::GameFramework::time = 0.0;
        GameLib::GameFramework::isUpdate = false;
    });

}  // namespace
