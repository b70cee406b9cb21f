/*
 * Turns a wave record into monsters over time, one logic step per call of OnFrameUpdate. Entries
 * run in groups: a delay is counted down, the entry and the zero-delay entries right behind it
 * become active together, and the next delay starts counting only once that whole group has
 * spawned its monsters. Start must come first, as a wave that is not running ignores its steps.
 * Finishing means that spawning is over, not that the monsters are dead.
 */
#include "game/level/Wave.hpp"

#include <utility>

#include "game/level/Level.hpp"

namespace GameLogic::Map::Unit {

Wave::Wave(GameLib::Data::WaveConfig wc, GameLogic::Game::Level& level)
    : _wc(std::move(wc)), _currentLevel(&level) {}

void Wave::Start() {
    _birthTimeFrameCounter = 0;
    _currentIndex = 0;
    isFinish = false;
    isRunning = true;
}

// Keeps a pointer into _wc, so the record must not be changed or moved while entries are active.
// The three lists must grow and shrink together.
void Wave::activate(const GameLib::Data::WaveMonster& entry) {
    _activeWaveMonsters.push_back(&entry);
    _activeMonsterNumFrameCounters.push_back(0);
    _activeMonsterNumIndexs.push_back(0);
}

void Wave::OnFrameUpdate() {
    if (isFinish || !isRunning)
        return;
    const auto& entries = _wc.Monsters();
    const auto count = static_cast<std::int32_t>(entries.size());
    if (_activeWaveMonsters.empty()) {
        if (_currentIndex < count) {
            const GameLib::Data::WaveMonster& next = entries[static_cast<std::size_t>(_currentIndex)];
            // With a delay of 2, two steps only count; the third activates the entry, and the loop
            // below spawns its first monster in that same step.
            if (_birthTimeFrameCounter < next.Delay()) {
                ++_birthTimeFrameCounter;
            } else {
                _birthTimeFrameCounter = 0;
                activate(next);
                ++_currentIndex;
                while (_currentIndex < count && entries[static_cast<std::size_t>(_currentIndex)].Delay() == 0)
                    activate(entries[static_cast<std::size_t>(_currentIndex++)]);
            }
        } else {
            // Reached in a step after the one that retired the last entry, or in the first step of
            // a wave without entries.
            isFinish = true;
            isRunning = false;
        }
    }
    // Runs backwards so that erasing a finished entry does not shift those still to be visited.
    for (std::size_t i = _activeWaveMonsters.size(); i-- > 0;) {
        const GameLib::Data::WaveMonster& entry = *_activeWaveMonsters[i];
        std::int32_t spawned = _activeMonsterNumIndexs[i];
        std::int32_t counted = _activeMonsterNumFrameCounters[i];
        // The first monster comes without waiting for the interval. With an interval of 3 and two
        // monsters, they spawn in steps n and n + 3.
        if (spawned == 0) {
            GenerateMonster(entry);
            spawned = 1;
            counted = 0;
        } else {
            ++counted;
            // Reaching or passing the interval spawns: an interval of 0 (the editor
            // accepts it) would otherwise never be reached again and the wave never
            // end.
            if (counted >= entry.Interval()) {
                GenerateMonster(entry);
                ++spawned;
                counted = 0;
            }
        }
        if (spawned < entry.MonsterNum()) {
            _activeMonsterNumIndexs[i] = spawned;
            _activeMonsterNumFrameCounters[i] = counted;
        } else {
            const auto at = static_cast<std::ptrdiff_t>(i);
            _activeWaveMonsters.erase(_activeWaveMonsters.begin() + at);
            _activeMonsterNumFrameCounters.erase(_activeMonsterNumFrameCounters.begin() + at);
            _activeMonsterNumIndexs.erase(_activeMonsterNumIndexs.begin() + at);
        }
    }
}

}  // namespace GameLogic::Map::Unit
