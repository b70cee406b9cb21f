// The level's dealings with its hero.
#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "game/level/MapCheck.hpp"
#include "units/heroes/Hero.hpp"

namespace GameLogic::Game {

// The checks come before anything is changed, so a refused call leaves a hero already in battle
// untouched. The level's own config holder is preferred, and the global one stands in while the
// level has none.
void Level::createHero(std::int32_t heroId) {
    GameLogic::Data::PBData* holder = _pb != nullptr ? _pb : GameLogic::Control::GameControl::pb();
    if (holder == nullptr || !holder->getHeroConfigs().contains(heroId)) {
        engine::Log::Warning(
            fmt::format("hero {} has no row in the hero table: no hero joins the battle", heroId));
        return;
    }
    // The map check refuses such a map while a hero is in battle; a revival on one still must
    // not read past the lane.
    if (Ways.empty() || Ways[0].wayPoints.empty() ||
        Ways[0].wayPoints[0].points.size() < MapCheck::kMinHeroLanePoints) {
        engine::Log::Warning(
            fmt::format("lane 0 of road 0 of map {} has fewer than {} points: no place for hero {}", id,
                        MapCheck::kMinHeroLanePoints, heroId));
        return;
    }
    // The field Hero hides the type's name inside Level, hence the longer spelling of the type. A
    // hero still alive is put to rest before its reference is overwritten below.
    if (Map::Unit::Hero* standing = Hero.Get(); standing != nullptr && !standing->isDead)
        standing->heroRest();
    const GameLib::Data::HeroConfig& row = holder->getHeroConfig(heroId);
    auto& hero = GameLogic::Control::GameControl::CreateFromTemplate<Map::Unit::Hero>(
        "hero" + std::to_string(heroId), row.TemplatePath());
    const std::vector<engine::Vector2>& lane = Ways[0].wayPoints[0].points;
    // Third point from the lane's end: index 7 of a lane of 10 points, index 0 of one of 3. With
    // fewer points the unsigned subtraction would wrap, which the check above rules out.
    const engine::Vector2 place = lane[lane.size() - 3];
    hero.transform().SetPosition({place.x, 0.0f, place.y});
    hero.id = heroId;
    hero.currentLevel = this;
    Hero = &hero;
    // Sent last, so a listener that asks for the battle hero already gets the new one, with its
    // id, place and level set.
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::heroInBattleChange);
}

// May be null, and may also be a hero that is dead but whose object still exists.
Map::Unit::Hero* Level::getBattleHero() const {
    return Hero.Get();
}

void Level::stepHero() {
    Map::Unit::Hero* hero = Hero.Get();
    if (hero != nullptr && !hero->isDead)
        hero->OnFrameUpdate();
}

void Level::disposeHero() {
    if (Map::Unit::Hero* hero = Hero.Get(); hero != nullptr && !hero->isDead)
        hero->DestroySelf();
    // Dropped for a dead hero too, so getBattleHero returns null from here on.
    Hero = nullptr;
}

}  // namespace GameLogic::Game
