#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

// An empty tower base of a battle map. A tap selects it as the place where the build menu puts
// the next tower; the build menu disposes it when a tower takes its place. Taps arrive as
// world-object pointer events through the collider of the base's template.
class TowerHolder final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    TowerHolder() = default;

    // The owning battle level; set by whoever creates the base.
    engine::Ref<GameLogic::Game::Level> currentLevel;

    // Selects the base in the level and asks the HUD for the build menu ("showTowerMenu", true).
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // Clears the level's selection, leaves the level's list of bases and destroys the base.
    void dispose();
};

}  // namespace GameLogic::Map::Unit
