/*
 * Checks the gate that decides whether a map may be played: unplayableReason gives nothing for a
 * good map and a text naming the fault for a bad one. Each test takes a map known to pass, changes
 * one thing in it and asks again, using the loaded config to look up monsters. The answer also
 * depends on a static hero id, so the last test sets that id itself and puts it back to -1 when
 * done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "game/data/GameGlobalData.hpp"
#include "game/level/MapCheck.hpp"
#include "tests/data/config/PBDataFixture.hpp"
#include "tests/game/level/BattleMaps.hpp"

namespace {

using GameLib::Data::MapData;
using GameLogic::Game::MapCheck;

class MapCheckTest : public PBDataTest::PBDataFixture {
protected:
    void SetUp() override {
        PBDataFixture::SetUp();
        Register();
    }
};

// One way to spoil a good map. The reason only has to contain reasonPart, so the wording around it
// can change freely, but the indexes in it must stay right.
struct BrokenMap {
    const char* name;
    std::function<void(MapData&)> breakIt;
    const char* reasonPart;
};

// NaN needs cases of its own beside infinity: every ordered comparison with it is false, so a
// plain range test can let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The baseline for the table below: a refusal there proves something only because the untouched
// map passes.
TEST_F(MapCheckTest, APlayableMapPasses) {
    EXPECT_EQ(MapCheck::unplayableReason(LevelTest::PlayableMap(1, 2001), *holder), std::nullopt);
}

TEST_F(MapCheckTest, EachUnplayableCaseIsRefusedWithItsReason) {
    // Indexes count from 0, so with three lanes lane 3 is the first one past the end. In a wave
    // entry X picks the road and Y the lane; road -1 is refused, while for lanes the first refused
    // negative is -2.
    const std::vector<BrokenMap> cases{
        {"no road", [](MapData& m) { m.Road().clear(); }, "no road"},
        {"two lanes", [](MapData& m) { m.Road()[0].Waypoints().pop_back(); }, "2 lanes"},
        {"a lane of one point", [](MapData& m) { m.Road()[0].Waypoints()[2].Points().resize(1); },
         "lane 2 of road 0 has 1 points"},
        {"an empty lane", [](MapData& m) { m.Road()[0].Waypoints()[0].Points().clear(); },
         "lane 0 of road 0 has 0 points"},
        {"a NaN lane point", [](MapData& m) { m.Road()[0].Waypoints()[1].Points()[3].set_X(kNaN); },
         "point 3 of lane 1"},
        {"an infinite control point", [](MapData& m) { m.Road()[0].Curve()[1].set_Y(kInf); },
         "control point 1"},
        {"an infinite tower base", [](MapData& m) { m.TowerPos()[1].set_X(-kInf); }, "tower base 1"},
        {"a NaN part scale",
         [](MapData& m) {
             auto& part = m.Parts().emplace_back();
             part.set_Key("tree1");
             part.set_Sx(kNaN);
         },
         "part 0"},
        {"a wave on road 1 of one road", [](MapData& m) { m.Waves()->Data()[0].Monsters()[0].set_X(1); },
         "road 1"},
        {"a wave on road -1", [](MapData& m) { m.Waves()->Data()[0].Monsters()[0].set_X(-1); }, "road -1"},
        {"a wave on lane 3 of three", [](MapData& m) { m.Waves()->Data()[0].Monsters()[0].set_Y(3); },
         "lane 3"},
        {"a wave on lane -2", [](MapData& m) { m.Waves()->Data()[0].Monsters()[0].set_Y(-2); }, "lane -2"},
        {"a monster without a row",
         [](MapData& m) { m.Waves()->Data()[0].Monsters()[0].set_MonsterId(4242); }, "monster 4242"},
    };
    for (const BrokenMap& broken : cases) {
        // A fresh map for each case, so that faults don't add up and hide which one was reported.
        MapData map = LevelTest::PlayableMap(1, 2001);
        broken.breakIt(map);
        const std::optional<std::string> reason = MapCheck::unplayableReason(map, *holder);
        // Must stop the test here, since the next line dereferences the reason.
        ASSERT_TRUE(reason.has_value()) << broken.name;
        EXPECT_NE(reason->find(broken.reasonPart), std::string::npos) << broken.name << ": " << *reason;
    }
}

// Lane -1 asks for a random lane and is valid, and a map with no waves at all has nothing to check
// there.
TEST_F(MapCheckTest, ARandomLaneAndAMapWithoutWavesArePlayable) {
    MapData random = LevelTest::PlayableMap(1, 2001);
    random.Waves()->Data()[0].Monsters()[0].set_Y(-1);
    EXPECT_EQ(MapCheck::unplayableReason(random, *holder), std::nullopt);
    MapData noWaves = LevelTest::PlayableMap(1, 2001);
    noWaves.clear_Waves();
    EXPECT_EQ(MapCheck::unplayableReason(noWaves, *holder), std::nullopt);
}

}  // namespace

namespace {

// Lane 0 needs three points once a hero is in battle, but two are enough without one. The same
// two-point map is asked about both ways, then lengthened to three to pin the limit.
TEST_F(MapCheckTest, ALaneZeroOfTwoPointsIsRefusedOnlyWhileAHeroIsInBattle) {
    MapData map = LevelTest::PlayableMap(1, 2001);
    map.Road()[0].Waypoints()[0].Points().resize(2);
    GameLogic::Data::GameGlobalData::ToBattleHeroId = -1;
    EXPECT_EQ(MapCheck::unplayableReason(map, *holder), std::nullopt);
    GameLogic::Data::GameGlobalData::ToBattleHeroId = 1;
    const std::optional<std::string> reason = MapCheck::unplayableReason(map, *holder);
    ASSERT_TRUE(reason.has_value());
    EXPECT_NE(reason->find("lane 0 of road 0 has 2 points"), std::string::npos) << *reason;
    map.Road()[0].Waypoints()[0].Points().resize(3);
    EXPECT_EQ(MapCheck::unplayableReason(map, *holder), std::nullopt);
    // The id is static and would carry over into later tests.
    GameLogic::Data::GameGlobalData::ToBattleHeroId = -1;
}

}  // namespace
