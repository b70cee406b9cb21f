/*
 * Ties an empty tower base to its level: a tap stores the base in selectTowerHolder, and disposal
 * clears that field again.
 */
#include "units/towers/TowerHolder.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"

namespace GameLogic::Map::Unit {

void TowerHolder::OnPointerClick(const engine::PointerEventData&) {
    engine::Log::Debug("单击了塔的基座");
    if (GameLogic::Game::Level* level = currentLevel.Get())
        level->selectTowerHolder = this;
    // Sent after the selection is stored, so a listener that runs during the dispatch already
    // finds this base in the level.
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showTowerMenu, true);
}

void TowerHolder::dispose() {
    if (GameLogic::Game::Level* level = currentLevel.Get()) {
        level->selectTowerHolder = nullptr;
        std::erase_if(level->TowerHolders, [this](const engine::Ref<TowerHolder>& h) { return h == this; });
    }
    currentLevel = nullptr;
    // An object whose destruction is already pending is not destroyed again.
    if (!gameObject().IsDestroyPending())
        engine::Destroy(gameObject());
}

}  // namespace GameLogic::Map::Unit
