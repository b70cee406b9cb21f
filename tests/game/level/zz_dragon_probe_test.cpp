/*
 * Plays map 10 to its end with the Good strategy and prints how the battle goes, for reading
 * rather than for checking. The player runs the callback for each step; it advances the battle,
 * then prints the overall state every 300 steps and the position and health of monsters with id
 * 1030 every 30. Tower positions and the result follow at the end.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/game/level/LevelStrategies.hpp"
#include "tests/game/level/PackedBattle.hpp"
namespace LevelTest {
namespace {
using GameLogic::Control::GameControl;
class DragonProbe : public PackedBattle { protected: engine::ManualClock wall; };
TEST_F(DragonProbe, Map10) {
    GameControl::SetWallClock(&wall);
    GameControl::SetServerTime(1000);
    GameLogic::Data::GameGlobalData::setHeroInBattle(1);
    GameLogic::Game::Level& level = Battle(10);
    long n = 0;
    StrategyPlayer player(Strategy::Good, BattlePlan{{10023, 10025}}, [&] {
        Step();
        // Tested before n is raised, so the first line comes after the very first step, as t 0.
        if (n % 300 == 0) std::printf("t %ld lives %d gold %d wave %d enemies %zu\n", n / 30, level.life, level.gold, level.currentWaveNum, level.Enemies.size());
        if (++n % 30 == 0)
            for (const auto& ref : level.Enemies)
                if (auto* e = ref.Get(); e && e->id == 1030) {
                    auto p = e->transform().position();
                    std::printf("t %ld dragon hp %.0f at %.1f %.1f %.1f\n", n / 30, e->hp(), p.x, p.y, p.z);
                }
    }, &wall);
    auto r = player.Play(level);
    for (const auto& ref : level.Towers) if (auto* t = ref.Get()) { auto p=t->transform().position(); std::printf("tower %d at %.1f %.1f\n", t->id, p.x, p.z);}
    std::printf("won %d lives %d\n", r.won, r.lives);
    // The clock is a member of the fixture, so the pointer is taken back before it dies.
    GameControl::SetWallClock(nullptr);
}
}  // namespace
}  // namespace LevelTest
