#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/view/IUIPathConfig.hpp"
#include "framework/view/UIEffectBase.hpp"

namespace GameLib::View {

// Opens and closes the game's screens by key. A key's row in the screen-path table names the
// object template of its screen; at most one instance of a key is open, and every open screen
// hangs under the screen root "UIRoot" (in "Canvas") in the order it was opened, the last drawn
// on top. Errors are exceptions to the caller. Main thread only.
//
// An effect name is optional: none opens or closes at once; a name (even the empty one) runs
// the open or close through a task, one frame later at the earliest. A name that is not
// registered is refused before anything happens.
class UIManager final {
public:
    using EffectName = std::optional<std::string>;

    UIManager() = delete;

    // The screen-path provider; the config holder installs itself when the tables are loaded.
    static inline IUIPathConfig* UiPathsConfig = nullptr;
    // Stores the current language key (the data layer's); the start-up installs it, as the data
    // layer sits above the framework. None is skipped.
    static inline std::function<void(const std::string& langKey)> languageKeySetter;

    // Makes the screen root under "Canvas" and registers the default effect. Throws when the
    // scene has no "Canvas" or when the default effect is registered already.
    static void init();

    static engine::GameObject& openUI(const std::string& uiName,
                                      const EffectName& uiEffectName = std::nullopt);
    static void closeUI(const std::string& uiName, const EffectName& uiEffectName = std::nullopt);
    // The open instance of the key, or null.
    static engine::GameObject* getUI(std::string_view uiName);
    // Draws the key's screen above the others when it is open.
    static void setUITopShow(std::string_view uiName);
    // Throws std::runtime_error "界面管理器没有设置配置表" when no provider is installed.
    static const GameLib::Data::UIPathConfig& GetUiPathConfig(std::string_view key);
    // A name already registered keeps its first effect. A none effect is allowed: a screen
    // opened or closed with its name goes through a task without animation.
    static void addUIEffect(const std::string& key, std::shared_ptr<UIEffectBase> obj);
    // Stores the key first, then tells every enabled screen.
    static void changeLangauge(const std::string& langKey);
    // Destroys every open screen, without events or sounds.
    static void clear();
    // clear(), then forgets the effects.
    static void reset();

    // The screen root's layout rectangle, or null before init (or once it is destroyed).
    static engine::RectTransform* root() { return root_.Get(); }
    static bool hasUIEffect(std::string_view key) { return uiEffects.contains(key); }

private:
    // The registered effect of a name (null for none or the empty name); throws
    // std::out_of_range for a name that is not registered.
    static std::shared_ptr<UIEffectBase> effectFor(const EffectName& uiEffectName);
    static engine::Routine openRoutine(engine::Ref<engine::GameObject> instance, std::string uiName,
                                       std::shared_ptr<UIEffectBase> effect);
    static engine::Routine closeRoutine(engine::Ref<engine::GameObject> instance, std::string uiName,
                                        std::shared_ptr<UIEffectBase> effect);

    static inline engine::Ref<engine::RectTransform> root_;
    static inline std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> uiObjects;
    static inline std::map<std::string, std::shared_ptr<UIEffectBase>, std::less<>> uiEffects;
};

}  // namespace GameLib::View
