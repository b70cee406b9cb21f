/*
 * Drives one tower choice in the battle menus, from display to purchase. A menu calls setText to
 * store the configuration, the tower to replace and the lock state, and refresh draws the widgets
 * from those stored values. The two event handlers run refresh again when a price or a tower's top
 * level changes. onTap reads the same stored values, then works on the current level in a fixed
 * order: check the gold, create the tower, pay, place it, register it, and send the events that
 * close the menus.
 */
#include "screens/battle/TowerListItem.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;

namespace {

// The build-cost technology: the only one whose change moves the prices.
constexpr std::int32_t kBuildCostTechnology = 1003;

}  // namespace

void TowerListItem::Awake() {
    try {
        // A failed load is caught here, so the choice still works without a picture: itemAtals
        // stays null and refresh skips the sprite.
        itemAtals = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::towerIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the tower menus have no tower pictures: ") + failure.what());
    }
    if (engine::Button* button = btn.Get())
        tapListener_ = button->onClick.AddListener(*this, [this] { onTap(); });
    EventCenter::addListener(GameLogicEventConst::technology_change, *this,
                             &TowerListItem::technologyChangeFun);
    EventCenter::addListener(GameLogicEventConst::towerMaxLevel_change, *this,
                             &TowerListItem::towerMaxLevelChangeFun);
}

void TowerListItem::OnDestroy() {
    // The index is -1 when Awake found no button to listen to, so there is nothing to remove then.
    if (engine::Button* button = btn.Get(); button != nullptr && tapListener_ >= 0)
        button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
    EventCenter::removeListener(GameLogicEventConst::technology_change, *this,
                                &TowerListItem::technologyChangeFun);
    EventCenter::removeListener(GameLogicEventConst::towerMaxLevel_change, *this,
                                &TowerListItem::towerMaxLevelChangeFun);
    itemAtals.reset();
}

// The level limit is inclusive: with limitTowerLv at 2, a level-2 tower passes the first test and
// a level-3 tower is locked. A tower within the limit can still be locked by its id.
bool TowerListItem::IsLocked(const GameLogic::Game::Level& level, const GameLib::Data::TowerConfig& config) {
    return level.limitTowerLv < config.Level() ||
           std::find(level.limitTowerIDs.begin(), level.limitTowerIDs.end(), config.Id()) !=
               level.limitTowerIDs.end();
}

void TowerListItem::setText(const GameLib::Data::TowerConfig* config, Tower* t, bool showLock) {
    tc = config;
    _t = t;
    // A missing config forces the lock, which keeps the refresh below out of the branch that
    // dereferences tc.
    _showLock = showLock || config == nullptr;
    refresh();
}

void TowerListItem::refresh() {
    engine::Text* price = priceText.Get();
    // The badge has no field of its own; it is reached through the label's parent, and stays null
    // when the label or its parent is missing.
    engine::GameObject* badge = price != nullptr && price->transform().parent() != nullptr
                                    ? &price->transform().parent()->gameObject()
                                    : nullptr;
    if (engine::Button* button = btn.Get())
        button->SetInteractable(!_showLock);
    if (engine::Image* lock = lockImage.Get())
        lock->gameObject().SetActive(_showLock);
    if (engine::Image* picture = icon.Get())
        picture->gameObject().SetActive(!_showLock);
    if (_showLock) {
        if (price != nullptr)
            price->SetText("");
        if (badge != nullptr)
            badge->SetActive(false);
    } else {
        // The price is computed anew on each refresh, which is how a technology change reaches the
        // label.
        if (price != nullptr)
            price->SetText(
                GameLib::Utils::LibUtil::ShowDoubleInShortString(GameGlobalData::getBuildTowerCostGold(*tc)));
        if (badge != nullptr)
            badge->SetActive(true);
    }
    // The sprite is named after the tower id in decimal, so tower 10011 uses "10011". It is also
    // set on a locked choice, whose picture object is merely hidden.
    if (engine::Image* picture = icon.Get(); picture != nullptr && itemAtals && tc != nullptr)
        picture->SetSprite(itemAtals->getSpriteByName(std::to_string(tc->Id())));
}

void TowerListItem::technologyChangeFun(std::string_view, const std::any& data) {
    // The pointer form of any_cast gives null for a payload of another type, so such an event is
    // ignored instead of throwing.
    if (const auto* technology = std::any_cast<std::int32_t>(&data);
        technology != nullptr && *technology == kBuildCostTechnology)
        refresh();
}

void TowerListItem::towerMaxLevelChangeFun(std::string_view, const std::any& data) {
    // A change to another tower's top level is ignored. The lock is not worked out again here:
    // refresh draws the _showLock that setText stored.
    if (const auto* towerId = std::any_cast<std::int32_t>(&data);
        towerId != nullptr && tc != nullptr && *towerId == tc->Id())
        refresh();
}

void TowerListItem::onTap() {
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr || tc == nullptr || _showLock)
        return;
    // The cost comes from the same function as the label and is read at the moment of the tap, so
    // it follows the current technology.
    const std::int32_t cost = GameGlobalData::getBuildTowerCostGold(*tc);
    if (!level->hasGold(cost)) {
        GameControl::showTooltipByKey(LanguageKey::map_lable1, 0.5f, 0.5f);
        engine::Log::Debug("金币不足无法建造！");
        return;
    }
    Tower* replaced = _t.Get();
    // A tower to replace means an upgrade; without one this is a build, which needs the level's
    // selected base. With neither there is nowhere to put a tower, and the tap ends before any
    // gold is taken.
    GameLogic::Map::Unit::TowerHolder* base = replaced == nullptr ? level->selectTowerHolder.Get() : nullptr;
    if (replaced == nullptr && base == nullptr)
        return;
    // Made before the price is taken: a tower whose template cannot be made costs nothing.
    Tower& tower = GameControl::CreateTower("tower", tc->Id());
    level->MinusGold(cost);
    // The tower gets its id, WuXingID and level before AddTower hands it to the level.
    tower.id = tc->Id();
    tower.WuXingID = tc->WuXing();
    tower.currentLevel = level;
    if (replaced == nullptr) {
        // The position is taken from the base before the base is disposed of.
        tower.transform().SetPosition(base->transform().position());
        base->dispose();
        GameControl::playSound(GameLogic::Data::SoundName::buildTower);
    } else {
        // The rally point and position are read from the old tower before SetDead is called on it,
        // so the new tower takes over both.
        tower.presetRallyPoint = replaced->rallyPoint;
        tower.transform().SetPosition(replaced->transform().position());
        replaced->SetDead();
        GameControl::playSound(GameLogic::Data::SoundName::upgradeTower);
    }
    level->AddTower(tower);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, false);
    // The null is cast to Tower* because std::any matches exact types: a bare nullptr would arrive
    // as std::nullptr_t, not as the type sent with a real tower.
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, static_cast<Tower*>(nullptr));
}
