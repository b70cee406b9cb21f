/*
 * Connects the host to the start-up object. Start installs the hooks, builds the first scene and
 * keeps a Ref to its Main; FocusChanged and Quit go through that Ref and do nothing when it is
 * empty.
 */
#include "startup/WuxingGame.hpp"

#include "data/store/DataManager.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/input/InputControl.hpp"
#include "framework/net/NetManager.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "startup/FirstScene.hpp"
#include "startup/FrameworkHooks.hpp"
#include "startup/GameFramework.hpp"

void WuxingGame::Start(engine::World& world) {
    // Installed before the scene is built, so objects created there find the hooks in place.
    InstallFrameworkHooks();
    BuildFirstScene(world);
    engine::GameObject* startup = world.Find("Main");
    // A scene without an object named "Main" leaves the Ref empty rather than failing here.
    main_ = startup != nullptr ? startup->GetComponent<Main>() : nullptr;
}

void WuxingGame::FocusChanged(bool hasFocus) {
    if (Main* main = main_.Get())
        main->OnApplicationFocus(hasFocus);
}

void WuxingGame::Quit() {
    // A save that fails at quit (a full disk) is logged like any other engine-called handler;
    // the run still ends normally.
    if (Main* main = main_.Get())
        engine::Guarded(*main, "OnApplicationQuit", [main] { main->OnApplicationQuit(); });
}

void WuxingGame::ResetStatics() {
    GameLib::GameFramework::reset();
    // The sweep timer is cleared on its own so that the next run starts counting from zero.
    GameLib::GameFramework::time = 0.0;
    GameLib::Assets::AssetBundleLoader::Clear();
    GameLib::Event::EventCenter::clearup();
    GameLogic::Control::GameControl::ResetForTests();
}
