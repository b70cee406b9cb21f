/*
 * Trades a tower for gold and an empty base. setData() stores the tower and shows its refund;
 * onTap() works the refund out again through the same RowOf() and Refund(), puts the base in the
 * tower's place and sends both menu events with a null tower.
 */
#include "screens/battle/SellTower.hpp"

#include <cmath>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;

namespace {

// The tower's row: the one it took when it started, else the table's (a tower sold in the frame
// it was built has not started yet).
const GameLib::Data::TowerConfig* RowOf(const Tower& tower) {
    if (const GameLib::Data::TowerConfig* row = tower.getTowerConfig())
        return row;
    const GameLogic::Data::PBData* holder = GameControl::pb();
    // GetTowerConfig() returns a reference and so cannot report a missing id by null; contains()
    // settles that first.
    if (holder == nullptr || !holder->getTowers().contains(tower.id))
        return nullptr;
    return &holder->GetTowerConfig(tower.id);
}

}  // namespace

void SellTower::Awake() {
    if (engine::Button* button = btn.Get())
        tapListener_ = button->onClick.AddListener(*this, [this] { onTap(); });
}

void SellTower::OnDestroy() {
    if (engine::Button* button = btn.Get(); button != nullptr && tapListener_ >= 0)
        button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
}

std::int32_t SellTower::Refund(const GameLib::Data::TowerConfig& tc) {
    const float refund = static_cast<float>(tc.CostGold()) * 0.6f;
    // The product is rounded to a float before ceil: a cost of 70 gives exactly 42, while 100
    // gives slightly more than 60 and so 61.
    return static_cast<std::int32_t>(std::ceil(refund));
}

void SellTower::setData(Tower* t) {
    _tower = t;
    const GameLib::Data::TowerConfig* row = t != nullptr ? RowOf(*t) : nullptr;
    if (engine::Text* label = sellText.Get())
        label->SetText(row != nullptr ? std::to_string(Refund(*row)) : std::string());
    if (engine::Text* caption = sellLabel.Get(); caption != nullptr && GameControl::pb() != nullptr)
        caption->SetText(GameControl::getLang(LanguageKey::towerSell));
}

void SellTower::onTap() {
    Tower* tower = _tower.Get();
    GameLogic::Game::Level* level = GameControl::currentLevel();
    // Checked at the tap, not in setData(): the tower may have died in between, or the battle may
    // have been left.
    if (tower == nullptr || tower->isDead || level == nullptr)
        return;
    // Without a row nothing is paid, but the tower is still replaced.
    if (const GameLib::Data::TowerConfig* row = RowOf(*tower))
        level->AddGold(Refund(*row));
    auto& base = GameControl::CreateFromTemplate<GameLogic::Map::Unit::TowerHolder>(
        "towerHolder", GameLogic::Data::TemplatePath::towerholder);
    base.transform().SetPosition(tower->transform().position());
    base.currentLevel = level;
    level->TowerHolders.emplace_back(&base);
    tower->SetDead();
    // Forgetting the tower makes a second tap return at the check above, so the refund is paid
    // once.
    _tower = nullptr;
    GameControl::playSound(GameLogic::Data::SoundName::sellTower);
    // The cast gives the argument the type Tower*; a bare nullptr would be a std::nullptr_t, which
    // an any_cast to Tower* does not match.
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, static_cast<Tower*>(nullptr));
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, static_cast<Tower*>(nullptr));
}
