/*
 * Adds a monster to a running battle in two steps: DrawLane picks a lane and Spawn builds the
 * monster on it. The caller must test the drawn lane for null before passing it on, because Spawn
 * takes a reference. That pointer leads into the level's own road data, so it is for immediate
 * use, not for keeping.
 */
#include "units/monsters/kinds/MonsterSpawn.hpp"

#include "data/config/PBData.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

const std::vector<engine::Vector2>* MonsterSpawn::DrawLane(const Enemy& parent) {
    const GameLogic::Game::Level* level = parent.currentLevel.Get();
    if (level == nullptr || parent.mgcX < 0 || static_cast<std::size_t>(parent.mgcX) >= level->Ways.size())
        return nullptr;
    const auto& lanes = level->Ways[static_cast<std::size_t>(parent.mgcX)].wayPoints;
    if (lanes.empty())
        return nullptr;
    // The upper bound is the lane count itself, and the index is valid because Range leaves it
    // out: three lanes give 0, 1 or 2.
    const int lane = engine::Random::Global().Range(0, static_cast<int>(lanes.size()));
    const std::vector<engine::Vector2>& points = lanes[static_cast<std::size_t>(lane)].points;
    return points.empty() ? nullptr : &points;
}

Enemy* MonsterSpawn::Spawn(Enemy& parent, std::int32_t id, const std::vector<engine::Vector2>& lane,
                           const engine::Vector3& at) {
    using GameLogic::Control::GameControl;
    GameLogic::Game::Level* level = parent.currentLevel.Get();
    if (level == nullptr)
        return nullptr;
    const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(id);
    auto& monster = GameControl::CreateFromTemplate<Enemy>("monster", row.TemplatePath());
    monster.id = id;
    monster.currentLevel = level;
    monster.mgcX = parent.mgcX;
    monster.mgcY = parent.mgcY;
    monster.transform().SetPosition(at);
    monster.setPath(lane);
    monster.isBoss = false;
    // Filed last, so the level receives a monster that already has its id, road, position and
    // path.
    level->AddEnemy(monster);
    return &monster;
}

}  // namespace GameLogic::Map::Unit
