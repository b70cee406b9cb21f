// What each tower deals in battle against its row's figure: one tower beside the road of map 1
// and a steady stream of one monster kind past it, for every level-3 kind and the lower levels of
// each line, against a plain walker without armour, an armoured one, the water boss of the late
// maps and a flyer. The monsters are made hardy so that no shot is lost to a kill and the figure
// is the tower's own output. Each run also plays the monsters as their rows are, where a heavy
// single hit on a small monster loses the rest of its damage, and prints both for the tower notes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "tests/game/level/TowerOutput.hpp"

namespace LevelTest {
namespace {

using GameLogic::Map::Unit::GameEntity;

constexpr int kPhys = GameEntity::kDamagePhysical;
constexpr int kMagic = GameEntity::kDamageMagic;

struct TowerCase {
    std::int32_t id;
    // The damage type its shots carry.
    int damageType;
    bool hitsFlyers;
    // The most it may deal over its row's figure: a tower that changes target starts a new attack
    // cycle at once, so a slow tower against quick walkers shoots a little more often than its
    // interval, and the Gatling's spray, free from its first level, adds on top.
    double most = 1.5;
};

const std::vector<TowerCase>& Towers() {
    static const std::vector<TowerCase> towers = {
        {10011, kMagic, true},  {10012, kMagic, true},  {10013, kPhys, true},  {10014, kMagic, true},
        {10015, kMagic, true},  {10021, kPhys, true},   {10022, kPhys, true},  {10023, kPhys, true},
        {10024, kPhys, true},   {10025, kPhys, true},   {10031, kMagic, false}, {10032, kMagic, false},
        {10033, kMagic, true},  {10034, kMagic, false}, {10035, kMagic, true}, {10041, kPhys, false},
        {10042, kPhys, false},  {10043, kPhys, false},  {10044, kPhys, false}, {10045, kPhys, true, 2.2},
    };
    return towers;
}

// The goblin grunt (earth, no armour), the stone golem (earth, armour 50 / 10), the tide behemoth
// (water, 30 / 40, the boss of maps 5, 7 and 9) and the gilded hawk (metal, a flyer).
constexpr std::int32_t kHawk = 1020;
const std::vector<std::int32_t>& Monsters() {
    static const std::vector<std::int32_t> monsters = {1001, 1016, 1028, kHawk};
    return monsters;
}

class TowerOutputTest : public TowerOutputFixture,
                        public ::testing::WithParamInterface<std::tuple<std::size_t, std::int32_t>> {};

TEST_P(TowerOutputTest, ATowerDealsWhatItsRowSaysToTheMonstersInItsReach) {
    const auto [index, monster] = GetParam();
    const TowerCase& c = Towers().at(index);
    const TowerOutput hardy = Measure({.tower = c.id, .monster = monster, .damageType = c.damageType});
    const TowerOutput rows = Measure({.tower = c.id, .monster = monster, .hardy = false, .damageType = c.damageType});
    std::printf("[output] tower %d monster %d : nominal %.1f hardy %.1f (%.2f) rows %.1f (%.2f)\n", c.id, monster,
                hardy.nominal, hardy.dealt, hardy.ratio(), rows.dealt, rows.ratio());
    ASSERT_GT(hardy.reachSeconds, 20.0) << "the stream did not keep a monster in reach";
    if (monster == kHawk && !c.hitsFlyers) {
        EXPECT_EQ(hardy.dealt, 0.0) << "a ground-only tower hit a flyer";
        return;
    }
    EXPECT_GE(hardy.ratio(), 0.8) << "the tower deals far less than its row";
    EXPECT_LE(hardy.ratio(), c.most) << "the tower deals far more than its row";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, TowerOutputTest,
    ::testing::Combine(::testing::Range<std::size_t>(0, Towers().size()), ::testing::ValuesIn(Monsters())),
    [](const ::testing::TestParamInfo<TowerOutputTest::ParamType>& param) {
        return "Tower" + std::to_string(Towers().at(std::get<0>(param.param)).id) + "_Monster" +
               std::to_string(std::get<1>(param.param));
    });

}  // namespace
}  // namespace LevelTest
