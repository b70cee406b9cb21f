// One logic step of a battle with 300 monsters walking three roads (target: under 0.2 ms on one
// core). Measured on the development machine, release build: about 52 us per step.
#include <benchmark/benchmark.h>

#include "tests/game/level/BattleFixture.hpp"

namespace {

using GameLogic::Control::GameControl;

// A road that winds back and forth across the field, long enough that no monster reaches the
// castle during the measured steps: eight crossings of 70 units.
GameLib::Data::Road WindingRoad(float z) {
    GameLib::Data::Road road;
    for (int lane = 0; lane < 3; ++lane) {
        GameLib::Data::Waypoints& waypoints = road.Waypoints().emplace_back();
        for (int k = 0; k <= 8; ++k)
            waypoints.Points().push_back(
                LevelTest::P(k % 2 == 0 ? -30.0f : 40.0f,
                             z + static_cast<float>(k) * 0.5f + static_cast<float>(lane - 1) * 0.2f));
    }
    road.Curve().push_back(LevelTest::P(-30.0f, z));
    road.Curve().push_back(LevelTest::P(40.0f, z));
    return road;
}

// Steps measured per run: at 1.5 units a second a monster walks 300 units in them.
constexpr int kSteps = 6000;

class BenchBattle final : public LevelTest::BattleFixture {
public:
    void TestBody() override {}

    void Build(int monsters) {
        SetUp();
        GameLib::Data::MapData map = LevelTest::PlayableMap(1);
        map.Road().clear();
        map.Road().push_back(WindingRoad(-18.0f));
        map.Road().push_back(WindingRoad(-4.0f));
        map.Road().push_back(WindingRoad(10.0f));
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
