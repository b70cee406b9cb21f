/*
 * Swaps one cloned portrait for another: Start and the event handler both end in rebuild(), which
 * reads the hero's id from GameGlobalData, destroys the last clone and makes a new one.
 */
#include "screens/battle/HeroIconUI.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Data::GameLogicEventConst;

void HeroIconUI::Awake() {
    EventCenter::addListener(GameLogicEventConst::heroInBattleChange, *this,
                             &HeroIconUI::heroInBattleChangeFun);
}

void HeroIconUI::Start() {
    rebuild();
}

void HeroIconUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::heroInBattleChange, *this,
                                &HeroIconUI::heroInBattleChangeFun);
}

// The payload is ignored; the id is read from GameGlobalData::ToBattleHeroId, so that must hold
// the new hero before the event is sent.
void HeroIconUI::heroInBattleChangeFun(std::string_view, const GameLib::Event::EventData&) {
    rebuild();
}

void HeroIconUI::rebuild() {
    const std::int32_t id = GameLogic::Data::GameGlobalData::ToBattleHeroId;
    HeroIconItem* original = heroIconTemp.Get();
    // Returns before the old portrait is touched, so one already shown stays for an id of 0 or
    // less.
    if (id <= 0 || original == nullptr)
        return;
    if (HeroIconItem* shown = _item.Get())
        engine::Destroy(shown->gameObject());
    engine::GameObject& clone = engine::Instantiate(original->gameObject(), original->transform().parent());
    clone.SetActive(true);
    HeroIconItem* portrait = clone.GetComponent<HeroIconItem>();
    _item = portrait;
    if (portrait != nullptr)
        portrait->SetHeroId(id);
}
