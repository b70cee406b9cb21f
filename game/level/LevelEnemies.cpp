// The level's and the spawner's dealings with monsters.
#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Transform.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "game/level/Wave.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Game {

void Level::AddEnemy(GameLogic::Map::Unit::Enemy& e) {
    Enemies.emplace_back(&e);
}

void Level::stepEnemies() {
    // From the last to the first, by index: a step may remove the monster it is
    // at, and one that a monster summons is appended behind the walk and first
    // stepped in the next step.
    for (std::size_t i = Enemies.size(); i-- > 0;) {
        GameLogic::Map::Unit::Enemy* enemy = Enemies[i].Get();
        if (enemy == nullptr || enemy->isDead) {
            // A monster that died keeps its gold until it is dropped here; one whose
            // object is gone already pays nothing rather than being read after its
            // destruction.
            Enemies.erase(Enemies.begin() + static_cast<std::ptrdiff_t>(i));
            if (enemy != nullptr) {
                AddGold(enemy->getDeadGold());
                enemy->DestroyObject();
            }
        } else {
            enemy->OnFrameUpdate();
        }
    }
}

void Level::disposeEnemies() {
    for (const auto& ref : Enemies)
        if (GameLogic::Map::Unit::Enemy* enemy = ref.Get()) {
            if (!enemy->isDead)
                enemy->DestroySelf();
            enemy->DestroyObject();
        }
    Enemies.clear();
}

}  // namespace GameLogic::Game

namespace GameLogic::Map::Unit {

const std::vector<engine::Vector2>* Wave::laneOf(const GameLib::Data::WaveMonster& entry) const {
    const std::vector<GameLogic::Game::Way>& ways = _currentLevel->Ways;
    if (entry.X() < 0 || static_cast<std::size_t>(entry.X()) >= ways.size())
        return nullptr;
    const GameLogic::Game::Way& way = ways[static_cast<std::size_t>(entry.X())];
    const auto lanes = static_cast<int>(way.wayPoints.size());
    if (lanes == 0 || entry.Y() < -1 || entry.Y() >= lanes)
        return nullptr;
    // A whole lane number from 0 to lanes - 1.
    const int lane = entry.Y() == -1 ? engine::Random::Global().Range(0, lanes) : entry.Y();
    const std::vector<engine::Vector2>& path = way.wayPoints[static_cast<std::size_t>(lane)].points;
    return path.empty() ? nullptr : &path;
}

void Wave::GenerateMonster(const GameLib::Data::WaveMonster& entry) {
    using GameLogic::Control::GameControl;
    // Checked maps never get here without their road and lane; a level given its roads by code
    // may. Such an entry counts its monsters without making them, so its wave still ends.
    const std::vector<engine::Vector2>* path = laneOf(entry);
    if (path == nullptr) {
        engine::Log::Warning(fmt::format("map {}: monster {} of a wave cannot spawn on lane {} of road {}",
                                         _currentLevel->id, entry.MonsterId(), entry.Y(), entry.X()));
        return;
    }
    const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(entry.MonsterId());
    auto& monster = GameControl::CreateFromTemplate<Enemy>("monster", row.TemplatePath());
    monster.id = entry.MonsterId();
    monster.currentLevel = _currentLevel;
    monster.mgcX = entry.X();
    monster.mgcY = entry.Y();
    monster.transform().SetPosition({(*path)[0].x, 0.0f, (*path)[0].y});
    monster.setPath(*path);
    if (entry.IsBoss())
        monster.isBoss = true;
    _currentLevel->AddEnemy(monster);
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::monster_create,
                                               std::int32_t{entry.MonsterId()});
}

}  // namespace GameLogic::Map::Unit
