/*
 * Checks the mapping between a saved GameProgressInfo and the static model in GameGlobalData, in
 * both directions. ProgressRecord::read fills the model from a record and repairs damaged values
 * on the way; ProgressRecord::write puts the model back into a record and leaves fields outside
 * the model alone. Most tests start from Sample(), read it, then compare the getters or a newly
 * written record with what was saved. The hero, map and technology tables must be filled before
 * reading, because ids are checked against them.
 */
#include "game/data/ProgressRecord.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/data/GameGlobalData.hpp"
#include "tests/game/data/GameDataFixture.hpp"

namespace GameDataTest {
namespace {

using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameProgressInfo;
using GameLogic::Data::ProgressRecord;

// The reference from emplace_back is used at once and dropped, since a further entry could move
// the list's storage. The helpers below work the same way.
void AddLevel(GameProgressInfo& record, std::int32_t id, std::int32_t star) {
    auto& entry = record.Levels().emplace_back();
    entry.set_Id(id);
    entry.set_Star(star);
}
void AddHero(GameProgressInfo& record, std::int32_t id, std::int32_t star) {
    auto& entry = record.Heros().emplace_back();
    entry.set_Id(id);
    entry.set_Star(star);
}
void AddTechnologyLevel(GameProgressInfo& record, std::int32_t id, std::int32_t lv) {
    auto& entry = record.UnlockTechnologyIds().emplace_back();
    entry.set_Id(id);
    entry.set_Lv(lv);
}
void AddShopCount(GameProgressInfo& record, std::int32_t id, std::int32_t count) {
    auto& entry = record.ShopInfos().emplace_back();
    entry.set_Id(id);
    entry.set_BuyCount(count);
}
void AddStatus(GameProgressInfo& record, std::int32_t id, float value, std::int64_t time) {
    auto& entry = record.Status().emplace_back();
    entry.set_Id(id);
    entry.set_Value(value);
    entry.set_Time(time);
}

// Gives each test small config tables that match the ids in Sample(), apart from map 77.
class ProgressRecordTest : public GameDataFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the rows below are added to a prepared fixture.
        GameDataFixture::SetUp();
        AddHeroes({1, 2, 3});
        AddMaps({1, 2, 3});
        AddTechnology(1003, {0.05f}, {1, 2, 3});
        // One price of 2 stars: this is what the damaged-technology case below counts as used
        // stars.
        AddTechnology(1006, {0.1f}, {2});
    }

    // A record as the writer makes it, including fields the controller owns (version, diamonds,
    // free-diamond time, element links), which the mapping must leave alone. Map 77 is not in
    // today's map table.
    static GameProgressInfo Sample() {
        GameProgressInfo record;
        record.set_Version("1.0.3");
        record.set_Diamond(42);
        record.set_GetFreeGoldTimestamp(1719792000);
        // Asking for the mutable part makes it present in the record, which the round trip must
        // keep and a fresh record must not gain.
        record.mutable_Wuxing().Same().push_back(1);
        AddLevel(record, 1, 3);
        AddLevel(record, 77, 2);
        // Deliberately not in id order: the round trip compares whole lists, so the model has to
        // keep the order in which entries were read.
        AddLevel(record, 2, 1);
        AddStatus(record, 1003, 0.1f, 0);
        AddStatus(record, 1002, 0.0f, 1460);
        AddTechnologyLevel(record, 1006, 1);
        AddTechnologyLevel(record, 1003, 2);
        record.set_ToBattleHeroId(2);
        // Hero 1 is listed with 0 stars because writing emits an entry for each hero in the table;
        // leaving it out would make the round trip differ.
        AddHero(record, 1, 0);
        AddHero(record, 2, 3);
        AddHero(record, 3, 1);
        record.UnlockMonsterId().push_back(2003);
        record.UnlockMonsterId().push_back(2001);
        record.UnlockTowerId().push_back(1001);
        record.UnlockTowerId().push_back(1011);
        AddShopCount(record, 7, 3);
        AddShopCount(record, 2, 1);
        return record;
    }
};

TEST_F(ProgressRecordTest, ReadingThenWritingGivesTheSameRecord) {
    const GameProgressInfo saved = Sample();
    ProgressRecord::read(saved);

    // Starts as a copy of the saved record, so version, diamonds and the other controller fields
    // match at the end only if write leaves them as they are.
    GameProgressInfo written = saved;
    ProgressRecord::write(written);
    EXPECT_EQ(written, saved) << written.ToString() << "\n" << saved.ToString();

    // A fresh record gets the same model, and nothing of the controller's fields.
    GameProgressInfo fresh;
    ProgressRecord::write(fresh);
    EXPECT_EQ(fresh.Levels(), saved.Levels());
    EXPECT_EQ(fresh.ShopInfos(), saved.ShopInfos());
    EXPECT_EQ(fresh.Diamond(), 0);
    EXPECT_FALSE(fresh.has_Wuxing());
}

TEST_F(ProgressRecordTest, ReadingFillsTheModelInTheControllersOrder) {
    // The probe also listens for the status and technology events, so the two-name list below
    // proves that reading those parts stays silent.
    EventProbe events{"heroInBattleChange", "star_change", "statusChange", "technology_change"};

    ProgressRecord::read(Sample());

    // Exact list, so order and number both count: the hero in battle is announced before the
    // stars, and three level entries cause a single "star_change".
    EXPECT_EQ(events.Names(), (std::vector<std::string>{"heroInBattleChange", "star_change"}));
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), 2);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, 2);
    EXPECT_EQ(GameGlobalData::getHeroStar(3), 1);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 3);
    EXPECT_TRUE(GameGlobalData::checkMonsterUnlock(2001));
    EXPECT_TRUE(GameGlobalData::checkTowerUnlock(1011));
    EXPECT_EQ(GameGlobalData::GetStatus(1003), 0.1f);
    EXPECT_EQ(GameGlobalData::GetStatusTime(1002), 1460);
    EXPECT_EQ(GameGlobalData::getShopInfo(7), 3);
}

TEST_F(ProgressRecordTest, StarsOfMapsMissingFromTodaysTableAreKeptAndSurviveTheNextSave) {
    ProgressRecord::read(Sample());
    EXPECT_EQ(GameGlobalData::getLevelStar(77), 2);
    // Maps 1 and 2 have stars, so 3 is the lowest one without; the stars of 77 don't disturb the
    // search.
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 3);

    GameProgressInfo next;
    ProgressRecord::write(next);
    GameGlobalData::ResetForTests();
    // Reading is refused without a config holder, so it is set again after the reset and before
    // the second read.
    GameGlobalData::setPBData(&pb);
    ProgressRecord::read(next);
    EXPECT_EQ(GameGlobalData::getLevelStar(77), 2);
}

TEST_F(ProgressRecordTest, EveryConfiguredHeroIsWrittenAndStarsOfUnknownHeroesAreReadButNotWritten) {
    // Replaces the three heroes from SetUp, so that the table holds ids 1 to 6 and the record
    // knows only one of them.
    pb.configs.HeroConfigs().clear();
    AddHeroes({1, 2, 3, 4, 5, 6});
    GameProgressInfo saved;
    AddHero(saved, 2, 3);
    AddHero(saved, 9, 4);  // not in the hero table
    saved.set_ToBattleHeroId(-1);

    ProgressRecord::read(saved);
    GameProgressInfo written;
    ProgressRecord::write(written);

    // The stars of hero 9 reach the model, yet the written list below has six entries, because it
    // is built from the table and not from the stars read.
    EXPECT_EQ(GameGlobalData::getHeroStar(9), 4);
    ASSERT_EQ(written.Heros().size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(written.Heros()[i].Id(), static_cast<std::int32_t>(i + 1));
        // Index 1 is hero 2, the only configured hero with saved stars; the others are written
        // with 0.
        EXPECT_EQ(written.Heros()[i].Star(), i == 1 ? 3 : 0);
        EXPECT_EQ(written.Heros()[i].Lv(), 0);
    }
    EXPECT_EQ(written.ToBattleHeroId(), -1);
}

// A hero that today's hero table lacks (an empty table, before the heroes are built) may come
// with a later table: the save keeps it, while the game answers that no hero is in battle.
TEST_F(ProgressRecordTest, AHeroInBattleTheTableLacksIsKeptInTheSaveWhileTheGameTakesNone) {
    pb.configs.HeroConfigs().clear();
    GameProgressInfo saved;
    saved.set_ToBattleHeroId(3);

    ProgressRecord::read(saved);
    // The model itself answers -1, so the saved id 3 has to be remembered apart from
    // ToBattleHeroId for the write below to return it.
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, -1);
    EXPECT_FALSE(GameGlobalData::heroInBattle(3));
    EXPECT_FALSE(GameGlobalData::HeroInBattleMax());
    EXPECT_EQ(GameGlobalData::getHerosByInBattle(), -1);

    // Saved again and again (the autosave), the id stays.
    GameProgressInfo written;
    ProgressRecord::write(written);
    EXPECT_EQ(written.ToBattleHeroId(), 3);
    // A second round trip over the same record: if read forgot the id it could not match, the next
    // write would put -1 over the 3.
    ProgressRecord::read(written);
    ProgressRecord::write(written);
    EXPECT_EQ(written.ToBattleHeroId(), 3);

    // The player's own choice replaces it, also the choice of none.
    AddHeroes({1});
    // An explicit choice must drop the remembered id 3, or the save would keep bringing it back.
    GameGlobalData::setHeroInBattle(1);
    ProgressRecord::write(written);
    EXPECT_EQ(written.ToBattleHeroId(), 1);
    // -1 is a real choice here and differs from "id not found": it too must overwrite, rather than
    // fall back to the remembered hero.
    GameGlobalData::setHeroInBattle(-1);
    ProgressRecord::write(written);
    EXPECT_EQ(written.ToBattleHeroId(), -1);
}

TEST_F(ProgressRecordTest, WritingReplacesWhatTheRecordsListsHeld) {
    GameProgressInfo stale = Sample();
    // Two entries that the model will not hold. They vanish only if write empties the lists
    // instead of appending or merging.
    AddLevel(stale, 55, 3);
    stale.UnlockMonsterId().push_back(9999);

    ProgressRecord::read(Sample());
    ProgressRecord::write(stale);

    EXPECT_EQ(stale, Sample());
}

// A save damaged so that using it would throw or index out of range; each damage is repaired
// on reading and logged once.
struct DamageCase {
    // Shown in the trace, so that a failure names its case.
    const char* what;
    // Changes a fresh Sample() in place. It relies on the order of entries there: Levels()[2] is
    // map 2, Heros()[1] is hero 2 and UnlockTechnologyIds()[1] is technology 1003.
    std::function<void(GameProgressInfo&)> damage;
    // Runs after the read and checks the model through its getters.
    std::function<void()> repaired;
    // A piece of text the warning must contain, enough to tell which row was repaired.
    const char* warning;
};

TEST_F(ProgressRecordTest, ADamagedRecordIsReadWithoutThrowingAndEachRepairIsLogged) {
    const std::vector<DamageCase> cases{
        {"hero in battle missing from the hero table", [](GameProgressInfo& r) { r.set_ToBattleHeroId(42); },
         [] { EXPECT_EQ(GameGlobalData::ToBattleHeroId, -1); }, "42"},
        {"negative level stars", [](GameProgressInfo& r) { r.Levels()[2].set_Star(-2); },
         [] {
             // Maps 1, 77 and 2 hold 3, 2 and -2: map 2 counts as not won.
             EXPECT_EQ(GameGlobalData::getLevelStar(2), 0);
             EXPECT_EQ(GameGlobalData::getCurrentStarNum(), 5);
             // Map 1 has stars and map 2 was repaired to 0, so 2 becomes the lowest map to unlock;
             // in the undamaged sample it would be 3.
             EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 2);
         },
         "map 2"},
        {"hero in battle 0", [](GameProgressInfo& r) { r.set_ToBattleHeroId(0); },
         [] { EXPECT_FALSE(GameGlobalData::HeroInBattleMax()); }, "hero in battle"},
        {"negative hero stars", [](GameProgressInfo& r) { r.Heros()[1].set_Star(-2); },
         [] { EXPECT_EQ(GameGlobalData::getHeroStar(2), 0); }, "hero 2"},
        {"negative technology level", [](GameProgressInfo& r) { r.UnlockTechnologyIds()[1].set_Lv(-3); },
         [] {
             EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), 0);
             // Level 1 of 1006 costs its first price, 2. The repaired level 0 of 1003 adds
             // nothing.
             EXPECT_EQ(GameGlobalData::getUsedStarNum(), 2);  // only 1006 at level 1
         },
         "technology 1003"},
        {"shop row saved twice", [](GameProgressInfo& r) { AddShopCount(r, 7, 9); },
         [] { EXPECT_EQ(GameGlobalData::getShopInfo(7), 3); }, "shop row 7"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is static, so the previous case's values would otherwise still be there.
        Reset();
        GameProgressInfo record = Sample();
        c.damage(record);
        // Opened just before the read, so only warnings from the read and from the getters in
        // repaired() are counted.
        engine::LogCapture log;

        // Stops the test on a throw, as the checks after it would look at a half-filled model.
        ASSERT_NO_THROW(ProgressRecord::read(record));

        c.repaired();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(c.warning));
        // A repaired model must also be fit to save, so each case ends with a write.
        GameProgressInfo written;
        EXPECT_NO_THROW(ProgressRecord::write(written));
    }
}

TEST_F(ProgressRecordTest, ReadingWithoutAConfigHolderIsRefusedBeforeAnythingChanges) {
    // A known value that differs from the sample's 3 stars for map 1, so any partial read would
    // show.
    GameGlobalData::addLevelStar(1, 2);
    GameGlobalData::setPBData(nullptr);
    ASSERT_EQ(GameGlobalData::pbData(), nullptr);

    EXPECT_THROW(ProgressRecord::read(Sample()), std::logic_error);
    EXPECT_EQ(GameGlobalData::getLevelStar(1), 2);
    // The sample holds level 2 for this technology; 0 shows that the read stopped before storing
    // it.
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), 0);
}

}  // namespace
}  // namespace GameDataTest
