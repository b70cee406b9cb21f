/*
 * Turns a tap on a road into a move order for the current level's battle hero, then drops the
 * selection and has MapView close the menus.
 */
#include "game/map/MapPath.hpp"

#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "game/map/MapView.hpp"
#include "units/heroes/Hero.hpp"

namespace GameLogic::Map {

void MapPath::OnPointerClick(const engine::PointerEventData& eventData) {
    using GameLogic::Data::GameGlobalData;
    // A selection ends with the next road tap; a hero that is fighting keeps fighting.
    if (GameGlobalData::SelectHeroId() != -1) {
        // Level and hero may each be null; either case skips the move but still reaches the
        // deselection below.
        const GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
        if (Unit::Hero* hero = level != nullptr ? level->getBattleHero() : nullptr;
            hero != nullptr && !hero->isDead && hero->TargetisDead())
            hero->moveToPos({eventData.pointerCurrentRaycast.worldPosition.x, 0.0f,
                             eventData.pointerCurrentRaycast.worldPosition.z});
        // -1 stands for no selected hero.
        GameGlobalData::set_SelectHeroId(-1);
    }
    MapView::CloseMenus();
}

}  // namespace GameLogic::Map
