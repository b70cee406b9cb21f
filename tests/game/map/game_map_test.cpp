/*
 * Checks how the level-select map lays out its buttons and when it plays the surf. MakeMap
 * switches the map on once its row parents are in place, and that lays out the table as it stands;
 * a table changed later shows only after updateMapList or after hiding and showing the map. The
 * surf runs on a count of seconds that Frame moves on, so those tests count frames.
 */
#include "game/map/GameMap.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Log.hpp"
#include "tests/game/map/MapFixture.hpp"

namespace MapTest {
namespace {

using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class GameMapTest : public MapFixture {};

// Where one button has to stand: the index of its row parent and its position relative to that
// parent.
struct Placement {
    std::int32_t record;  // position in the table, from 1
    std::size_t row;
    Vector3 local;
};

// Five to a row, five rows, then the rows start again four units further back.
TEST_F(GameMapTest, ButtonsFillFiveRowsOfFiveThenStartTheRowsAgainFurtherBack) {
    SetMaps(30);
    GameMap& map = MakeMap();
    ASSERT_EQ(map.btns.size(), 30u);
    // Counted from 0, record 7 is index 6: row 6 / 5 = 1, second place, so x is -4. Record 26 is
    // index 25: row 5 wraps to 0, first place, and one full round of 25 moves z to -4.
    const Placement expected[] = {
        {1, 0, {0, 1, 0}},    {5, 0, {-16, 1, 0}}, {7, 1, {-4, 1, 0}},
        {25, 4, {-16, 1, 0}}, {26, 0, {0, 1, -4}}, {30, 0, {-16, 1, -4}},
    };
    for (const Placement& p : expected) {
        SCOPED_TRACE(p.record);
        LevelBtn* button = Button(map, p.record);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->transform().parent(), map.BtnTransforms[p.row].Get());
        ExpectNear(button->transform().localPosition(), p.local);
        EXPECT_EQ(button->gameObject().name(), "levelBtn");
    }
    // Row 0 stands at (20, 0, 24): the 26th button is at world (20, 1, 20).
    ExpectNear(Button(map, 26)->transform().position(), {20, 1, 20});
}

TEST_F(GameMapTest, ButtonsTakeTheIdsOfTheRecordsInTheTablesOrder) {
    GameLib::Data::MapDatas maps;
    // Neither rising nor falling, so sorting by id in either direction would fail the checks
    // below.
    for (const std::int32_t id : {8, 3, 11}) {
        GameLib::Data::MapData record;
        record.set_Id(id);
        maps.Data().Set(id, std::move(record));
    }
    holder->mapDatas = std::move(maps);
    GameMap& map = MakeMap();
    ASSERT_EQ(map.btns.size(), 3u);
    EXPECT_EQ(map.btns[0]->id, 8);
    EXPECT_EQ(map.btns[1]->id, 3);
    EXPECT_EQ(map.btns[2]->id, 11);
    ExpectNear(map.btns[2]->transform().localPosition(), {-8, 1, 0});
}

TEST_F(GameMapTest, ALaterLayoutReusesTheButtonsAndHidesTheOnesATableNoLongerNeeds) {
    GameMap& map = MakeMap();
    // The fixture's table has six maps, so index 5 is the last button: hidden by the table of
    // three, needed again by the table of seven.
    const std::vector<LevelBtn*> first = {map.btns[0].Get(), map.btns[5].Get()};

    SetMaps(3);
    map.updateMapList();
    // Buttons without a record are kept and switched off, so the list does not shrink.
    ASSERT_EQ(map.btns.size(), 6u);
    EXPECT_EQ(map.btns[0].Get(), first[0]);
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_EQ(map.btns[j]->gameObject().activeSelf(), j < 3) << j;

    SetMaps(7);
    map.updateMapList();
    ASSERT_EQ(map.btns.size(), 7u);
    EXPECT_EQ(map.btns[5].Get(), first[1]);
    EXPECT_TRUE(map.btns[5]->gameObject().activeSelf());
}

TEST_F(GameMapTest, ShowingTheMapAgainLaysOutTheTableAsItIsNow) {
    GameMap& map = MakeMap();
    map.gameObject().SetActive(false);
    SetMaps(2);
    map.gameObject().SetActive(true);
    EXPECT_TRUE(map.btns[1]->gameObject().activeSelf());
    EXPECT_FALSE(map.btns[2]->gameObject().activeSelf());
}

TEST_F(GameMapTest, WithoutTheConfigHolderTheLayoutOnlyHidesTheButtons) {
    GameMap& map = MakeMap();
    // Only the registration goes. The fixture still owns the holder, so the plain pointer given to
    // GameGlobalData stays valid.
    GameLib::Data::DataManager::removeData(GameLogic::Data::PBData::name);
    map.updateMapList();
    ASSERT_EQ(map.btns.size(), 6u);
    for (const auto& button : map.btns)
        EXPECT_FALSE(button->gameObject().activeSelf());
}

// Every button is still laid out and shown when the template lacks a row parent; the ones
// without a row stay where they were made and the fault is logged.
TEST_F(GameMapTest, AMissingRowParentIsLoggedAndTheOtherButtonsAreStillLaidOut) {
    SetMaps(12);
    // Set up before MakeMap, because the layout that logs the errors runs inside it.
    engine::LogCapture log;
    GameMap& map = MakeMap(2);
    ASSERT_EQ(map.btns.size(), 12u);
    EXPECT_EQ(map.btns[9]->transform().parent(), map.BtnTransforms[1].Get());
    EXPECT_EQ(map.btns[10]->transform().parent(), nullptr);
    EXPECT_TRUE(map.btns[11]->gameObject().activeSelf());
    // Two rows hold ten buttons; indices 10 and 11 both want row 2, which gives one error each.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("row parent 2"));
}

TEST_F(GameMapTest, AButtonDestroyedFromOutsideIsMadeAgainInItsPlace) {
    GameMap& map = MakeMap();
    // Destroyed at once, not at the end of a frame, so the layout below already finds the place
    // empty.
    world.DestroyImmediate(map.btns[2]->gameObject());
    map.updateMapList();
    ASSERT_TRUE(map.btns[2]);
    EXPECT_EQ(map.btns[2]->id, 3);
    EXPECT_EQ(map.btns.size(), 6u);
}

// Frames of a quarter second add up exactly: from 31 the count passes 32 on the fifth frame,
// and from 0 on the 129th.
TEST_F(GameMapTest, TheSurfSoundsFirstAfterAboutASecondThenEveryThirtyTwoSecondsOfShownFrames) {
    MakeMap();
    std::vector<int> starts;
    bool was = false;
    // Long enough for three plays: 5 + 258 = 263 frames.
    for (int frame = 1; frame <= 5 + 2 * 129; ++frame) {
        Frame(0.25f);
        const bool now = SurfPlaying();
        // Only the change from silence to sound counts as a start. The clip lasts one second,
        // about four of these frames, so it is over long before the next play.
        if (now && !was)
            starts.push_back(frame);
        was = now;
    }
    EXPECT_EQ(starts, (std::vector<int>{5, 5 + 129, 5 + 2 * 129}));
}

TEST_F(GameMapTest, AtThirtyFramesASecondTheFirstSurfComesAfterAboutOneSecond) {
    MakeMap();
    int first = 0;
    for (int frame = 1; frame <= 40 && first == 0; ++frame) {
        Frame(1.0f / 30.0f);
        if (SurfPlaying())
            first = frame;
    }
    // Thirty steps of 1/30 added to 31 come to 32 only up to rounding, so the limit may be passed
    // in frame 30 or 31.
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 31);
}

TEST_F(GameMapTest, HidingTheMapStopsTheSurfAndPausesTheCount) {
    GameMap& map = MakeMap();
    for (int frame = 0; frame < 5; ++frame)
        Frame(0.25f);
    ASSERT_TRUE(SurfPlaying());

    map.gameObject().SetActive(false);
    // Checked without a frame in between: hiding itself has to stop the voice.
    EXPECT_FALSE(SurfPlaying());
    // 200 frames are 50 seconds, more than the 32 second interval, so a count that went on while
    // hidden would have played.
    for (int frame = 0; frame < 200; ++frame)
        Frame(0.25f);
    EXPECT_FALSE(SurfPlaying()) << "no surf while hidden";
    // The play in the fifth frame set the count to 0, and it has to be there still.
    EXPECT_FLOAT_EQ(map._delay, 0.0f);

    map.gameObject().SetActive(true);
    int frames = 0;
    while (!SurfPlaying() && frames < 200) {
        Frame(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, 129) << "the count goes on from where it stopped";
}

// The surf is played with a voice limit of one: at most one voice holds it, however short the
// interval between two plays.
TEST_F(GameMapTest, TheSurfNeverTakesMoreThanOneVoice) {
    GameMap& map = MakeMap();
    for (int frame = 0; frame < 5; ++frame)
        Frame(0.25f);
    ASSERT_TRUE(SurfPlaying());
    // Puts the count past 32 so that the next frame plays again, while the first clip has most of
    // its second left.
    map._delay = 40.0f;
    Frame(0.25f);
    int holding = 0;
    // Counts every playing voice, which works because the surf is the only sound the fixture
    // configures.
    for (const auto& voice : GameLib::Audio::AudioManager::voices())
        holding += voice && voice->isPlaying();
    EXPECT_EQ(holding, 1);
}

}  // namespace
}  // namespace MapTest
