// One logic step of a battle with 300 monsters walking three roads (target: under 0.2 ms on one
// core). Measured on the development machine, release build: about 52 us per step.
#include <benchmark/benchmark.h>

#include "tests/game/level/BattleFixture.hpp"

namespace {

using GameLogic::Control::GameControl;

// Steps measured per run: at 1.5 units a second a monster walks 300 units in them.
constexpr int kSteps = 6000;

class BenchBattle final : public LevelTest::BattleFixture {
public:
    void TestBody() override {}

    void Build(int monsters) {
        SetUp();
        GameLib::Data::MapData map = LevelTest::PlayableMap(1);
        map.Road().clear();
        map.Road().push_back(LevelTest::WindingRoad(-18.0f, 8, 0.5f));
        map.Road().push_back(LevelTest::WindingRoad(-4.0f, 8, 0.5f));
        map.Road().push_back(LevelTest::WindingRoad(10.0f, 8, 0.5f));
        // Slow walkers so none reaches the castle while the bench runs.
        GameLib::Data::WaveConfig wave;
        wave.set_Delay(0);
        for (int road = 0; road < 3; ++road)
            wave.Monsters().push_back(LevelTest::WaveOf(0, {{.monsterId = LevelTest::kHeavy,
                                                             .monsterNum = monsters / 3,
                                                             .interval = 0,
                                                             .x = road,
                                                             .y = -1}})
                                          .Monsters()[0]);
        map.mutable_Waves().Data().clear();
        map.mutable_Waves().Data().push_back(wave);
        map.set_Life(1000000);
        Start({map});
        GameControl::SwitchMap(1);
        level = Running();
        Step();
        level->startNextWave = true;
        while (static_cast<int>(level->Enemies.size()) < monsters)
            Step();
        Step();
    }
    void Finish() { TearDown(); }

    GameLogic::Game::Level* level = nullptr;
};

void BM_LevelStep300Monsters(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    BenchBattle battle;
    battle.Build(300);
    for (auto _ : state) {
        battle.level->OnFrameUpdate();
        GameLogic::Control::EffectManager::OnFrameUpdate();
    }
    // Every monster still walks at the end, so every step measured stepped all 300.
    state.counters["monsters"] = static_cast<double>(battle.level->Enemies.size());
    battle.Finish();
}
BENCHMARK(BM_LevelStep300Monsters)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(3);

}  // namespace
