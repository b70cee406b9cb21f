// The test layout's level: a template that carries it instead of the plain level plays the map
// with its own bases and waves first.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/data/GameGlobalData.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level1.hpp"
#include "tests/game/level/PackedBattle.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Game::Level;

class TestLayoutLevel : public PackedBattle {
protected:
    // What the controller does for a battle, with the test layout's template in place of the
    // game's own.
    Level& Build(std::int32_t mapId) {
        const std::string path = std::string(GameLogic::Data::TemplatePath::levelFolder) + "level1" +
                                 std::string(GameLogic::Data::TemplatePath::levelExtension);
        Level& level = GameControl::CreateFromTemplate<Level>("map1", path);
        GameControl::SetCurrentLevelForTests(&level);
        level.id = mapId;
        level.Init();
        return level;
    }

    std::int32_t Spawned(const Level& level, std::int32_t monsterId) const {
        std::int32_t count = 0;
        for (const auto& ref : level.GetEnemies())
            if (const auto* monster = ref.Get(); monster != nullptr && monster->id == monsterId)
                ++count;
        return count;
    }
};

TEST_F(TestLayoutLevel, PlaysTheMapWithSevenMoreBasesAndItsOwnWavesFirst) {
    const GameLib::Data::MapData& map = GameControl::pb()->getMapData(1);
    Level& level = Build(1);
    ASSERT_NE(dynamic_cast<GameLogic::Game::Level1*>(&level), nullptr);

    // The map's numbers and roads replace the layout's; its bases and waves come after.
    EXPECT_EQ(level.gold, map.Gold());
    EXPECT_EQ(level.life, map.Life());
    EXPECT_EQ(level.limitTowerLv, map.LimitTowerLv());
    EXPECT_EQ(level.Ways.size(), map.Road().size());
    ASSERT_EQ(level.TowerHolders.size(), 7 + map.TowerPos().size());
    const engine::Vector3 first = level.TowerHolders[0].Get()->transform().position();
    EXPECT_NEAR(first.x, 23.2849f, 1e-4f);
    EXPECT_NEAR(first.z, -14.45963f, 1e-4f);
    std::int32_t mapWaves = 0;
    for (const auto& wave : map.Waves()->Data())
        mapWaves += wave.Delay() >= 1 ? 1 : 0;
    EXPECT_EQ(level.totalWaveNum, 3 + mapWaves);
    EXPECT_TRUE(GameLogic::Data::GameGlobalData::checkMonsterUnlock(1003));

    // The first group is the layout's: two entries of 30 goblins side by side, a pair each
    // second, on road 0 of the map, once the player calls it.
    while (level.currentWaveNum == 0)
        Step();
    level.startNextWave = true;
    Step();
    EXPECT_EQ(Spawned(level, 1001), 2);
    Step(30);
    EXPECT_EQ(Spawned(level, 1001), 4);
    const auto& firstWave = level.Waves[0]->getWC();
    ASSERT_EQ(firstWave.Monsters().size(), 2u);
    for (const auto& entry : firstWave.Monsters()) {
        EXPECT_EQ(entry.MonsterId(), 1001);
        EXPECT_EQ(entry.MonsterNum(), 30);
    }
}

}  // namespace
}  // namespace LevelTest
