/*
 * Base behaviour of a screen: enabling subscribes langChangeFun to the language event and
 * disabling takes the same subscription away, while sounds, proxies and data stores are reached
 * through thin static forwards. The data lookup is one static shared by every screen, and a reset
 * registered during static initialisation empties it.
 */
#include "framework/view/UIView.hpp"

#include "engine/core/StaticResets.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/net/NetManager.hpp"
#include "framework/view/UIEvent.hpp"

namespace GameLib::View {

using GameLib::Event::EventCenter;

// A subclass that overrides this or OnDisable has to call the base version too, or it misses
// language changes or stays subscribed while disabled.
void UIView::OnEnable() {
    EventCenter::addListener(UIEvent::LanguageChangeEvent, *this, &UIView::langChangeFun);
}

void UIView::OnDisable() {
    EventCenter::removeListener(UIEvent::LanguageChangeEvent, *this, &UIView::langChangeFun);
}

void UIView::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
}

void UIView::playOpenAudio() {
    playSound(kOpenSound);
}

void UIView::playCloseAudio() {
    playSound(kCloseSound);
}

GameLib::Net::Proxy* UIView::getProxy(const std::string& key) {
    return GameLib::Net::NetManager::getProxy(key);
}

GameLib::Data::IBaseData* UIView::getConfigData(std::string_view name) {
    return configDataLookup ? configDataLookup(name) : nullptr;
}

void UIView::playSound(std::string_view key) {
    GameLib::Audio::AudioManager::playEffect(key, nullptr, 0);
}

}  // namespace GameLib::View

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::View::UIView",
                                   [] { GameLib::View::UIView::configDataLookup = nullptr; });

}  // namespace
