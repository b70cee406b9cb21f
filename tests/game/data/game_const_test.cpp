/*
 * Pins down constants and lookups that other code relies on by exact value: event texts, buff
 * names, the order of buff ids, and the rules of FactoryRegistry. The constants are compared with
 * literals written out here, so changing one makes a test fail. The registry tests share a fixture
 * that registers two ids with a small product type, whose kind tells which factory made an object.
 */
#include "game/data/GameConst.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/BuffType.hpp"
#include "game/data/FactoryRegistry.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/UIEventConst.hpp"

namespace GameDataTest {
namespace {

using GameLogic::Data::BuffType;
using GameLogic::Data::FactoryRegistry;
using GameLogic::Data::GameConst;
using GameLogic::Data::GameLogicEventConst;

// Pairs a constant with the literal it must equal, so a changed spelling shows up as a mismatch of
// the two.
struct NameCase {
    std::string_view constant;
    std::string_view expected;
};

// The screens and units listen by these exact texts, spellings included.
TEST(GameLogicEventConstTest, EveryEventNameIsTheGamesOwnText) {
    const std::vector<NameCase> cases{
        {GameLogicEventConst::readGameProgressComplete, "readGameProgressComplete"},
        {GameLogicEventConst::gold_change, "goldChange"},
        {GameLogicEventConst::diamond_change, "diamondChange"},
        {GameLogicEventConst::level_change, "levelChange"},
        {GameLogicEventConst::towerMaxLevel_change, "towerMaxLevelChange"},
        {GameLogicEventConst::towerNum_change, "towerNum_change"},
        {GameLogicEventConst::status_change, "statusChange"},
        {GameLogicEventConst::castleHP_change, "castleHP_change"},
        {GameLogicEventConst::technology_change, "technology_change"},
        {GameLogicEventConst::googleAdsRewardEvent, "googleAdsRewardEvent"},
        {GameLogicEventConst::cameraScale, "cameraScale"},
        {GameLogicEventConst::heroInBattleChange, "heroInBattleChange"},
        {GameLogicEventConst::monsterDebrisNumChange, "monsterDebrisNumChange"},
        {GameLogicEventConst::heroUpgradeStar, "heroUpgradeStar"},
        {GameLogicEventConst::selectedHero, "selectedHero"},
        {GameLogicEventConst::towerSkillChange, "towerSkillChange"},
        {GameLogicEventConst::gameSceneClick, "gameSceneClick"},
        {GameLogicEventConst::showTowerMenu, "showTowerMenu"},
        {GameLogicEventConst::showTowerUpgrader, "showTowerUpgrader"},
        {GameLogicEventConst::showTowerSkill, "showTowerSkill"},
        {GameLogicEventConst::showSelectEntityInfo, "showSelectEntityInfo"},
        {GameLogicEventConst::waveChange, "waveChange"},
        {GameLogicEventConst::life_change, "life_change"},
        {GameLogicEventConst::star_change, "star_change"},
        {GameLogicEventConst::monster_create, "monster_create"},
        {GameLogicEventConst::waveBtn_Destroy, "waveBtn_Destroy"},
        {GameLogic::Data::UIEventConst::SDK_Login_SUCCESS, "loginSuccess"},
    };
    // Collects the constants' own texts to catch two events with the same name, where listeners of
    // one would also receive the other.
    std::set<std::string_view> distinct;
    for (const NameCase& c : cases) {
        EXPECT_EQ(c.constant, c.expected);
        distinct.insert(c.constant);
    }
    // A repeated text would be stored once and leave the set smaller than the table.
    EXPECT_EQ(distinct.size(), cases.size());
}

TEST(BuffTypeTest, NamesAreTheEnumeratorsAndUnknownIdsShowAsNumbers) {
    struct Case {
        BuffType type;
        std::string name;
    };
    // The last two rows are cast from numbers without an enumerator. They must come back as
    // decimal text, sign included, and not as an empty name or an error.
    const std::vector<Case> cases{
        {BuffType::None, "None"},
        {BuffType::DoubleGoldDuration, "DoubleGoldDuration"},
        {BuffType::TowerBuildCostGoldDecrease, "TowerBuildCostGoldDecrease"},
        {BuffType::knockbackPercentage, "knockbackPercentage"},
        {BuffType::HongYunDengLong, "HongYunDengLong"},
        {static_cast<BuffType>(1013), "1013"},
        {static_cast<BuffType>(-4), "-4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameLogic::Data::BuffTypeName(c.type), c.name);
}

TEST(GameConstTest, BuffRegistryOrderHoldsFifteenDistinctIdsWithoutTheShieldsNeighbour1005) {
    const auto& order = GameConst::BuffRegistryOrder;
    // Putting the ids in a set drops repeats, so a duplicated id would lower the count below
    // fifteen.
    EXPECT_EQ(std::set<std::int32_t>(order.begin(), order.end()).size(), 15u);
    EXPECT_EQ(std::count(order.begin(), order.end(), 1005), 0);
    // The index counts from zero, so this fixes the sixth entry. Moving entries around can break
    // it even if the same ids remain.
    EXPECT_EQ(order[5], 1021);
    // Compares addresses: both calls must return the same registry, not one built anew for each
    // call.
    EXPECT_EQ(&GameConst::Buffs(), &GameConst::Buffs());
}

// A stand-in product: the registry's behaviour does not depend on what it makes.
struct Probe {
    explicit Probe(int madeAs) : kind(madeAs) {}
    // The number given by the factory, which lets a test see which registration produced the
    // object.
    int kind;
};

class FactoryRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The higher id goes in first on purpose, so that registration order and numeric order
        // differ and the order test can tell them apart.
        registry.Add(1008, [] { return std::make_unique<Probe>(8); });
        registry.Add(1000, [] { return std::make_unique<Probe>(0); });
    }
    // GoogleTest builds a new fixture object for each test, so ids added in one test are not
    // present in the next.
    FactoryRegistry<Probe> registry;
};

TEST_F(FactoryRegistryTest, EveryCreateMakesANewObjectOfTheIdsKind) {
    const std::unique_ptr<Probe> first = registry.Create(1008);
    const std::unique_ptr<Probe> second = registry.Create(1008);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Both objects are still alive here, so different addresses prove that they are two objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->kind, 8);
    EXPECT_EQ(registry.Create(1000)->kind, 0);
}

TEST_F(FactoryRegistryTest, KeepsRegistrationOrder) {
    registry.Add(1021, [] { return std::make_unique<Probe>(21); });
    // Sorting by id would give 1000, 1008, 1021 instead.
    EXPECT_EQ(registry.Ids(), (std::vector<std::int32_t>{1008, 1000, 1021}));
}

TEST_F(FactoryRegistryTest, RefusesASecondOrEmptyFactoryAndLeavesTheRegistryAsItWas) {
    // A repeated id is refused, not overwritten. The factory offered here would make kind 99, so
    // the 8 read further down shows that the first one is still in place.
    EXPECT_THROW(registry.Add(1008, [] { return std::make_unique<Probe>(99); }), std::invalid_argument);
    // An empty factory is refused when it is added, before any Create could try to call it.
    EXPECT_THROW(registry.Add(1021, nullptr), std::invalid_argument);
    EXPECT_EQ(registry.size(), 2u);
    EXPECT_EQ(registry.Create(1008)->kind, 8);
    // The refused id must not stay behind as an entry without a factory.
    EXPECT_FALSE(registry.Contains(1021));
}

TEST_F(FactoryRegistryTest, AnIdNeverRegisteredIsRefusedWithItsNumber) {
    try {
        // An unknown id throws instead of returning a null pointer. The exception is caught by
        // hand because its text must contain the id.
        registry.Create(1005);
        FAIL() << "an unregistered id made an object";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("1005"), std::string::npos);
    }
}

}  // namespace
}  // namespace GameDataTest
