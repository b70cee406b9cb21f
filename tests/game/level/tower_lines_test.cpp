// One tower line on a late map: the good player's whole battle of map 9 with every base raised
// to one level-3 kind. The tide behemoth, the map's last boss, must lose at least what the towers
// that shoot at it deal by their rows (skills, the hero and element links only add), so a line
// that loses the map loses it to what comes, not to shots that go astray. Each battle prints
// its result, the lives each kind of monster took and the boss's figures for the balance notes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "tests/game/level/LevelStrategies.hpp"
#include "tests/game/level/TowerOutput.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Enemy;

constexpr std::int32_t kMap = 9;
constexpr std::int32_t kBoss = 1028;

const std::vector<std::int32_t>& LevelThreeKinds() {
    static const std::vector<std::int32_t> kinds = {10013, 10014, 10015, 10023, 10024, 10025,
                                                    10033, 10034, 10035, 10043, 10044, 10045};
    return kinds;
}

class TowerLines : public TowerOutputFixture, public ::testing::WithParamInterface<std::int32_t> {
protected:
    void TearDown() override {
        GameControl::SetWallClock(nullptr);
        TowerOutputFixture::TearDown();
    }
    engine::ManualClock wall;
};

TEST_P(TowerLines, TheLateBossLosesWhatTheTowersShootingAtItDeal) {
    GameControl::SetWallClock(&wall);
    GameControl::SetServerTime(1000);
    GameGlobalData::setHeroInBattle(1);
    GameLogic::Game::Level& level = Battle(kMap);

    std::map<std::int32_t, int> livesTaken;
    engine::Ref<Enemy> boss;
    double bossHp = 0.0;
    double bossLost = 0.0;
    double nominalShooting = 0.0;
    int stepsShotAt = 0;
    StrategyPlayer player(Strategy::Good, BattlePlan{{GetParam()}}, [&] {
        // What the towers that shoot at the boss now deal to it by their rows.
        Enemy* b = boss.Get();
        if (b == nullptr || b->isDead) {
            b = nullptr;
            for (const auto& ref : level.Enemies)
                if (Enemy* e = ref.Get(); e != nullptr && !e->isDead && e->id == kBoss && e->config() != nullptr)
                    b = e;
            boss = b;
            if (b != nullptr)
                bossHp = b->hp();
        }
        double nominal = 0.0;
        if (b != nullptr)
            for (const auto& ref : level.Towers) {
                const GameLogic::Map::Unit::Tower* t = ref.Get();
                if (t == nullptr || t->isDead || t->getTowerConfig() == nullptr || t->target.Get() != b)
                    continue;
                nominal += Nominal(*t->getTowerConfig(), *b->config(), t->DamageType);
            }
        Step();
        if (b != nullptr && boss.Get() == b) {
            bossLost += std::max(0.0, bossHp - b->hp());
            bossHp = b->hp();
            if (nominal > 0.0) {
                nominalShooting += nominal;
                ++stepsShotAt;
            }
        }
        // A monster that reached the castle stays in the list, dead, until the next step; a
        // finished level drops nobody any more.
        if (!level.isFinish)
            for (const auto& ref : level.Enemies)
                if (const Enemy* e = ref.Get(); e != nullptr && e->isDead && e->escaped())
                    livesTaken[e->id] += e->costLife;
    }, &wall);
    const BattleResult r = player.Play(level);

    std::string taken;
    for (const auto& [id, lives] : livesTaken)
        taken += " " + std::to_string(id) + ":" + std::to_string(lives);
    const double dealt = stepsShotAt > 0 ? bossLost * 30.0 / stepsShotAt : 0.0;
    const double nominal = stepsShotAt > 0 ? nominalShooting / stepsShotAt : 0.0;
    std::printf("[lines] map %02d all %d : %s lives %d gold %d | lives taken%s | boss %d lost %.0f, %.1f/s while shot "
                "at against %.1f by the rows, %.1f s shot at\n",
                kMap, GetParam(), r.won ? "won " : "lost", r.lives, r.gold, taken.empty() ? " none" : taken.c_str(),
                kBoss, bossLost, dealt, nominal, stepsShotAt / 30.0);
    ASSERT_LT(r.steps, StrategyPlayer::kStepLimit) << "the battle did not end";
    ASSERT_GT(stepsShotAt, 30 * 10) << "the boss was hardly shot at";
    EXPECT_GE(dealt, 0.9 * nominal) << "the boss lost less than the towers shooting at it deal";
}

INSTANTIATE_TEST_SUITE_P(Map9, TowerLines, ::testing::ValuesIn(LevelThreeKinds()),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return "Tower" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace LevelTest
