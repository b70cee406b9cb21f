// The display hero of the main scene.
#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "units/heroes/Hero.hpp"

namespace GameLogic::Control {

using GameLogic::Map::Unit::Hero;

Hero* GameControl::battleHero() {
    return battleHero_.Get();
}

void GameControl::showHero() {
    if (GameLogic::Data::GameGlobalData::ToBattleHeroId != -1)
        createHero(GameLogic::Data::GameGlobalData::ToBattleHeroId);
}

void GameControl::createHero(std::int32_t id) {
    GameLogic::Data::PBData* holder = pb();
    if (holder == nullptr || !holder->getHeroConfigs().contains(id)) {
        engine::Log::Warning(
            fmt::format("hero {} has no row in the hero table: no hero stands on the island", id));
        return;
    }
    Hero& hero =
        CreateFromTemplate<Hero>("hero" + std::to_string(id), holder->getHeroConfig(id).TemplatePath());
    // Before it starts: the display hero only stands.
    hero.inBattleScenen = false;
    hero.id = id;
    hero.transform().SetPosition({0.0f, 2.79f, 0.0f});
    hero.transform().SetLocalScale({5.0f, 5.0f, 5.0f});
    // It stands with the island: hidden while a battle or the editor runs.
    if (currentLevel() != nullptr)
        hero.gameObject().SetActive(false);
    battleHero_ = &hero;
}

void GameControl::heroRest() {
    if (Hero* hero = battleHero_.Get())
        hero->heroRest();
    battleHero_ = nullptr;
}

void GameControl::heroBattle(std::int32_t heroId) {
    createHero(heroId);
}

}  // namespace GameLogic::Control
