// Every built-in level played whole, headless, on the shipped content, by the simple player of
// the balance test (cheapest towers on the bases nearest the road, upgrades as gold allows, each
// wave called when ready): from the first wave to the game-over screen. Reports the game time
// simulated per second of run time (target: 1000 or more) and the process's peak resident
// memory. Each level is played three times; read the median. The first battle of the process
// runs at about two thirds of the later ones' pace, because it pays the process's one-time
// costs. Most of a step is the battle screen's
// canvas being walked again and the behaviours' updates.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>

#include "tests/game/level/LevelStrategies.hpp"
#include "tests/game/level/PackedBattle.hpp"

namespace {

using GameLogic::Control::GameControl;

class WholeLevel final : public LevelTest::PackedBattle {
public:
    void TestBody() override {}

    LevelTest::BattleResult Play(std::int32_t map) {
        SetUp();
        GameControl::SetWallClock(&wall);
        GameControl::SetServerTime(1000);
        GameLogic::Data::GameGlobalData::setHeroInBattle(-1);
        GameLogic::Game::Level& level = Battle(map);
        LevelTest::StrategyPlayer player(LevelTest::Strategy::Simple, {}, [this] { Step(); }, &wall);
        // Only the battle is timed: the content copied into the fixture's folder is not the game's.
        const auto start = std::chrono::steady_clock::now();
        const LevelTest::BattleResult result = player.Play(level);
        playSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        GameControl::SetWallClock(nullptr);
        TearDown();
        return result;
    }

    engine::ManualClock wall;
    double playSeconds = 0.0;
};

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WholeLevelSimplePlayer(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    const auto map = static_cast<std::int32_t>(state.range(0));
    double gameSeconds = 0.0;
    double runSeconds = 0.0;
    LevelTest::BattleResult result;
    for (auto _ : state) {
        WholeLevel battle;
        result = battle.Play(map);
        runSeconds += battle.playSeconds;
        gameSeconds += static_cast<double>(result.steps) * GameControl::kLogicStep;
    }
    state.counters["game_s"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = gameSeconds / runSeconds;
    state.counters["won"] = result.won ? 1.0 : 0.0;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_WholeLevelSimplePlayer)
    ->DenseRange(1, 10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

}  // namespace
