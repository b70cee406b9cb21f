/*
 * Connects the framework's and engine's replaceable callbacks to the game's data, assets and
 * platform code. InstallFrameworkHooks mostly stores functions that run later, when a clip, text,
 * texture or plug-in is requested, so they read the state of that moment. Component registration
 * is guarded to happen once, while the other hooks are set again on each call.
 */
#include "startup/FrameworkHooks.hpp"

#include <memory>
#include <string>

#include "data/store/DataManager.hpp"
#include "data/store/LanguageType.hpp"
#include "engine/assets/ComponentRegistry.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/host/Game.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Application.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Text.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/input/InputControl.hpp"
#include "framework/platform/PluginManager.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/ExtendedInputModule.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/platform/TapTapPlugin.hpp"
#include "startup/Main.hpp"

namespace {

// Gives null when there is no event system or when its object carries no extended input module, so
// a caller sees the same result as for no object under the pointer.
engine::GameObject* CurrentObjectOf(int pointerId) {
    engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr)
        return nullptr;
    auto* module = events->gameObject().GetComponent<GameLib::UI::ExtendedInputModule>();
    return module != nullptr ? module->GetCurrentObject(pointerId) : nullptr;
}

// Scripted runs (--input-script) wait for a screen before they tap on it.
void SignalOpenedScreen(std::string_view, const std::any& data) {
    // The pointer form of any_cast returns null for another payload type, so such an event is
    // ignored. A key "wuxingui" would send the signal "screenOpened:wuxingui".
    if (const auto* key = std::any_cast<std::string>(&data))
        engine::Input::Signal("screenOpened:" + *key);
}

}  // namespace

void ApplyTextLanguage(const std::string& langKey) {
    // An unknown key leaves the current text language in place. The cast carries the number over,
    // so both enums must keep the same values for the same languages.
    if (const auto language = GameLogic::Data::LanguageTypeFromKey(langKey))
        engine::Text::SetLanguage(static_cast<engine::TextLanguage>(*language));
}

void InstallFrameworkHooks() {
    // Survives between calls, so a second install skips the registrations but still renews the
    // hooks below.
    static bool registered = false;
    if (!registered) {
        GameLogic::RegisterGameComponents();
        engine::ComponentRegistry::Register<Main>("Main");
        registered = true;
    }

    // The owner is passed on to the loader with the clip's path, unlike the texture loader below,
    // which passes null.
    GameLib::Audio::AudioManager::clipLoader = [](const std::string& path, engine::GameObject& owner) {
        return GameLib::Assets::AssetBundleLoader::Load<engine::AudioClip>(&owner, path);
    };
    GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
    GameLib::GameInput::InputControl::setScreenPointerQuery(
        {[](int pointerId) {
             engine::EventSystem* events = engine::EventSystem::current();
             return events != nullptr && events->IsPointerOverGameObject(pointerId);
         },
         CurrentObjectOf});
    GameLib::View::UIView::configDataLookup = [](std::string_view name) {
        return GameLib::Data::DataManager::getData(name);
    };
    // Stores the key and updates the text stack in one step, so a language set through the UI
    // manager reaches both. The key is stored even when ApplyTextLanguage does not recognise it.
    GameLib::View::UIManager::languageKeySetter = [](const std::string& langKey) {
        GameLib::Data::DataManager::langKey = langKey;
        ApplyTextLanguage(langKey);
    };
    // Pictures of templates and screens come from the content bundles (a sprite is its whole
    // texture); a missing one draws the widget plain and a mesh white.
    engine::RenderAssets::SetTextureLoader([](const std::string& path) -> std::shared_ptr<engine::Texture2D> {
        // Only a load error becomes a null texture; other exceptions pass through to the caller.
        try {
            return GameLib::Assets::AssetBundleLoader::Load<engine::Texture2D>(nullptr, path);
        } catch (const GameLib::Assets::AssetLoadError&) {
            return nullptr;
        }
    });
    // The channel is read when the factory runs, not at installation. Channels other than TapTap
    // get a null plug-in.
    PluginManager::SetPluginFactory([]() -> std::unique_ptr<IPlatformSDK> {
        if (GameLogic::Control::GameControl::CurrentGameChannel ==
            GameLogic::Control::GameChannel::ChannelTapTap)
            return std::make_unique<TapTapPlugin>();
        return nullptr;
    });
    engine::Application::SetQuitHandler([] { engine::RequestQuit(); });
    // Removing the listener before adding it keeps a repeated install from signalling one opened
    // screen twice.
    GameLib::Event::EventCenter::removeListener(GameLib::View::UIEvent::UIOpenEndEvent, &SignalOpenedScreen);
    GameLib::Event::EventCenter::addListener(GameLib::View::UIEvent::UIOpenEndEvent, &SignalOpenedScreen);
}
