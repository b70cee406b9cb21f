// How a wave spawns its entries and how the level makes waves ready, counted in logic steps.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/Transform.hpp"
#include "game/level/Wave.hpp"
#include "tests/game/level/BattleFixture.hpp"
#include "units/monsters/Enemy.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::Wave;

// The first four tests build a Wave by hand and call its OnFrameUpdate directly, so the level
// itself stands still meanwhile; the last two put waves into the map and drive the whole battle
// with Step.
class WaveTest : public BattleFixture {
protected:
    // A running battle of one playable map whose own waves are `waves`.
    GameLogic::Game::Level& Battle(const std::vector<GameLib::Data::WaveConfig>& waves) {
        GameLib::Data::MapData map = PlayableMap(1);
        // The fixture map's own waves go first, so a test that passes an empty list gets a battle
        // in which only its hand-built Wave spawns.
        map.mutable_Waves().Data().clear();
        for (const auto& wave : waves)
            map.mutable_Waves().Data().push_back(wave);
        Start({map});
        GameControl::SwitchMap(1);
        GameLogic::Game::Level* level = Running();
        EXPECT_NE(level, nullptr);
        return *level;
    }

    // The steps (from 1) in which `wave` spawned, per monster id, over `steps` steps.
    std::map<std::int32_t, std::vector<int>> Spawns(Wave& wave, int steps, int* finishedAt = nullptr) {
        std::map<std::int32_t, std::vector<int>> spawns;
        wave.Start();
        for (int step = 1; step <= steps; ++step) {
            // Emptied before each step, so what it holds afterwards was spawned in this very step.
            created.clear();
            wave.OnFrameUpdate();
            for (std::int32_t id : created)
                spawns[id].push_back(step);
            // Keeps the first finishing step only, which is why callers must pass in a 0. The loop
            // runs on, so a spawn after the end would still show up in the result.
            if (finishedAt != nullptr && wave.isFinish && *finishedAt == 0)
                *finishedAt = step;
        }
        return spawns;
    }
};

TEST_F(WaveTest, EntriesSpawnByTheirDelaysAndIntervals) {
    GameLogic::Game::Level& level = Battle({});
    // E0 and E1 form the first group, E2 waits 60 steps after the group's last spawn.
    Wave wave(WaveOf(1, {{.monsterId = kWalker, .monsterNum = 3, .interval = 30, .delay = 0},
                         {.monsterId = kHeavy, .monsterNum = 2, .interval = 15, .delay = 0},
                         {.monsterId = 1001, .monsterNum = 1, .interval = 30, .delay = 60, .y = 0}}),
              level);
    int finishedAt = 0;
    const auto spawns = Spawns(wave, 200, &finishedAt);
    // Both entries of the group start in step 1 and count on their own: the second heavy comes 15
    // steps later.
    EXPECT_EQ(spawns.at(kHeavy), (std::vector<int>{1, 16}));
    // The 1001 of the third entry is listed here too. The group's last spawn is the walker of step
    // 61, not the heavy of step 16; 60 full steps of waiting end with step 121 and the spawn
    // follows in 122.
    EXPECT_EQ(spawns.at(kWalker), (std::vector<int>{1, 31, 61, 122}));
    EXPECT_EQ(finishedAt, 123);
    EXPECT_FALSE(wave.isRunning);
}

// One entry alone in its wave; fields left out take the defaults of Entry. In each row finishedAt
// is the last spawn step plus one.
struct EntryCase {
    const char* name;
    Entry entry;
    std::vector<int> spawnSteps;
    int finishedAt;
};

TEST_F(WaveTest, CountsAndIntervalsAtTheirEdges) {
    const std::vector<EntryCase> cases{
        {"a count of 0 spawns one", {.monsterNum = 0, .interval = 30}, {1}, 2},
        {"a count of 1 spawns one", {.monsterNum = 1, .interval = 30}, {1}, 2},
        {"an interval of 1 spawns in consecutive steps", {.monsterNum = 3, .interval = 1}, {1, 2, 3}, 4},
        // The counter passes an interval of 0 at once: every step spawns, and the wave ends.
        {"an interval of 0 spawns every step", {.monsterNum = 3, .interval = 0}, {1, 2, 3}, 4},
        {"a negative interval spawns every step", {.monsterNum = 2, .interval = -5}, {1, 2}, 3},
        {"a first delay of 10 waits 10 steps", {.monsterNum = 2, .interval = 5, .delay = 10}, {11, 16}, 17},
    };
    GameLogic::Game::Level& level = Battle({});
    for (const EntryCase& c : cases) {
        Wave wave(WaveOf(1, {c.entry}), level);
        int finishedAt = 0;
        const auto spawns = Spawns(wave, 60, &finishedAt);
        // Ends the test if nothing spawned, since at() on a missing key would throw without naming
        // the case.
        ASSERT_EQ(spawns.count(kWalker), 1u) << c.name;
        EXPECT_EQ(spawns.at(kWalker), c.spawnSteps) << c.name;
        EXPECT_EQ(finishedAt, c.finishedAt) << c.name;
    }
}

TEST_F(WaveTest, ARandomLaneIsOneOfTheRoadsLanesAndEachMonsterStartsAtItsLanesFirstPoint) {
    GameLogic::Game::Level& level = Battle({});
    Wave wave(WaveOf(1, {{.monsterNum = 90, .interval = 1, .y = -1}}), level);
    wave.Start();
    // One spawn per step fills steps 1 to 90 and the wave ends in 91, so 95 leaves a few to spare.
    // As the level is not stepped, each monster is still where it was put.
    for (int step = 0; step < 95; ++step)
        wave.OnFrameUpdate();
    ASSERT_EQ(level.Enemies.size(), 90u);
    std::set<int> lanes;
    const auto& way = level.Ways[0];
    for (const auto& ref : level.Enemies) {
        const GameLogic::Map::Unit::Enemy& monster = *ref;
        // The monster keeps the -1 of its entry, so the lane drawn has to be told from its
        // position.
        EXPECT_EQ(monster.mgcY, -1);
        const engine::Vector3 at = monster.transform().position();
        int lane = -1;
        for (std::size_t l = 0; l < way.wayPoints.size(); ++l)
            if (at.x == way.wayPoints[l].points[0].x && at.z == way.wayPoints[l].points[0].y)
                lane = static_cast<int>(l);
        EXPECT_NE(lane, -1) << "a monster at (" << at.x << ", " << at.z << ") is on no lane's start (seed "
                            << kSeed << ")";
        EXPECT_EQ(at.y, 0.0f);
        lanes.insert(lane);
    }
    // With 90 even draws the chance of missing one of three lanes is about 3 x (2/3)^90, so a lane
    // missing here points to the draw and not to bad luck.
    EXPECT_EQ(lanes, (std::set<int>{0, 1, 2})) << "seed " << kSeed;
    EXPECT_EQ(created, std::vector<std::int32_t>(90, kWalker)) << "\"monster_create\" carries the id";
}

// The controller refuses such maps before a battle is built, but a level can be given roads by
// code as well (a test layout): an entry on a road or lane that is not there spawns nothing, and
// its wave still runs to its end.
TEST_F(WaveTest, AnEntryOnARoadOrLaneTheLevelLacksSpawnsNothingAndItsWaveStillEnds) {
    GameLogic::Game::Level& level = Battle({});
    // Lane 2 stays in the list but has no points, the case of the last entry. The others name a
    // road or lane outside the lists; -2 is used for the lane because -1 asks for a random one.
    level.Ways[0].wayPoints[2].points.clear();
    const std::vector<Entry> entries{
        {.monsterNum = 2, .interval = 1, .x = 1}, {.monsterNum = 2, .interval = 1, .x = -1},
        {.monsterNum = 2, .interval = 1, .y = 3}, {.monsterNum = 2, .interval = 1, .y = -2},
        {.monsterNum = 2, .interval = 1, .y = 2},
    };
    for (const Entry& entry : entries) {
        Wave wave(WaveOf(1, {entry}), level);
        engine::LogCapture log;
        int finishedAt = 0;
        const auto spawns = Spawns(wave, 10, &finishedAt);
        EXPECT_TRUE(spawns.empty()) << "road " << entry.x << ", lane " << entry.y;
        // The two failed tries of steps 1 and 2 use up the count, so the wave ends in step 3 as if
        // both had spawned.
        EXPECT_EQ(finishedAt, 3) << "road " << entry.x << ", lane " << entry.y;
        EXPECT_TRUE(log.Contains("cannot spawn")) << "road " << entry.x << ", lane " << entry.y;
    }
    EXPECT_TRUE(level.Enemies.empty());
}

TEST_F(WaveTest, GroupsAreReadyAfterTheirDelaysAndSpawnOnlyOnceCalled) {
    // The middle wave's delay of 0 joins it to the first group, so three waves make two groups: 30
    // with 0, then 60.
    GameLogic::Game::Level& level = Battle(
        {WaveOf(30, {{.monsterNum = 1}}), WaveOf(0, {{.monsterNum = 1}}), WaveOf(60, {{.monsterNum = 1}})});
    EXPECT_EQ(level.totalWaveNum, 2);
    Step(30);
    EXPECT_EQ(level.currentWaveNum, 0);
    Step();
    EXPECT_EQ(level.currentWaveNum, 1) << "the first group is ready in the 31st step";
    EXPECT_EQ(level.getCurrentWave().size(), 2u);
    Step(300);
    EXPECT_TRUE(created.empty()) << "nothing spawns before the call, however long the player waits";
    EXPECT_EQ(level.getCurrentWave().size(), 2u);

    level.startNextWave = true;
    int step = 0;
    // Stops in the very step in which the group leaves, because the next delay of 60 is counted
    // from there; the limit of 20 keeps a stuck group from hanging the test.
    while (!level.getCurrentWave().empty() && step < 20) {
        Step();
        ++step;
    }
    ASSERT_TRUE(level.getCurrentWave().empty());
    EXPECT_EQ(created.size(), 2u);
    EXPECT_TRUE(level.startNextWave) << "a called group spawns to its end";
    Step(60);
    EXPECT_EQ(level.currentWaveNum, 1);
    Step();
    EXPECT_EQ(level.currentWaveNum, 2) << "ready 61 steps after both earlier waves have left";
    // Getting a group ready takes the earlier call back, so the player has to call again.
    EXPECT_FALSE(level.startNextWave);
}

TEST_F(WaveTest, AFirstWaveWithoutDelayIsReadyInTheFirstStep) {
    GameLogic::Game::Level& level = Battle({WaveOf(0, {{.monsterNum = 1}}), WaveOf(5, {{.monsterNum = 1}})});
    // Only waves with a delay are counted: here the second alone, in the test above the 30 and the
    // 60.
    EXPECT_EQ(level.totalWaveNum, 1);
    Step();
    EXPECT_EQ(level.currentWaveNum, 1);
    level.startNextWave = true;
    // Enough for the first wave's single spawn and for the delay of 5 to run out, after which the
    // second call is needed.
    Step(20);
    level.startNextWave = true;
    Step(20);
    EXPECT_EQ(level.currentWaveNum, 2) << "one above the number of waves that open a group";
}

}  // namespace
}  // namespace LevelTest
