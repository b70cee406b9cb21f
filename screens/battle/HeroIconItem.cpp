/*
 * Drives the hero portrait from three sides: SetHeroId binds it to a hero and fills it, events
 * refresh the selection mark and the language, and a timed check in Update follows hit points and
 * revival. Whether the hero stands decides between the health bar and the countdown, both when
 * filling and when checking. Until SetHeroId has accepted an id, _heroId is 0 and the check and
 * the language refresh do nothing.
 */
#include "screens/battle/HeroIconItem.hpp"

#include <string>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "units/heroes/Hero.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

// A failed load is only logged: _atals stays null, fill then shows no picture, and the
// subscriptions below are still made.
void HeroIconItem::Awake() {
    try {
        _atals = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::heroIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the hero portrait has no hero pictures: ") + failure.what());
    }
    EventCenter::addListener(GameLogicEventConst::selectedHero, *this, &HeroIconItem::selectedHeroFun);
    EventCenter::addListener(GameLib::View::UIEvent::LanguageChangeEvent, *this,
                             &HeroIconItem::langChangeFun);
}

void HeroIconItem::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::selectedHero, *this, &HeroIconItem::selectedHeroFun);
    EventCenter::removeListener(GameLib::View::UIEvent::LanguageChangeEvent, *this,
                                &HeroIconItem::langChangeFun);
    _atals.reset();
}

void HeroIconItem::SetHeroId(std::int32_t id) {
    if (id <= 0)
        return;
    _heroId = id;
    // The cast gives null when the data is absent or of another type, and _hc then becomes null
    // too. The later code tests _hc only.
    _pb = dynamic_cast<GameLogic::Data::PBData*>(
        GameLib::Data::DataManager::getData(GameLogic::Data::PBData::name));
    _hc = _pb != nullptr ? _pb->getHeroConfigs().find(id) : nullptr;
    if (_hc == nullptr)
        engine::Log::Warning("the hero portrait shows hero " + std::to_string(id) +
                             ", which the hero table lacks: no revival wait to count");
    GameLogic::Game::Level* level = GameControl::currentLevel();
    // The hero is looked up once, here. The checks go on using this reference and do not ask the
    // level again.
    _hero = level != nullptr ? level->getBattleHero() : nullptr;
    fill();
    // The portrait has just been filled, so the next check waits a full interval.
    _time = 0.0f;
}

// A hero that is gone and one that is present but dead count alike as fallen.
bool HeroIconItem::heroStands() const {
    const GameLogic::Map::Unit::Hero* hero = _hero.Get();
    return hero != nullptr && !hero->isDead;
}

void HeroIconItem::showRevival(std::int32_t remaining) {
    if (engine::GameObject* overlay = reliveOverlay.Get())
        overlay->SetActive(true);
    if (engine::Image* bar = heroHp.Get())
        bar->SetFillAmount(0.0f);
    if (engine::Text* text = reliveCDText.Get())
        text->SetText(std::to_string(remaining) + "s");
}

// Redraws everything from the current state, so it can be run again at any time, as the language
// change does.
void HeroIconItem::fill() {
    const std::int32_t relive = _hc != nullptr ? _hc->ReliveCD() : 0;
    engine::Log::Debug("复活cd:" + std::to_string(relive));
    if (!heroStands()) {
        // A wait of 10 with 4 already passed shows "6s". Without a table row the wait counts as 0.
        showRevival(relive - GameGlobalData::getHeroDeadTime(_heroId));
    } else {
        if (engine::GameObject* overlay = reliveOverlay.Get())
            overlay->SetActive(false);
        // A hero made this frame has no attributes until it starts; it starts whole.
        const GameLogic::Map::Unit::Hero& hero = *_hero.Get();
        // Hit points of 60 out of 120 fill half the bar. The test on maxHp also keeps the division
        // from zero.
        if (engine::Image* bar = heroHp.Get())
            bar->SetFillAmount(hero.maxHp > 0.0 ? static_cast<float>(hero.hp() / hero.maxHp) : 1.0f);
    }
    const int stars = GameGlobalData::getHeroStar(_heroId);
    for (std::size_t i = 0; i < starList.size(); ++i)
        if (engine::Image* star = starList[i].Get())
            star->gameObject().SetActive(static_cast<int>(i) < stars);
    if (engine::Image* picture = Icon.Get()) {
        // A hero without a picture shows none, not a blank square.
        std::shared_ptr<engine::Sprite> sprite =
            _atals ? _atals->getSpriteByName("hero" + std::to_string(_heroId)) : nullptr;
        // Must come before the next line, which moves the sprite away and leaves the pointer null.
        picture->SetEnabled(sprite != nullptr);
        picture->SetSprite(std::move(sprite));
    }
    if (engine::Text* name = heroNameText.Get())
        name->SetText(GameControl::getLang(LanguageKey::heroName.Key(_heroId)));
    showSelection();
}

void HeroIconItem::showSelection() {
    if (engine::Image* mark = selectImage.Get())
        mark->gameObject().SetActive(_heroId == GameGlobalData::SelectHeroId());
}

void HeroIconItem::selectedHeroFun(std::string_view, const GameLib::Event::EventData&) {
    showSelection();
}

void HeroIconItem::langChangeFun(std::string_view, const GameLib::Event::EventData&) {
    if (_heroId > 0)
        fill();
}

void HeroIconItem::Update() {
    if (_heroId <= 0)
        return;
    _time += engine::Time::Current().deltaTime();
    // The time is set back to zero and not reduced by the interval, so any excess is dropped:
    // frames of 0.04 s lead to a check on every third one, at 0.12 s.
    if (_time <= kCheckInterval)
        return;
    _time = 0.0f;
    check();
}

// Does one of three things: updates the bar of a standing hero, shows the seconds left, or asks
// for the hero anew once none are left.
void HeroIconItem::check() {
    if (heroStands()) {
        const GameLogic::Map::Unit::Hero& hero = *_hero.Get();
        if (engine::Image* bar = heroHp.Get())
            bar->SetFillAmount(hero.maxHp > 0.0 ? static_cast<float>(hero.hp() / hero.maxHp) : 0.0f);
        return;
    }
    // Without a row the wait is unknown, so the hero is never revived from here.
    if (_hc == nullptr)
        return;
    const std::int32_t remaining = _hc->ReliveCD() - GameGlobalData::getHeroDeadTime(_heroId);
    if (remaining > 0) {
        showRevival(remaining);
        return;
    }
    // Reached when the remainder is 0 or less, as with a wait of 10 and 10 passed. If the hero is
    // not in battle or no level runs, nothing happens and the next check tries again. The creation
    // stays the last step because it replaces this portrait.
    if (GameGlobalData::heroInBattle(_heroId))
        if (GameLogic::Game::Level* level = GameControl::currentLevel())
            level->createHero(_heroId);
}

void HeroIconItem::OnPointerClick(const engine::PointerEventData&) {
    // Asks only that the hero exists, not that it stands, so a fallen hero still present can be
    // selected.
    if (_hero.Get() == nullptr)
        return;
    engine::Log::Debug("选中英雄:" + std::to_string(_heroId));
    // Only the shared selection is set here; the mark is redrawn by selectedHeroFun when the event
    // arrives.
    GameGlobalData::set_SelectHeroId(_heroId);
}
