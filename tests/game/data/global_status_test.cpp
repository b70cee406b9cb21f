/*
 * Checks how GameGlobalData keeps buff statuses: a value and an end time per id, held in static
 * state that the tests share. Tests change that state through the setters, then look at it from
 * three sides: the getters, the "statusChange" notices caught by a probe, and the list the next
 * save would hold. Boost tests also set the game clock and a technology row first, since a boost's
 * end time is worked out from both. Loops over cases call Reset() so that one case's entries don't
 * reach the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "tests/game/data/GameDataFixture.hpp"

namespace GameDataTest {
namespace {

using GameLogic::Data::BuffStatus;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

class GlobalStatusTest : public GameDataFixture {
protected:
    // The statuses as the next save writes them.
    static GameGlobalData::List<BuffStatus> Saved() {
        GameGlobalData::List<BuffStatus> list;
        // Fills the list through the real save path, so the size and order checked by the tests
        // are those a save would get.
        GameGlobalData::ToBuffStatusSD(list);
        return list;
    }
    static BuffStatus Status(std::int32_t id, float value, std::int64_t time) {
        BuffStatus status;
        status.set_Id(id);
        status.set_Value(value);
        status.set_Time(time);
        return status;
    }

    // GoogleTest builds a new fixture object for each test, so the probe is listening before the
    // test body runs its first setter.
    EventProbe events{"statusChange"};
};

TEST_F(GlobalStatusTest, SetStatusStoresTheValueAndAnnouncesTheIdAsABuffType) {
    EXPECT_EQ(GameGlobalData::GetStatus(1006), 0.0f);

    GameGlobalData::SetStatus(1006, 0.25f);

    EXPECT_EQ(GameGlobalData::GetStatus(BuffType::CritDamage), 0.25f);
    // ASSERT rather than EXPECT, because the next line indexes notices[0] and must not run on an
    // empty list.
    ASSERT_EQ(events.notices.size(), 1u);
    // any_cast needs the exact type: a notice carrying the plain integer 1006 would throw here,
    // although the setter was called with that integer.
    EXPECT_EQ(std::any_cast<BuffType>(events.notices[0].data), BuffType::CritDamage);
}

// Id 1010 and BuffType::SoldierHp name the same entry, so the two overloads add up: 0 + 50 + 50 =
// 100, with one notice per call.
TEST_F(GlobalStatusTest, AddStatusCountsAnAbsentValueAsZero) {
    GameGlobalData::AddStatus(1010, 50.0f);
    GameGlobalData::AddStatus(BuffType::SoldierHp, 50.0f);

    EXPECT_EQ(GameGlobalData::GetStatus(1010), 100.0f);
    EXPECT_EQ(events.Count("statusChange"), 2);
}

TEST_F(GlobalStatusTest, RemoveStatusNeverGoesBelowZeroAndLeavesAnIdWithoutValueAlone) {
    struct Case {
        std::optional<float> before;
        float removed;
        float after;
        int notices;
        std::size_t savedEntries;
    };
    const std::vector<Case> cases{
        {3.0f, 5.0f, 0.0f, 1, 1},  // would be -2
        {3.0f, 3.0f, 0.0f, 1, 1},  // exactly 0
        {10.0f, 4.0f, 6.0f, 1, 1},
        {std::nullopt, 5.0f, 0.0f, 0, 0},  // nothing happens, nothing is announced or saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "no value");
        Reset();
        if (c.before)
            GameGlobalData::SetStatus(1007, *c.before);
        // Created after SetStatus, so the notice for setting up the starting value isn't counted.
        EventProbe probe{"statusChange"};

        GameGlobalData::RemoveStatus(1007, c.removed);

        EXPECT_EQ(GameGlobalData::GetStatus(1007), c.after);
        EXPECT_EQ(probe.Count("statusChange"), c.notices);
        // A value that drops to 0 keeps its entry in the save, while removing from an absent id
        // must not create one.
        EXPECT_EQ(Saved().size(), c.savedEntries);
    }
}

TEST_F(GlobalStatusTest, ClearStatusMakesAZeroEntryAndAnnouncesIt) {
    GameGlobalData::clearStatus(1004);

    EXPECT_EQ(GameGlobalData::GetStatus(1004), 0.0f);
    EXPECT_EQ(events.Count("statusChange"), 1);
    // The entry is saved although its value is 0, so clearing an id that had no value still adds
    // it to the list.
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].Id(), 1004);
}

TEST_F(GlobalStatusTest, SetStatusTimeMakesAZeroValueEntryLogsAndAnnounces) {
    engine::LogCapture log;

    GameGlobalData::SetStatusTime(1001, 1360);

    // Written by number and read by enum: 1001 and DoubleGoldDuration are the same id.
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 1360);
    EXPECT_EQ(GameGlobalData::GetStatus(1001), 0.0f);
    EXPECT_TRUE(log.Contains("DoubleGoldDuration+1360"));
    EXPECT_EQ(events.Count("statusChange"), 1);
    EXPECT_EQ(Saved(), (GameGlobalData::List<BuffStatus>{Status(1001, 0.0f, 1360)}));
}

TEST_F(GlobalStatusTest, ABoostRunsOnlyWhileTheGameClockIsBeforeItsEndTime) {
    struct Case {
        std::int64_t endTime;
        bool runs;
    };
    // The comparison is strict: at clock 1000 an end time of 1000 is already over, and 1001 is the
    // first that still runs.
    SetGameClock(1000);
    for (const Case& c : std::vector<Case>{{0, false}, {999, false}, {1000, false}, {1001, true}}) {
        SCOPED_TRACE(c.endTime);
        GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, c.endTime);
        EXPECT_EQ(GameGlobalData::isStatusTimeRunning(BuffType::DoubleDamageDuration), c.runs);
    }
    EXPECT_FALSE(GameGlobalData::isStatusTimeRunning(BuffType::DoubleGoldDuration));  // never set
}

TEST_F(GlobalStatusTest, ABoostBoughtAgainRestartsFromNowInsteadOfAddingToWhatIsLeft) {
    // The boost technologies: 0.6 per level, held at level 1 -> 60 extra seconds.
    for (const BuffType boost : {BuffType::DoubleGoldDuration, BuffType::DoubleDamageDuration}) {
        SCOPED_TRACE(GameLogic::Data::BuffTypeName(boost));
        Reset();
        const auto id = static_cast<std::int32_t>(boost);
        AddTechnology(id, {0.6f}, {1});
        GameGlobalData::addTechnologyLv(id, 1);
        SetGameClock(1000);

        // 1000 now + 300 base + 60 bonus = 1360.
        EXPECT_EQ(GameGlobalData::startBoost(boost), 1360);
        AdvanceRealTime(100.0);
        EXPECT_EQ(GameClock(), 1100);
        // 1100 + 360 = 1460. Adding a full boost to the old end time would give 1360 + 360 = 1720
        // instead.
        EXPECT_EQ(GameGlobalData::startBoost(boost), 1460);

        EXPECT_EQ(GameGlobalData::GetStatusTime(boost), 1460);
        EXPECT_TRUE(GameGlobalData::isStatusTimeRunning(boost));
    }
}

// The bonus is value * level * 100 seconds, rounded, on top of the 300 base seconds: 0.375 gives
// 37.5, rounded to 38, so 338. The halves are exact in binary, so only the rounding mode decides
// the result.
TEST_F(GlobalStatusTest, BoostBonusSecondsRoundHalfToEven) {
    struct Case {
        float value;
        std::int32_t level;
        std::int64_t end;
    };
    // Exact halves: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62; level 0 gives no bonus.
    const std::vector<Case> cases{{0.125f, 1, 312}, {0.375f, 1, 338}, {0.625f, 1, 362}, {0.6f, 0, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Reset();
        AddTechnology(1002, {c.value}, {1});
        GameGlobalData::addTechnologyLv(1002, c.level);
        SetGameClock(0);
        EXPECT_EQ(GameGlobalData::boostEndTime(BuffType::DoubleDamageDuration), c.end);
    }
}

TEST_F(GlobalStatusTest, ABoostWhoseTechnologyRowIsMissingStillRunsItsBaseTime) {
    engine::LogCapture log;
    SetGameClock(5000);

    // 5000 + 300: without a row the bonus is 0, and the gap is logged as one warning rather than
    // thrown.
    EXPECT_EQ(GameGlobalData::startBoost(BuffType::DoubleGoldDuration), 5300);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(GlobalStatusTest, ReadingTheRecordReplacesBothMapsSilentlyAndTheLaterEntryOfAnIdWins) {
    GameGlobalData::SetStatus(1006, 0.5f);
    GameGlobalData::SetStatusTime(1002, 77);
    // Drops the notices of the two setters above, so the check for silence below covers the read
    // alone.
    events.notices.clear();

    GameGlobalData::UpdateBuffStatusSD(
        {Status(1003, 0.1f, 0), Status(1003, 0.2f, 0), Status(1001, 0.0f, 1360)});

    EXPECT_EQ(GameGlobalData::GetStatus(1003), 0.2f);
    EXPECT_EQ(GameGlobalData::GetStatus(1006), 0.0f);
    EXPECT_EQ(GameGlobalData::GetStatusTime(1002), 0);
    EXPECT_EQ(GameGlobalData::GetStatusTime(1001), 1360);
    EXPECT_TRUE(events.notices.empty());
    // Values and end times live in separate maps but share one list: 1003 is saved with time 0,
    // and 1001 with value 0 and its end time.
    EXPECT_EQ(Saved(), (GameGlobalData::List<BuffStatus>{Status(1003, 0.2f, 0), Status(1001, 0.0f, 1360)}));
}

TEST_F(GlobalStatusTest, SavingTwiceWritesTheSameListAndEmptiesTheRecordsListFirst) {
    GameGlobalData::SetStatus(1006, 0.25f);
    GameGlobalData::SetStatusTime(1002, 1460);
    // A leftover entry that no status stands for; it has to be gone after the first write.
    GameGlobalData::List<BuffStatus> list{Status(9999, 1.0f, 1)};

    GameGlobalData::ToBuffStatusSD(list);
    // A copy, because the second write goes into the same list.
    const GameGlobalData::List<BuffStatus> first = list;
    GameGlobalData::ToBuffStatusSD(list);

    EXPECT_EQ(list, first);
    EXPECT_EQ(list, (GameGlobalData::List<BuffStatus>{Status(1006, 0.25f, 0), Status(1002, 0.0f, 1460)}));
}

}  // namespace
}  // namespace GameDataTest
