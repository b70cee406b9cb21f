/*
 * Keeps one hero entry in step with the toggle and the star data. Awake loads the pictures and
 * adds the two listeners, setHeroId then ties the entry to a hero, and OnDestroy undoes both. The
 * lock is worked out from the global star count at each showLock, so the entry holds no star state
 * that could go stale.
 */
#include "screens/hero/HeroItem.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

void HeroItem::Awake() {
    try {
        _atals = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::heroIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        // The failure is not fatal: _atals stays empty and setHeroId then turns the image off.
        engine::Log::Warning(std::string("the hero list has no hero pictures: ") + failure.what());
    }
    if (engine::Toggle* toggle = t.Get())
        toggleListener_ = toggle->onValueChanged.AddListener(*this, [this](bool on) { toggleChanged(on); });
    EventCenter::addListener(GameLogicEventConst::heroUpgradeStar, *this, &HeroItem::heroUpgradeStarFun);
}

void HeroItem::OnDestroy() {
    if (engine::Toggle* toggle = t.Get(); toggle != nullptr && toggleListener_ >= 0)
        toggle->onValueChanged.RemoveListener(toggleListener_);
    toggleListener_ = -1;
    EventCenter::removeListener(GameLogicEventConst::heroUpgradeStar, *this, &HeroItem::heroUpgradeStarFun);
    _callback = nullptr;
    _atals.reset();
}

void HeroItem::setHeroId(std::int32_t heroId, const GameLib::Data::HeroConfig& hc, Callback callback) {
    _heroId = heroId;
    _hc = &hc;
    _callback = std::move(callback);
    if (engine::Image* picture = icon.Get()) {
        // A hero without a picture shows none, not a blank square.
        std::shared_ptr<engine::Sprite> sprite =
            _atals ? _atals->getSpriteByName("hero" + std::to_string(heroId)) : nullptr;
        // Tested before the next line moves the sprite away and leaves the pointer empty.
        picture->SetEnabled(sprite != nullptr);
        picture->SetSprite(std::move(sprite));
    }
    // The list shows what a hero can become; the detail panel shows what it is.
    if (StarItem* row = star.Get())
        row->updateStar(hc.MaxStar());
    showLock();
}

void HeroItem::heroUpgradeStarFun(std::string_view, const GameLib::Event::EventData& data) {
    // This form of any_cast gives null for another payload type instead of throwing, so the event
    // has to carry exactly a std::int32_t, as HeroUI sends it.
    if (const auto* id = std::any_cast<std::int32_t>(&data); id != nullptr && *id == _heroId)
        showLock();
}

void HeroItem::toggleChanged(bool on) {
    // The toggle also reports going off; passing that on would select the hero being left.
    if (on && _callback)
        _callback(_heroId);
}

void HeroItem::showLock() {
    if (engine::GameObject* lock = unlock.Get())
        lock->SetActive(GameGlobalData::getHeroStar(_heroId) == 0);
}
