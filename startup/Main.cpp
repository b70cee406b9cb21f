/*
 * Carries a run from the first scene into play, then feeds it frames, focus changes and the quit
 * notice. Start picks the distribution channel, runs two named steps that can end the run, and
 * hands GameFramework::init two callbacks: contentReady, which adds PBData, the server time and
 * the text language, and gameStart, which starts the game, the ads and the camera control. Update
 * and OnApplicationQuit share isInit as their gate: until gameStart has set it, no frame reaches
 * the framework or the game, and quitting leaves GameControl alone.
 */
#include "startup/Main.hpp"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/host/Directories.hpp"
#include "engine/host/Game.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/platform/BuildSettings.hpp"
#include "engine/platform/CrashReporter.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/events/GameEventConst.hpp"
#include "framework/platform/PluginManager.hpp"
#include "framework/thread/Loom.hpp"
#include "framework/utils/LibUtil.hpp"
#include "game/ads/RewardedAdControl.hpp"
#include "game/camera/CameraControl.hpp"
#include "game/control/GameControl.hpp"
#include "startup/FrameworkHooks.hpp"
#include "startup/GameFramework.hpp"

namespace {

using GameLib::GameFramework;
using GameLogic::Control::GameChannel;
using GameLogic::Control::GameControl;

std::string FocusText(bool state) {
    return state ? "True" : "False";
}

double RealTime() {
    return engine::Time::Current().realtimeSinceStartup();
}

}  // namespace

void Main::Awake() {
    engine::SetTargetFrameRate(30);
    engine::Log::Debug(std::string(engine::Application::platformName()));
}

void Main::Start() {
    GameControl::CurrentGameChannel = GameChannel::ChannelAndroid;
    // Exact and case-sensitive: a package that differs only in letter case is the store build.
    if (engine::Application::identifier() == engine::BuildSettings::tapTapApplicationId())
        GameControl::CurrentGameChannel = GameChannel::ChannelTapTap;
    engine::Log::Debug(GameControl::CurrentGameChannel == GameChannel::ChannelTapTap ? "ChannelTapTap"
                                                                                     : "ChannelAndroid");

    // A step that fails returns from Start at once, so nothing after it is begun, and above all
    // not the framework's chain.
    if (!GameFramework::runStep("PluginManager::init", [] { PluginManager::current().init(); }))
        return;
    if (!GameFramework::runStep("the crash reporter", [] {
            engine::CrashReporter::SetDebugMode(true);
            engine::CrashReporter::Start(engine::BuildSettings::crashReportAppId(),
                                         engine::Directories::persistentDataPath(),
                                         engine::BuildSettings::version());
            engine::CrashReporter::EnableUnhandledExceptionHandler();
        }))
        return;
    Loom::QueueOnMainThread([] { engine::Log::Debug("gameStart"); });

    // The callbacks can run many frames after Start has returned, so they hold a Ref and ask it
    // again when called; if the object is gone by then, they do nothing.
    engine::Ref<Main> self(this);
    GameFramework::init(
        [self] {
            if (Main* main = self.Get())
                main->gameStart();
        },
        [self] {
            if (Main* main = self.Get())
                main->contentReady();
        });
}

void Main::contentReady() {
    GameLib::Event::EventCenter::dispatchEvent(GameLib::Event::GameEventConst::GAME_RES_UPDATE_COMPLETE);
    GameLib::Data::DataManager::addData(std::make_shared<GameLogic::Data::PBData>());
    GameControl::SetServerTime(GameLib::Utils::LibUtil::GetTimeStamp());
    // The saved language is known since the data layer started; the screens open after this.
    ApplyTextLanguage(GameLib::Data::DataManager::langKey);
}

void Main::gameStart() {
    GameControl::Start();
    // Set only after GameControl::Start has returned: if that throws, Update stays idle and
    // OnApplicationQuit does not call GameControl::quit.
    isInit = true;
    engine::RewardedVideoService::Initialize(engine::BuildSettings::adAppId());
    RewardedAdControl::current().init();
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        throw std::runtime_error("the first scene has no main camera");
    auto& control = camera->gameObject().AddComponent<GameLogic::Map::CameraControl>();
    control.zoom = {30.0f, 60.0f};
    control.moveHorizontal = {0.0f, 0.0f};
    control.moveVertical = {110.0f, 110.0f};
}

void Main::Update() {
    if (!isInit)
        return;
    // The framework's step comes before the game's within a frame, so GameControl sees what the
    // framework did in the same frame.
    GameFramework::update(engine::Time::Current().deltaTime());
    GameControl::OnFrameUpdate();
    if (engine::Application::isAndroid() && engine::Input::GetKeyDown(engine::Key::Escape))
        engine::Application::Quit();
}

void Main::OnApplicationFocus(bool hasFocus) {
    if (!isWatchFocus)
        return;
    engine::Log::Debug("焦点:" + FocusText(hasFocus));
    if (hasFocus) {
        GameControl::isLoseFocus = false;
        // Logs the seconds spent without focus: lost at 100.0 and regained at 112.5 gives 12.5.
        // Before the first loss the field is still 0, so the whole running time is logged.
        engine::Log::Debug(fmt::format("失去焦点:{}", RealTime() - static_cast<double>(time)));
    } else {
        time = static_cast<float>(RealTime());
        GameControl::isLoseFocus = true;
    }
}

void Main::OnApplicationQuit() {
    // Runs even when start-up never finished, unlike the game's own quit below.
    GameFramework::quit();
    // A run that never reached the game has no progress of its own to write over the save.
    if (isInit)
        GameControl::quit();
}
