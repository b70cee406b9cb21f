/*
 * Looks up the level text through the config holder at Start and again on each level_change event,
 * whose payload is not used.
 */
#include "screens/battle/LevelUI.hpp"

#include "data/config/PBData.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/LanguageKey.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Data::GameLogicEventConst;

void LevelUI::Awake() {
    // Taken once and not asked for again: if pb() gives null here, refresh() does nothing for as
    // long as this component lives.
    _pd = GameLogic::Control::GameControl::pb();
    EventCenter::addListener(GameLogicEventConst::level_change, *this, &LevelUI::levelChangeFun);
}

void LevelUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::level_change, *this, &LevelUI::levelChangeFun);
}

void LevelUI::Start() {
    refresh();
}

void LevelUI::levelChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    refresh();
}

void LevelUI::refresh() {
    if (_pd != nullptr)
        (void)_pd->getLanguage(LanguageKey::level);
}
