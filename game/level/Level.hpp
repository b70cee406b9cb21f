#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "game/level/Wave.hpp"
#include "game/level/Way.hpp"

namespace GameLogic::Data {
class PBData;
}
namespace GameLogic::Map::Unit {
class Enemy;
class Hero;
class Soldier;
class Tower;
class TowerHolder;
class TowerTree;
}  // namespace GameLogic::Map::Unit

namespace GameLogic::Game {

// One battle: the component of the level template that the controller instantiates for every
// map. Init builds the battle from the map record of `id` (which the controller has checked
// with MapCheck); each logic step decides loss, schedules the waves, decides the win and steps
// the active waves and every unit. The level keeps the battle's gold and lives, owns the unit
// lists and ends the battle on the game-over screen. Units and screens reach the running level
// through GameControl::currentLevel().
//
// Main thread only.
class Level : public engine::Behaviour {
public:
    Level();
    ~Level() override;

    // The map id; set by the controller before Init.
    std::int32_t id = 0;
    std::int32_t life = 20;
    std::int32_t gold = 0;
    // The tower bases of the battle not built on yet.
    std::vector<engine::Ref<GameLogic::Map::Unit::TowerHolder>> TowerHolders;
    std::vector<Way> Ways;
    std::vector<std::unique_ptr<GameLogic::Map::Unit::Wave>> Waves;
    // The live monsters.
    std::vector<engine::Ref<GameLogic::Map::Unit::Enemy>> Enemies;
    // The live towers, in filing order.
    std::vector<engine::Ref<GameLogic::Map::Unit::Tower>> Towers;
    // The live soldiers of every maker (barracks, tower skills, the summon-guards skill).
    std::vector<engine::Ref<GameLogic::Map::Unit::Soldier>> Soldiers;
    // The hero in battle: none before it is made and once it has fallen (the portrait has the
    // level make it anew after the revival wait).
    engine::Ref<GameLogic::Map::Unit::Hero> Hero;
    // The tower base the player tapped last; set and cleared by the bases.
    engine::Ref<GameLogic::Map::Unit::TowerHolder> selectTowerHolder;
    bool isFinish = false;
    // The number of waves that open a new group (delay above 0).
    std::int32_t totalWaveNum = 0;
    // Groups made ready so far.
    std::int32_t currentWaveNum = 0;
    // The active waves spawn only while set: the wave-call buttons set it, a new group clears it.
    bool startNextWave = false;
    std::int32_t limitTowerLv = 3;
    std::vector<std::int32_t> limitTowerIDs;
    // The ground plane (set in the level template): the road ribbons go beside it and its colour
    // is the map's background colour.
    engine::Ref<engine::GameObject> mapPlane;

    virtual void Init();
    // One logic step.
    virtual void OnFrameUpdate();
    // Releases the battle's units and effects. Runs once: the controller calls it when it leaves
    // the battle, before the deferred destruction of the level's object would.
    virtual void Dispose();

    void AddEnemy(GameLogic::Map::Unit::Enemy& e);
    // Files a soldier; its makers keep it in their own lists too. A soldier filed during the
    // towers' walk is stepped later in the same step.
    void AddSolider(GameLogic::Map::Unit::Soldier& s);
    // Makes the hero `id` of the hero table at the third point from the end of lane 0 of road 0,
    // keeps it as the battle's hero and announces "heroInBattleChange". A hero still standing is
    // dismissed first, so one hero fights at a time.
    void createHero(std::int32_t id);
    // Files a tower (tower list and index) and announces "towerNum_change", after which the
    // element links are laid out again.
    void AddTower(GameLogic::Map::Unit::Tower& t);
    // Takes a tower out of the index and the list and announces "towerNum_change".
    void RemoveTower(GameLogic::Map::Unit::Tower& t);
    // The tower index by element and tower level.
    GameLogic::Map::Unit::TowerTree& tTree() { return *_tTree; }
    void AddGold(std::int32_t value);
    void MinusGold(std::int32_t value);
    bool hasGold(std::int32_t value) const { return gold >= value; }
    void MinusLife(std::int32_t value);
    // The stars of the remaining lives: 3 for 18 or more, 2 for 5 to 17, 1 for 1 to 4, else 0.
    std::int32_t getStarNum() const;
    static std::int32_t getStarNum(std::int32_t lives);

    const std::vector<engine::Ref<GameLogic::Map::Unit::Enemy>>& GetEnemies() const { return Enemies; }
    const std::vector<engine::Ref<GameLogic::Map::Unit::Tower>>& GetTowers() const { return Towers; }
    const std::vector<engine::Ref<GameLogic::Map::Unit::Soldier>>& GetSoldiers() const { return Soldiers; }
    GameLogic::Map::Unit::Hero* getBattleHero() const;
    const std::vector<GameLogic::Map::Unit::Wave*>& getCurrentWave() const { return _currentActiveWaves; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareLevelFields<Level>(fields);
    }

    // The template fields of a level, declared for the concrete class T a template carries.
    template <class T, class Fields>
    static void DeclareLevelFields(Fields& fields) {
        fields.Add("id", static_cast<std::int32_t T::*>(&Level::id))
            .Add("life", static_cast<std::int32_t T::*>(&Level::life))
            .Add("gold", static_cast<std::int32_t T::*>(&Level::gold))
            .Add("limitTowerLv", static_cast<std::int32_t T::*>(&Level::limitTowerLv))
            .Add("mapPlane", static_cast<engine::Ref<engine::GameObject> T::*>(&Level::mapPlane));
    }

protected:
    void OnDestroy() override;
    // Adds a tower base at each of the map's tower positions.
    void buildTowerHolders(const GameLib::Data::MapData& map);

private:
    void buildWays(const GameLib::Data::MapData& map);
    void buildParts(const GameLib::Data::MapData& map);
    // A map part that is a tower of the battle joins it.
    void addPlacedTower(engine::Transform& part, const std::string& key);
    void buildRoads(const GameLib::Data::MapData& map);
    void scheduleWaves();
    void stepTowers();
    void stepSoldiers();
    void stepHero();
    void disposeHero();
    void stepEnemies();
    void disposeTowers();
    void disposeSoldiers();
    void disposeEnemies();
    void gameOver(bool won);

    std::unique_ptr<GameLogic::Map::Unit::TowerTree> _tTree;
    std::int32_t _currentWaveIndex = -1;
    std::vector<GameLogic::Map::Unit::Wave*> _currentActiveWaves;
    std::int32_t _waveFinishFrameCounter = 0;
    GameLogic::Data::PBData* _pb = nullptr;
    bool disposed_ = false;
};

}  // namespace GameLogic::Game
