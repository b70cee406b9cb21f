/*
 * Collects the live units of the running battle and deals damage by distance to a list of them. A
 * list from BattleEnemies or BattleSoldiers can go straight into Splash, which tests each entry
 * again just before its hit. The lists hold plain pointers that keep no unit alive, so they suit
 * immediate use, not storing.
 */
#include "units/effects/Splash.hpp"

#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/HomingFlight.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

std::vector<GameEntity*> BattleEnemies() {
    std::vector<GameEntity*> units;
    const GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr)
        return units;
    units.reserve(level->Enemies.size());
    for (const engine::Ref<Enemy>& enemy : level->Enemies)
        if (Enemy* unit = enemy.Get(); !IsGone(unit))
            units.push_back(unit);
    return units;
}

std::vector<GameEntity*> BattleSoldiers() {
    std::vector<GameEntity*> units;
    const GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr)
        return units;
    units.reserve(level->Soldiers.size());
    for (const engine::Ref<Soldier>& soldier : level->Soldiers)
        if (Soldier* unit = soldier.Get(); !IsGone(unit))
            units.push_back(unit);
    return units;
}

void Splash(const engine::Vector3& at, const std::vector<GameEntity*>& units, const GameEntity* spared,
            float radius, int damageType, const std::function<double(float)>& damageFor) {
    for (GameEntity* unit : units) {
        // An earlier hit of this splash may have killed it through its own reactions.
        if (unit == spared || IsGone(unit))
            continue;
        // Height counts too: a unit 3 across and 4 above is 5 away, and a radius of exactly 5
        // still hits it.
        const float d = (unit->transform().position() - at).magnitude();
        if (d <= radius)
            unit->SetDamage(damageFor(d), damageType, 0);
    }
}

}  // namespace GameLogic::Map::Unit
