// The level's dealings with towers.
#include <fmt/format.h>

#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerTree.hpp"

namespace GameLogic::Game {

using GameLib::Event::EventCenter;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;

// The list drives the stepping, and the tower tree holds the same towers. Both are updated before
// the event, so listeners see them agree.
void Level::AddTower(Tower& t) {
    Towers.emplace_back(&t);
    _tTree->addTower(t);
    EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
}

// Needs a tower whose object still exists, since the tree takes it by reference. A tower that is
// already gone goes through dropMissing in stepTowers instead.
void Level::RemoveTower(Tower& t) {
    _tTree->removeTower(t);
    std::erase_if(Towers, [&t](const engine::Ref<Tower>& ref) { return ref == &t; });
    EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
}

void Level::addPlacedTower(engine::Transform& part, const std::string& key) {
    Tower* tower = part.gameObject().GetComponent<Tower>();
    if (tower == nullptr) {
        engine::Log::Warning(
            fmt::format("map {}: the part \"{}\" carries no tower and stays scenery", id, key));
        return;
    }
    // Set before AddTower, whose event may lead listeners to the tower's level.
    tower->currentLevel = this;
    AddTower(*tower);
}

// Removing entry i shifts only the entries behind it, which this walk has already passed. A tower
// added during the walk goes to the end and is first stepped in the next step.
void Level::stepTowers() {
    // From the last to the first, by index: a dead tower is removed where the walk stands.
    for (std::size_t i = Towers.size(); i-- > 0;) {
        Tower* tower = Towers[i].Get();
        if (tower == nullptr) {
            // Destroyed from outside the battle's rules: nothing of it can be read any more.
            Towers.erase(Towers.begin() + static_cast<std::ptrdiff_t>(i));
            _tTree->dropMissing();
            EventCenter::dispatchEvent(GameLogicEventConst::towerNum_change);
        } else if (tower->isDead) {
            // Taken out of the list and the tree first, while the tower can still be passed by
            // reference; only then is its object destroyed.
            RemoveTower(*tower);
            tower->DestroyObject();
        } else {
            tower->OnFrameUpdate();
        }
    }
}

// Clears the battle's towers in one go: the tree is replaced by an empty one rather than emptied
// tower by tower, and no towerNum_change is sent from here.
void Level::disposeTowers() {
    for (const auto& ref : Towers)
        if (Tower* tower = ref.Get()) {
            if (!tower->isDead)
                tower->DestroySelf();
            tower->DestroyObject();
        }
    Towers.clear();
    _tTree = std::make_unique<GameLogic::Map::Unit::TowerTree>();
}

}  // namespace GameLogic::Game
