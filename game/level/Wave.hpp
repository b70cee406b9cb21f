#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

// The spawner of one wave record: groups the record's monster entries by their delays, counts
// delays and spawn intervals in logic steps and creates each monster at the start of its lane.
// It does nothing until Start; the owning level steps it while the player has called the wave.
// The controller checks a map before its level is built (MapCheck), so an entry names a road,
// a lane and a monster that exist; an entry on a road or lane the level lacks spawns nothing.
class Wave final {
public:
    Wave(GameLib::Data::WaveConfig wc, GameLogic::Game::Level& level);

    void Start();
    // One logic step of spawning.
    void OnFrameUpdate();
    // Creates one monster of `entry` at point 0 of its lane and hands it to the level.
    void GenerateMonster(const GameLib::Data::WaveMonster& entry);
    const GameLib::Data::WaveConfig& getWC() const { return _wc; }

    bool isFinish = false;
    bool isRunning = false;

private:
    // The lane `entry` spawns on (a random one for lane -1), or none when the level lacks it.
    const std::vector<engine::Vector2>* laneOf(const GameLib::Data::WaveMonster& entry) const;
    // Appends `entry` to the active lists with nothing counted and nothing spawned.
    void activate(const GameLib::Data::WaveMonster& entry);

    std::int32_t _birthTimeFrameCounter = 0;
    std::int32_t _currentIndex = 0;
    GameLib::Data::WaveConfig _wc;
    GameLogic::Game::Level* _currentLevel;
    // Parallel lists: index i of each belongs to the same active entry.
    std::vector<const GameLib::Data::WaveMonster*> _activeWaveMonsters;
    std::vector<std::int32_t> _activeMonsterNumFrameCounters;
    std::vector<std::int32_t> _activeMonsterNumIndexs;
};

}  // namespace GameLogic::Map::Unit
