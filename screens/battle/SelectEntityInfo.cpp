/*
 * Writes a unit's record into the panel and, separately, the row captions in the current language.
 * The two components share no state: setData() runs for each record and decides rows, portrait and
 * values, while the captions are written at Start and on a language change. Both write through
 * helpers that skip a field the layout left unbound.
 */
#include "screens/battle/SelectEntityInfo.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/battle/EntityInfoData.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Data::GameConst;

namespace {

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(text);
}

void SetShown(const engine::Ref<engine::GameObject>& row, bool shown) {
    if (engine::GameObject* object = row.Get())
        object->SetActive(shown);
}

}  // namespace

// ---- SelectEntityInfo ----

void SelectEntityInfo::OnDestroy() {
    // Gives up this panel's share of the sprite set; other holders of the shared_ptr keep it
    // alive.
    _textureAtals.reset();
}

void SelectEntityInfo::loadAtlas(std::string_view path) {
    try {
        // When Load throws, the assignment does not happen, which is what leaves the earlier set
        // in place.
        _textureAtals =
            GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(&gameObject(), path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the info panel has no portraits: ") + failure.what());
    }
}

void SelectEntityInfo::setData(const EntityInfoData& d) {
    // The panel is reused, so all rows come back first: after a tower has hidden the hit points, a
    // soldier's record needs that row again. Each case then only has to name what it hides; a
    // tower hides five of the eight and keeps three.
    for (const engine::Ref<engine::GameObject>* row :
         {&hpGO, &atkGO, &atkSpeedGO, &atkRangeGO, &speedGO, &defGO, &magicDefGO, &lifeGO})
        SetShown(*row, true);
    switch (d.type) {
        case EntityInfoData::type_tower:
            loadAtlas(GameConst::towerIcon_Path);
            for (const engine::Ref<engine::GameObject>* row : {&hpGO, &lifeGO, &speedGO, &defGO, &magicDefGO})
                SetShown(*row, false);
            break;
        case EntityInfoData::type_soldier:
            loadAtlas(GameConst::soldierIcon_Path);
            for (const engine::Ref<engine::GameObject>* row : {&speedGO, &lifeGO, &atkRangeGO})
                SetShown(*row, false);
            break;
        case EntityInfoData::type_enemy:
            loadAtlas(GameConst::monsterIcon_Path);
            SetShown(atkRangeGO, false);
            break;
        // Another type keeps all eight rows and looks its portrait up in the set loaded last, if
        // there is one.
        default:
            break;
    }
    if (engine::Image* portrait = icon.Get(); portrait != nullptr && _textureAtals)
        portrait->SetSprite(_textureAtals->getSpriteByName(std::to_string(d.id)));

    // Hidden rows get their text too, so no bound label keeps a value of an earlier record.
    Show(nameText, d.name);
    Show(hpText, d.hp);
    Show(atkText, d.atk);
    Show(atkSpeedText, d.atkSpeed);
    Show(atkRangeText, d.atkRange);
    Show(speedText, d.speed);
    Show(defText, d.def);
    Show(magicDefText, d.magicDef);
    Show(lifeText, d.life);
}

// ---- EntityInfoLabels ----

void EntityInfoLabels::Awake() {
    EventCenter::addListener(GameLib::View::UIEvent::LanguageChangeEvent, *this,
                             &EntityInfoLabels::langChangeFun);
}

void EntityInfoLabels::OnDestroy() {
    EventCenter::removeListener(GameLib::View::UIEvent::LanguageChangeEvent, *this,
                                &EntityInfoLabels::langChangeFun);
}

void EntityInfoLabels::Start() {
    refresh();
}

void EntityInfoLabels::langChangeFun(std::string_view, const std::any&) {
    refresh();
}

void EntityInfoLabels::refresh() {
    using GameLogic::Control::GameControl;
    // Without the config holder the captions stay as they are; the next language change tries
    // again.
    if (GameControl::pb() == nullptr)
        return;
    Show(hpLabel, GameControl::getLang(LanguageKey::entityInfo_hp));
    Show(atkLabel, GameControl::getLang(LanguageKey::entityInfo_atk));
    Show(atkSpeedLabel, GameControl::getLang(LanguageKey::entityInfo_atkSpeed));
    Show(atkRangeLabel, GameControl::getLang(LanguageKey::entityInfo_atkRange));
    Show(speedLabel, GameControl::getLang(LanguageKey::entityInfo_speed));
    Show(defLabel, GameControl::getLang(LanguageKey::entityInfo_def));
    Show(magicDefLabel, GameControl::getLang(LanguageKey::entityInfo_magicDef));
    Show(lifeLabel, GameControl::getLang(LanguageKey::entityInfo_life));
}
