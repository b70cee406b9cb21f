/*
 * Opens and closes screens by key, keeping a weak handle per open screen and dispatching start and
 * end events around each change. init must run first: it makes the root that screens are parented
 * to and registers the default effect. openUI and closeUI update uiObjects before they return;
 * when an effect name is given, the end event, and on closing the destruction too, is left to a
 * routine that waits for the effect. clear destroys the open screens, and reset also forgets the
 * effects.
 */
#include "framework/view/UIManager.hpp"

#include <stdexcept>
#include <utility>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Vector2.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/thread/Task.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/view/UIView.hpp"

namespace GameLib::View {

using GameLib::Event::EventCenter;

void UIManager::init() {
    engine::World& world = engine::World::Current();
    engine::GameObject* canvas = world.Find("Canvas");
    if (canvas == nullptr)
        throw std::runtime_error("the screen manager needs a scene object named \"Canvas\"");
    // Checked before the root is made, so a second init leaves the first root alone.
    if (uiEffects.contains(UIEffectBase::name))
        throw std::invalid_argument(std::string("the screen effect \"") + UIEffectBase::name +
                                    "\" is registered already");

    engine::GameObject& uiRoot = world.CreateGameObject("UIRoot");
    auto& rect = uiRoot.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with zero offsets stretch the root over the whole canvas.
    rect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
    rect.SetOffsetMin(engine::Vector2(0.0f, 0.0f));
    rect.SetOffsetMax(engine::Vector2(0.0f, 0.0f));
    uiRoot.transform().SetParent(&canvas->transform(), false);
    root_ = engine::Ref<engine::RectTransform>(&rect);

    uiEffects.emplace(UIEffectBase::name, std::make_shared<UIEffectBase>());
}

// Gives null for no name and for an empty one, and throws for an unknown one. Callers tell the two
// null cases apart by uiEffectName itself: no name finishes at once, while an empty one still goes
// through the routine, without an animation.
std::shared_ptr<UIEffectBase> UIManager::effectFor(const EffectName& uiEffectName) {
    if (!uiEffectName || uiEffectName->empty())
        return nullptr;
    auto it = uiEffects.find(*uiEffectName);
    if (it == uiEffects.end())
        throw std::out_of_range("no screen effect is registered under \"" + *uiEffectName + "\"");
    return it->second;
}

engine::GameObject& UIManager::openUI(const std::string& uiName, const EffectName& uiEffectName) {
    // A screen that is still alive is returned as it is, with no event, sound or effect, and the
    // effect name is not looked up.
    if (auto it = uiObjects.find(uiName); it != uiObjects.end()) {
        if (engine::GameObject* open = it->second.Get()) {
            engine::Log::Debug("已经打开了:" + uiName);
            return *open;
        }
        // Destroyed behind the manager's back (a scene unload): the key counts as closed.
        uiObjects.erase(it);
    }
    // Refused before the start event, so a bad name leaves no trace.
    std::shared_ptr<UIEffectBase> effect = effectFor(uiEffectName);

    EventCenter::dispatchEvent(UIEvent::UIOpenStartEvent, uiName);
    const GameLib::Data::UIPathConfig& row = GetUiPathConfig(uiName);
    engine::RectTransform* parent = root_.Get();
    if (parent == nullptr)
        throw std::logic_error("the screen manager has no screen root: init has not run");

    const std::string path = row.Path();
    auto layout = GameLib::Assets::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
    engine::GameObject& instance = layout->Instantiate(parent->gameObject().world());
    const engine::Ref<engine::GameObject> handle(&instance);

    // Recorded before the sound, the effect and the end event, so code they run can already reach
    // the screen through getUI.
    uiObjects[uiName] = handle;
    GameLib::Assets::AssetBundleLoader::setReferenceObject(&instance, path);
    instance.transform().SetParent(&parent->transform(), false);
    if (auto* view = instance.GetComponent<UIView>())
        view->playOpenAudio();

    if (!uiEffectName)
        EventCenter::dispatchEvent(UIEvent::UIOpenEndEvent, uiName);
    else
        GameLib::Task(openRoutine(handle, uiName, std::move(effect)));
    return instance;
}

void UIManager::closeUI(const std::string& uiName, const EffectName& uiEffectName) {
    auto it = uiObjects.find(uiName);
    // Closing a key that is not recorded only logs: no event goes out and the effect name is not
    // checked.
    if (it == uiObjects.end()) {
        engine::Log::Debug("已经关闭:" + uiName);
        return;
    }
    // Looked up before the start event and the erase, so an unknown effect name throws with the
    // screen still open.
    std::shared_ptr<UIEffectBase> effect = effectFor(uiEffectName);

    EventCenter::dispatchEvent(UIEvent::UICloseStartEvent, uiName);
    const engine::Ref<engine::GameObject> handle = it->second;
    // The key is free from here on, so openUI can make a new screen under it while the old one
    // plays its close effect.
    uiObjects.erase(it);
    if (engine::GameObject* instance = handle.Get())
        if (auto* view = instance->GetComponent<UIView>())
            view->playCloseAudio();

    if (!uiEffectName) {
        if (engine::GameObject* instance = handle.Get())
            instance->world().Destroy(*instance);
        EventCenter::dispatchEvent(UIEvent::UICloseEndEvent, uiName);
    } else {
        GameLib::Task(closeRoutine(handle, uiName, std::move(effect)));
    }
}

// The routines hold the screen by a weak handle and the key by value: the screen may be closed
// or replaced while they wait, and the end event still goes out for the key.
engine::Routine UIManager::openRoutine(engine::Ref<engine::GameObject> instance, std::string uiName,
                                       std::shared_ptr<UIEffectBase> effect) {
    if (effect)
        co_await effect->openEffect(instance);
    EventCenter::dispatchEvent(UIEvent::UIOpenEndEvent, uiName);
    co_await engine::NextFrame();
}

engine::Routine UIManager::closeRoutine(engine::Ref<engine::GameObject> instance, std::string uiName,
                                        std::shared_ptr<UIEffectBase> effect) {
    if (effect)
        co_await effect->closeEffect(instance);
    if (engine::GameObject* screen = instance.Get())
        screen->world().Destroy(*screen);
    EventCenter::dispatchEvent(UIEvent::UICloseEndEvent, uiName);
    co_await engine::NextFrame();
}

// Null for a key that is not recorded, and also for one whose object has been destroyed; such an
// entry stays until openUI, closeUI or clear removes it.
engine::GameObject* UIManager::getUI(std::string_view uiName) {
    auto it = uiObjects.find(uiName);
    return it == uiObjects.end() ? nullptr : it->second.Get();
}

void UIManager::setUITopShow(std::string_view uiName) {
    if (engine::GameObject* screen = getUI(uiName))
        screen->transform().SetAsLastSibling();
}

const GameLib::Data::UIPathConfig& UIManager::GetUiPathConfig(std::string_view key) {
    if (UiPathsConfig == nullptr)
        throw std::runtime_error("界面管理器没有设置配置表");
    return UiPathsConfig->getUIPathConfig(key);
}

// The first entry under a key wins, so adding one that is already present changes nothing. Taking
// the default effect's name before init makes init throw.
void UIManager::addUIEffect(const std::string& key, std::shared_ptr<UIEffectBase> obj) {
    uiEffects.emplace(key, std::move(obj));
}

// The setter runs before the event, so listeners are called after the new key has been handed
// over. Without a setter only the event goes out.
void UIManager::changeLangauge(const std::string& langKey) {
    if (languageKeySetter)
        languageKeySetter(langKey);
    EventCenter::dispatchEvent(UIEvent::LanguageChangeEvent);
}

// Destroys the screens without sounds, effects or close events; the root and the registered
// effects stay.
void UIManager::clear() {
    for (auto& [key, handle] : uiObjects)
        if (engine::GameObject* screen = handle.Get())
            screen->world().Destroy(*screen);
    uiObjects.clear();
}

// Forgetting the effects is what lets init run again, since it throws while the default effect is
// registered.
void UIManager::reset() {
    clear();
    uiEffects.clear();
}

}  // namespace GameLib::View

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::View::UIManager", [] {
        using GameLib::View::UIManager;
        UIManager::reset();
        // UIManager::reset leaves the table and the setter in place, so both are dropped here.
        UIManager::UiPathsConfig = nullptr;
        UIManager::languageKeySetter = nullptr;
    });

}  // namespace
