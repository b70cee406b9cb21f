// The ten built-in levels played whole on the shipped content: with no towers each is lost, the
// simple player (cheapest towers nearest the road, upgrades as gold allows) wins each, and a good
// player (the right towers raised to the top, their skills, the captain) wins each with three
// stars. Each battle prints one line of its figures for the balance notes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Clock.hpp"
#include "tests/game/level/LevelStrategies.hpp"
#include "tests/game/level/PackedBattle.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

struct LevelCase {
    std::int32_t map;
    BattlePlan good;
};

// The good player's towers per map, for the bases in order from the road (the list repeats).
// Maps held to level-1 or level-2 towers raise the same lines as far as the map lets them. On
// the later maps the wood line is the good player's answer: its reach covers flyers at their
// height, and its level-3 towers hold the bosses (thorns) and root the walkers (vines); the
// other lines meet the late bosses' element and defence worst, and join it only in mixes.
const std::vector<LevelCase>& Levels() {
    static const std::vector<LevelCase> levels = {
        {1, {{10021, 10041, 10011, 10021, 10041, 10011}}},
        {2, {{10011, 10041, 10021, 10031, 10011, 10041}}},
        {3, {{10043, 10023, 10034, 10013, 10043, 10025}}},
        {4, {{10043, 10025, 10034, 10013, 10045, 10023}}},
        {5, {{10024}}},
        {6, {{10024}}},
        {7, {{10025}}},
        {8, {{10024, 10013}}},
        {9, {{10023}}},
        {10, {{10023, 10025, 10024}}},
    };
    return levels;
}

class Balance : public PackedBattle, public ::testing::WithParamInterface<std::tuple<std::size_t, Strategy>> {
protected:
    BattleResult Play(const LevelCase& c, Strategy strategy) {
        GameControl::SetWallClock(&wall);
        GameControl::SetServerTime(1000);
        const bool hero = strategy == Strategy::Good && c.good.hero > 0;
        GameGlobalData::setHeroInBattle(hero ? c.good.hero : -1);
        GameLogic::Game::Level& level = Battle(c.map);
        StrategyPlayer player(strategy, c.good, [this] { Step(); }, &wall);
        return player.Play(level);
    }

    void TearDown() override {
        GameControl::SetWallClock(nullptr);
        PackedBattle::TearDown();
    }

    engine::ManualClock wall;
};

TEST_P(Balance, EveryLevelIsLostWithoutTowersWonSimplyAndWonWithThreeStarsByAGoodPlayer) {
    const auto [index, strategy] = GetParam();
    const LevelCase& c = Levels().at(index);
    const BattleResult r = Play(c, strategy);
    std::printf("[balance] map %02d %-6s : %s stars %d gold %d lives %d waves %d steps %lld\n", c.map,
                StrategyName(strategy), r.won ? "won " : "lost", r.stars, r.gold, r.lives, r.waves,
                static_cast<long long>(r.steps));
    ASSERT_LT(r.steps, StrategyPlayer::kStepLimit) << "the battle did not end";
    switch (strategy) {
        case Strategy::None:
            EXPECT_FALSE(r.won) << "map " << c.map << " is won without a single tower";
            break;
        case Strategy::Simple:
            EXPECT_TRUE(r.won) << "map " << c.map << " is lost by the simple player";
            EXPECT_GE(r.stars, 1);
            break;
        case Strategy::Good:
            EXPECT_TRUE(r.won) << "map " << c.map << " is lost by a good player";
            EXPECT_EQ(r.stars, 3) << "map " << c.map << ": a good player keeps " << r.lives << " lives";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BuiltInLevels, Balance,
    ::testing::Combine(::testing::Range<std::size_t>(0, 10),
                       ::testing::Values(Strategy::None, Strategy::Simple, Strategy::Good)),
    [](const ::testing::TestParamInfo<Balance::ParamType>& param) {
        return "Map" + std::to_string(Levels().at(std::get<0>(param.param)).map) + "_" +
               StrategyName(std::get<1>(param.param));
    });

}  // namespace
}  // namespace LevelTest
