/*
 * Checks the game's number rules in GameGlobalData: tower and skill figures, technology prices and
 * star budget, heroes, unlocks, shop counts and the element of the hour. Each test puts in what a
 * rule reads (a config row, a status, a level or a clock), calls the rule, and compares it with
 * results worked out by hand. Many expected numbers depend on single-precision arithmetic and on
 * the exact rounding step, so rewriting a formula in double precision can break them. Rules that
 * announce or log are also watched through an EventProbe or a LogCapture, which must exist before
 * the call.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "game/data/GameGlobalData.hpp"
#include "tests/game/data/GameDataFixture.hpp"

namespace GameDataTest {
namespace {

using GameLib::Data::SkillConfig;
using GameLib::Data::TechnologyConfig;
using GameLib::Data::TowerConfig;
using GameLogic::Data::GameGlobalData;

// Sets just the element and the attack bounds, which is what the element-hour test needs.
TowerConfig Tower(std::int32_t element, std::int32_t minAttack, std::int32_t maxAttack) {
    TowerConfig tower;
    tower.set_WuXing(element);
    tower.set_MinAttack(minAttack);
    tower.set_MaxAttack(maxAttack);
    return tower;
}

class ProgressRulesTest : public GameDataFixture {};

// ---- Towers ----

TEST_F(ProgressRulesTest, AttackIntervalBecomesStepsRoundedHalfToEvenInSinglePrecision) {
    struct Case {
        float seconds;
        std::int32_t steps;
    };
    // Seconds times 30, rounded with halves going to the even number: 0.25 gives 7.5, so 8. 0.15f
    // is slightly above 0.15, but its product with 30 rounds to exactly 4.5 in single precision
    // and so gives 4; in double precision it would stay above the half and give 5.
    const std::vector<Case> cases{{0.5f, 15}, {0.05f, 2}, {0.15f, 4}, {0.25f, 8}, {1.5f, 45}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TowerConfig tower;
        tower.set_AttackInterval(c.seconds);
        EXPECT_EQ(GameGlobalData::GetTowerAttackSpeed(tower), c.steps);
    }
}

TEST_F(ProgressRulesTest, BuildCostIsTheFloorOfTheCostCutInSinglePrecision) {
    struct Case {
        std::int32_t costGold;
        float cut;  // status 1003
        std::int32_t cost;
    };
    // 0.9f * 100 rounds to 90 in single precision (double precision would give 89).
    const std::vector<Case> cases{{100, 0.0f, 100}, {100, 0.1f, 90}, {250, 0.25f, 187}, {75, 0.3f, 52}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        // SetStatus replaces the value, so the cuts of earlier cases don't add up.
        GameGlobalData::SetStatus(1003, c.cut);
        TowerConfig tower;
        tower.set_CostGold(c.costGold);
        EXPECT_EQ(GameGlobalData::getBuildTowerCostGold(tower), c.cost);
    }
    // Opened after the loop, so the text looked for below can come only from the one call that
    // follows.
    engine::LogCapture log;
    GameGlobalData::SetStatus(1003, 0.1f);
    TowerConfig tower;
    tower.set_CostGold(100);
    GameGlobalData::getBuildTowerCostGold(tower);
    EXPECT_TRUE(log.Contains("建造费用减少：0.1"));
}

TEST_F(ProgressRulesTest, TowerAttackDoublesInTheHoursOfItsElementOnlyWhenAsked) {
    const TowerConfig metal = Tower(1, 40, 60);
    localClock.SetLocal(15, 30);  // metal's hours

    EXPECT_EQ(GameGlobalData::GetTowerMinAttack(metal, false), 40.0);
    // The share of the hour is added to 1: 40 * (1 + 1) = 80. Without the flag the plain 40 comes
    // back even in metal's hours.
    EXPECT_EQ(GameGlobalData::GetTowerMinAttack(metal, true), 80.0);
    EXPECT_EQ(GameGlobalData::GetTowerMaxAttack(metal, true), 120.0);
    EXPECT_EQ(GameGlobalData::GetTowerByYinyangWuxing(metal), 1.0f);

    localClock.SetLocal(10, 0);  // fire's hours
    // In fire's hours metal's share is 0, so asking for the bonus leaves the attack at its base.
    EXPECT_EQ(GameGlobalData::GetTowerMaxAttack(metal, true), 60.0);
    EXPECT_EQ(GameGlobalData::GetTowerByYinyangWuxing(metal), 0.0f);
}

// ---- Skills ----

TEST_F(ProgressRulesTest, SkillUpgradeCostGrowsByTheSinglePrecisionPowerOfOnePointOne) {
    SkillConfig skill;
    skill.set_UpgradeCostGold(100.0);
    // The cost is rounded up. 1.1 in single precision is slightly more than 1.1, so 100 * 1.1 is a
    // little over 110 and becomes 111; level 2 goes from just over 121 to 122, and level 3 from
    // 133.1 to 134.
    const std::vector<double> costs{100, 111, 122, 134};  // level 1 is 111, not 110
    for (std::size_t lv = 0; lv < costs.size(); ++lv) {
        SCOPED_TRACE(lv);
        EXPECT_EQ(GameGlobalData::getSkillUpgradeCostGold(skill, static_cast<std::int32_t>(lv)), costs[lv]);
    }
}

TEST_F(ProgressRulesTest, SkillCooldownShrinksATenthPerLevelRoundedAtEveryStep) {
    struct Case {
        std::int32_t lv;
        std::int32_t steps;
    };
    SkillConfig skill;
    skill.set_AttackInterval(300);
    // Level 9 gives 29, not 30: -0.9 and the sum are rounded to single precision first.
    const std::vector<Case> cases{{0, 300}, {1, 270}, {2, 240}, {3, 210}, {5, 150}, {9, 29}, {10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(GameGlobalData::getSkillCD(skill, c.lv), c.steps);
    }
}

TEST_F(ProgressRulesTest, SkillAttackScalesADrawBetweenItsBoundsByTheLevel) {
    SkillConfig fixed;
    fixed.set_MinAttack(50);
    fixed.set_MaxAttack(50);
    // Equal bounds take chance out of the draw: 50 * (1 + 0.1 * 2) = 60. A tolerance is used
    // because 0.1 has no exact binary form.
    EXPECT_NEAR(GameGlobalData::getSkillAttack(fixed, 2), 60.0, 1e-4);

    // A fixed seed makes the 200 draws the same on each run, so a failure can be repeated.
    engine::Random::Global().InitState(20240701);
    SkillConfig spread;
    spread.set_MinAttack(10);
    spread.set_MaxAttack(20);
    for (int i = 0; i < 200; ++i) {
        const double attack = GameGlobalData::getSkillAttack(spread, 0);
        // Level 0 scales by 1, so the draw must stay within the bare bounds, both ends allowed.
        ASSERT_GE(attack, 10.0);
        ASSERT_LE(attack, 20.0);
    }
    EXPECT_EQ(GameGlobalData::getSkillDesc(spread, 3), "");
}

TEST_F(ProgressRulesTest, SkillLevelsStartAtOneAndRiseByOne) {
    // A skill without a stored level counts as level 1, not 0.
    EXPECT_EQ(GameGlobalData::getSkillLv(10000), 1);
    GameGlobalData::upgradeSkillLvOne(10000);
    EXPECT_EQ(GameGlobalData::getSkillLv(10000), 2);
    GameGlobalData::upgradeSkillLvOne(1014);  // never asked for: 1 + 1
    EXPECT_EQ(GameGlobalData::getSkillLv(1014), 2);
}

// ---- Technologies and stars ----

TEST_F(ProgressRulesTest, TechnologyPriceRepeatsTheLastEntryAndARowWithoutPricesIsRefused) {
    AddTechnology(1003, {0.05f}, {1, 2, 3});
    const TechnologyConfig& tc = pb.getTechnologyConfig(1003);
    struct Case {
        std::int32_t lv;
        std::int32_t price;
    };
    // The current level is the index into the price list {1, 2, 3}: level 0 pays 1, level 2 pays
    // 3, and any level past the end keeps paying the last price.
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 2}, {2, 3}, {5, 3}, {40, 3}}) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(GameGlobalData::getTechnologyUpgradeCostStar(tc, c.lv), c.price);
    }
    // Only the upper end is clamped; a negative level throws.
    EXPECT_THROW(GameGlobalData::getTechnologyUpgradeCostStar(tc, -1), std::out_of_range);
    AddTechnology(1004, {0.1f}, {});
    // With an empty list there is no last entry to repeat, so even level 0 throws.
    EXPECT_THROW(GameGlobalData::getTechnologyUpgradeCostStar(pb.getTechnologyConfig(1004), 0),
                 std::out_of_range);
}

TEST_F(ProgressRulesTest, TechnologyValueIsTheValuePerLevelTimesTheLevel) {
    AddTechnology(1006, {0.05f, 2.0f}, {1});
    EventProbe events{"technology_change"};

    GameGlobalData::addTechnologyLv(1006, 3);
    GameGlobalData::addTechnologyLv(1006, 2);  // sets, does not add

    EXPECT_EQ(GameGlobalData::getTechnologysLv(1006), 2);
    // The second argument picks the value, counted from 0: 2.0 * level 2 = 4.
    EXPECT_EQ(GameGlobalData::getTechnologyValue(1006, 1), 4.0f);
    // This overload takes the level as an argument, so the stored level 2 plays no part. The
    // expected product is written in floats to match bit for bit.
    EXPECT_EQ(GameGlobalData::getTechnologyValue(pb.getTechnologyConfig(1006), 3, 0), 0.05f * 3.0f);
    // The row has two values, so index 2 is one past the end.
    EXPECT_THROW(GameGlobalData::getTechnologyValue(1006, 2), std::out_of_range);
    EXPECT_THROW(GameGlobalData::getTechnologyValue(1999, 0), std::out_of_range);  // no row
    // Both calls announce, and the payload is the technology's id rather than its level.
    ASSERT_EQ(events.notices.size(), 2u);
    EXPECT_EQ(std::any_cast<std::int32_t>(events.notices[1].data), 1006);
}

TEST_F(ProgressRulesTest, StarsEarnedMinusStarsSpentOnTechnologyLevelsCanBeSpent) {
    AddTechnology(1003, {0.05f}, {1, 2, 3});
    AddTechnology(1004, {0.05f}, {4});
    for (const auto& [map, stars] : std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}})
        GameGlobalData::addLevelStar(map, stars);
    GameGlobalData::addTechnologyLv(1003, 5);  // 1 + 2 + 3 + 3 + 3
    GameGlobalData::addTechnologyLv(1004, 0);  // nothing bought
    // The star getters write the log lines checked below, so the capture has to be open before
    // they are called.
    engine::LogCapture log;

    EXPECT_EQ(GameGlobalData::getUsedStarNum(), 12);
    // Five maps with 3 stars each give 15 earned; 15 - 12 = 3 are left.
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 3);
    EXPECT_TRUE(log.Contains("usedStar:12"));
    EXPECT_TRUE(log.Contains("starNum:15"));
    // The next level costs the repeated last price, 3, which is just what is left.
    EXPECT_EQ(GameGlobalData::getTechnologyUpgradeCostStar(pb.getTechnologyConfig(1003), 5), 3);
}

TEST_F(ProgressRulesTest, UsedStarsSkipTechnologiesTheTableLacksAndSumHugeLevelsWithoutWalkingThem) {
    AddTechnology(1003, {0.05f}, {1, 2, 3});
    GameGlobalData::addTechnologyLv(1999, 4);  // not in today's table
    engine::LogCapture log;
    // A level whose row is gone has no price, so it counts as 0 stars and causes a warning instead
    // of an exception.
    EXPECT_EQ(GameGlobalData::getUsedStarNum(), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);

    // A level two billion deep, as a damaged save could hold: 6 + (2e9 - 3) * 3, wrapped to 32 bits.
    GameGlobalData::addTechnologyLv(1003, 2'000'000'000);
    // Computed unsigned, where wrapping is well defined; in signed 32-bit arithmetic the product
    // would overflow. 5999999997 wraps to 1705032701. The rule has to multiply the repeated price
    // by the remaining levels, since a loop over two billion levels would stall the game.
    const std::uint32_t expected = 6u + (2'000'000'000u - 3u) * 3u;
    EXPECT_EQ(GameGlobalData::getUsedStarNum(), static_cast<std::int32_t>(expected));
}

TEST_F(ProgressRulesTest, TheLowestMapWithoutStarsIsTheOneToUnlock) {
    // The search goes over the map table, so the rows must exist before asking which map is next.
    AddMaps({1, 2, 3});
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::addLevelStar(2, 2);

    EXPECT_EQ(GameGlobalData::getCurrentStarNum(), 5);
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 3);

    GameGlobalData::addLevelStar(3, 1);
    // The answer once no map in the table is without stars; it is a marker larger than the ids
    // used here, not a map to open.
    EXPECT_EQ(GameGlobalData::getMinUnlockMapId(), 9999999);
}

TEST_F(ProgressRulesTest, OnlyABetterResultIsStoredAndAnnounced) {
    EventProbe events{"star_change"};

    // Of the three calls only this one counts: 1 is below the stored 2, and 0 for map 5 does not
    // beat the 0 of a map never played.
    GameGlobalData::addLevelStar(4, 2);
    GameGlobalData::addLevelStar(4, 1);
    GameGlobalData::addLevelStar(5, 0);

    EXPECT_EQ(GameGlobalData::getLevelStar(4), 2);
    EXPECT_EQ(events.Count("star_change"), 1);
    GameGlobalData::List<GameLogic::Data::LevelSD> saved;
    GameGlobalData::toLevelSD(saved);
    // Map 5 must not appear: a result of 0 stars creates no entry in the save.
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Id(), 4);
}

// ---- Heroes ----

TEST_F(ProgressRulesTest, HeroInBattleAndSelectionAreAnnounced) {
    EventProbe events{"heroInBattleChange", "selectedHero"};
    // True means that a hero is in battle, so it starts as false and turns true after the choice
    // below.
    EXPECT_FALSE(GameGlobalData::HeroInBattleMax());

    GameGlobalData::setHeroInBattle(3);
    GameGlobalData::set_SelectHeroId(3);
    // Clearing the selection is announced like any other change, with -1 as its payload.
    GameGlobalData::set_SelectHeroId(-1);

    EXPECT_TRUE(GameGlobalData::heroInBattle(3));
    EXPECT_FALSE(GameGlobalData::heroInBattle(2));
    EXPECT_TRUE(GameGlobalData::HeroInBattleMax());
    EXPECT_EQ(GameGlobalData::getHerosByInBattle(), 3);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
    // One probe listens to both events, so their order relative to each other is checked too.
    EXPECT_EQ(events.Names(),
              (std::vector<std::string>{"heroInBattleChange", "selectedHero", "selectedHero"}));
    // Index 0 holds the battle notice, so the two selections are at 1 and 2.
    EXPECT_EQ(std::any_cast<std::int32_t>(events.notices[1].data), 3);
    EXPECT_EQ(std::any_cast<std::int32_t>(events.notices[2].data), -1);
}

TEST_F(ProgressRulesTest, HeroStarsRiseOneAtATime) {
    // A hero without stored stars counts as 0, so two upgrades give 2.
    EXPECT_EQ(GameGlobalData::getHeroStar(2), 0);
    GameGlobalData::upgradeStar(2);
    GameGlobalData::upgradeStar(2);
    EXPECT_EQ(GameGlobalData::getHeroStar(2), 2);
}

TEST_F(ProgressRulesTest, HeroDeathTimeCountsGameClockSecondsSinceTheLastDeath) {
    SetGameClock(1000);
    // 0 stands for "never died"; without that case the result would be counted from a time that
    // was never set.
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), 0);  // never died

    GameGlobalData::addHeroDeadTime(1);
    AdvanceRealTime(45.0);
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), 45);

    // A new death replaces the old time: 3 seconds later the answer is 3, not 48.
    GameGlobalData::addHeroDeadTime(1);
    AdvanceRealTime(3.0);
    EXPECT_EQ(GameGlobalData::getHeroDeadTime(1), 3);
}

// ---- Unlocks and shop ----

TEST_F(ProgressRulesTest, UnlocksKeepTheOrderOfFirstMeetingWithoutRepeats) {
    // 2003 comes twice and before 2001, which tests both the dropping of repeats and that the list
    // isn't sorted.
    for (const int id : {2003, 2001, 2003, 2002})
        GameGlobalData::unlockMonster(id);
    GameGlobalData::unlockTower(1001);
    GameGlobalData::unlockTower(1001);

    GameGlobalData::List<std::int32_t> monsters;
    GameGlobalData::List<std::int32_t> towers;
    GameGlobalData::toMonsterUnlock(monsters);
    GameGlobalData::toTowerUnlock(towers);
    EXPECT_EQ(monsters, (GameGlobalData::List<std::int32_t>{2003, 2001, 2002}));
    EXPECT_EQ(towers, (GameGlobalData::List<std::int32_t>{1001}));
    EXPECT_TRUE(GameGlobalData::checkMonsterUnlock(2001));
    // Monsters and towers are kept apart: 1001 was unlocked as a tower and must not count as a
    // monster.
    EXPECT_FALSE(GameGlobalData::checkMonsterUnlock(1001));
    EXPECT_TRUE(GameGlobalData::checkTowerUnlock(1001));
}

TEST_F(ProgressRulesTest, ShopCountsAddOnePerPurchaseAndSaveOneEntryPerRow) {
    for (int i = 0; i < 3; ++i)
        GameGlobalData::addShopInfo(7);
    GameGlobalData::addShopInfo(2);

    EXPECT_EQ(GameGlobalData::getShopInfo(7), 3);
    // Asking about a row never bought gives 0 and must not create an entry, which the size of 2
    // below confirms.
    EXPECT_EQ(GameGlobalData::getShopInfo(5), 0);
    GameGlobalData::List<GameLogic::Data::ShopInfoSD> saved;
    GameGlobalData::toShopInfos(saved);
    ASSERT_EQ(saved.size(), 2u);
    // Entries come in the order of first purchase, not by id: row 7 was bought before row 2.
    EXPECT_EQ(saved[0].Id(), 7);
    EXPECT_EQ(saved[0].BuyCount(), 3);
    EXPECT_EQ(GameGlobalData::getShopItems().size(), 2u);
}

// ---- Element of the hour ----

TEST_F(ProgressRulesTest, TheElementOfTheHourFollowsTheLocalClock) {
    struct Case {
        int hour;
        int minute;
        std::int32_t element;
    };
    // The cases sit on both sides of the changes of hour. The block of element 3 runs over
    // midnight, from 21:00 to 0:59, so hour 0 belongs with the late evening; element 5 fills the
    // two-hour gaps between the other four.
    const std::vector<Case> cases{
        {0, 10, 3}, {1, 0, 5},  {2, 59, 5},  {3, 0, 2},  {6, 59, 2},  {7, 0, 5},
        {8, 30, 5}, {9, 0, 4},  {12, 59, 4}, {13, 0, 5}, {14, 0, 5},  {15, 30, 1},
        {18, 0, 1}, {19, 0, 5}, {20, 59, 5}, {21, 0, 3}, {23, 59, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        localClock.SetLocal(c.hour, c.minute);
        EXPECT_EQ(GameGlobalData::GetWuXing(), c.element);
        // Goes one past each end of the range 1 to 5, so elements 0 and 6 must give 0 at any of
        // these hours.
        for (std::int32_t element = 0; element <= 6; ++element)
            EXPECT_EQ(GameGlobalData::getWuXingValue(element), element == c.element ? 1.0f : 0.0f);
    }
}

TEST_F(ProgressRulesTest, TheElementOfTheHourUsesTheLocalZoneNotUtc) {
    localClock.offsetSeconds = 3600;  // 14:30 UTC is 15:30 here
    // The base is a whole multiple of 86400 seconds, so it is midnight in UTC and the rest adds
    // 14:30.
    localClock.utcSeconds = 1719792000 + 14 * 3600 + 30 * 60;
    EXPECT_EQ(GameGlobalData::GetWuXing(), 1);
    // 14:30 minus 15 hours falls before midnight, so the hour must wrap back to 23 instead of
    // going negative.
    localClock.offsetSeconds = -15 * 3600;  // the previous day's 23:30
    EXPECT_EQ(GameGlobalData::GetWuXing(), 3);
}

TEST_F(ProgressRulesTest, YinAndYangSharesFollowTheSunOfTheLocalDay) {
    struct Case {
        int hour;
        int minute;
        float yang;
    };
    // The yang values fit sin(pi * hour / 24): 0 at midnight, 1 at noon, and sin(45°) = 0.7071 at
    // both 6:00 and 18:00.
    for (const Case& c :
         std::vector<Case>{{12, 0, 1.0f}, {0, 0, 0.0f}, {6, 0, 0.70710677f}, {18, 0, 0.70710677f}}) {
        SCOPED_TRACE(c.hour);
        localClock.SetLocal(c.hour, c.minute);
        EXPECT_NEAR(GameGlobalData::GetYinYang(1), c.yang, 1e-6f);
        // Argument 0 asks for yin, the rest of the whole: at 6:00 that is 1 - 0.7071 = 0.2929.
        // Both shares are compared with a tolerance because of the float sine.
        EXPECT_NEAR(GameGlobalData::GetYinYang(0), 1.0f - c.yang, 1e-6f);
        EXPECT_EQ(GameGlobalData::GetYinYangValue(1), 0.0f);
    }
}

}  // namespace
}  // namespace GameDataTest
