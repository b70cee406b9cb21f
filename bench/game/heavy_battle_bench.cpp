// One logic step of a heavy battle on the shipped content (target: under 0.2 ms on one core):
// 300 monsters of every kind, 30 towers with every skill bought (ten of them barracks with
// their soldiers), the hero, and the shots, blasts and buff marks in flight: about 400 kept up by
// extra tower shots (argument 400), or only what the towers fire themselves (argument 0).
// Measured on the development machine, release build, with other builds running (load 9 to 15
// on 15 cores), median of 3 runs of 3,000 steps: 436 us a step with 382 effects in flight on
// average (408 at most); 216 us with the towers' own 63 (106 at most). Before the transform,
// target-sort and activation changes that came with this bench: about 600 us and 404 us, under
// heavier load (about 20). The rest of the cost is spread thin: handle lookups, world matrices,
// the monsters' facing, and pooled effects being switched on and off (about 13 shots a step
// start and end at 400 in flight).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "bench/game/HeavyBattle.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "game/data/GameGlobalData.hpp"
#include "tests/game/level/PackedBattle.hpp"

namespace {

using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;

// Steps measured per run: 100 s of battle.
constexpr int kSteps = 3000;

class HeavyBattleRun final : public LevelTest::PackedBattle {
public:
    void TestBody() override {}

    // False when the build has not packed the content.
    bool Build() {
        SetUp();
        if (IsSkipped())
            return false;
        GameControl::SetWallClock(&wall);
        GameControl::SetServerTime(1000);
        GameLogic::Data::GameGlobalData::setHeroInBattle(HeavyBattle::kHero);
        level = &Battle(HeavyBattle::kMap);
        HeavyBattle::Populate(*level, [this] { Step(); });
        return true;
    }
    void Finish() {
        GameControl::SetWallClock(nullptr);
        TearDown();
    }

    engine::ManualClock wall;
    GameLogic::Game::Level* level = nullptr;
};

void BM_HeavyBattleStep(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    HeavyBattleRun battle;
    if (!battle.Build()) {
        state.SkipWithError("no packed content: build the content_assets target first");
        return;
    }
    std::size_t fewestEffects = EffectManager::effectCount();
    std::size_t mostEffects = 0;
    int fewestMonsters = HeavyBattle::LiveMonsters(*battle.level);
    // The argument: the effects kept in flight by extra shots; 0 leaves the towers alone.
    HeavyBattle::ShotTopUp topUp(static_cast<std::size_t>(state.range(0)));
    double effectSteps = 0.0;
    for (auto _ : state) {
        topUp(*battle.level);
        // The game's logic step, as the controller runs it in each step of a frame.
        engine::World::Current().FlushStarts();
        battle.level->OnFrameUpdate();
        EffectManager::OnFrameUpdate();
        // A size read: cheap beside the step.
        const std::size_t effects = EffectManager::effectCount();
        fewestEffects = std::min(fewestEffects, effects);
        mostEffects = std::max(mostEffects, effects);
        effectSteps += static_cast<double>(effects);
    }
    fewestMonsters = std::min(fewestMonsters, HeavyBattle::LiveMonsters(*battle.level));
    state.counters["monsters"] = HeavyBattle::LiveMonsters(*battle.level);
    state.counters["fewest_monsters"] = fewestMonsters;
    state.counters["towers"] = static_cast<double>(battle.level->Towers.size());
    state.counters["soldiers"] = HeavyBattle::LiveSoldiers(*battle.level);
    state.counters["hero"] = battle.level->getBattleHero() != nullptr ? 1 : 0;
    state.counters["effects_mean"] = effectSteps / static_cast<double>(state.iterations());
    state.counters["effects_min"] = static_cast<double>(fewestEffects);
    state.counters["effects_max"] = static_cast<double>(mostEffects);
    battle.Finish();
}
BENCHMARK(BM_HeavyBattleStep)
    ->Arg(static_cast<std::int64_t>(HeavyBattle::kEffectsInFlight))
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kSteps)
    ->Repetitions(3);

}  // namespace
