// One logic step of a battle with 30 towers firing at 200 monsters, their shots in flight
// (target: under 0.2 ms on one core), and the effect pool's objects after 10,000 shots (target:
// no growth past the most in flight at once). Measured on the development machine, release build,
// under load from other builds: about 90 us per step; 10,792 shots left the pool holding 8
// objects, the most that were in flight at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>

#include "framework/assets/EffectPool.hpp"
#include "tests/game/level/BattleFixture.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"

namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;

// Three winding roads with ten tower bases beside each.
constexpr int kTowers = 30;
// Crossings of 70 units each: at 1.5 units a second the monsters walk 2,250 units in the run.
constexpr int kCrossings = 40;
// Logic steps measured per run: the towers fire about 10,000 shots in them.
constexpr int kSteps = 45000;
constexpr int kMonsters = 200;
// Enough for every monster to outlive the run: they must stay in range to be shot at.
constexpr double kToughness = 1e12;

class TowerBattle final : public LevelTest::BattleFixture {
public:
    void TestBody() override {}

    void Build() {
        SetUp();
        GameLib::Data::MapData map = LevelTest::PlayableMap(1);
        map.Road().clear();
        map.TowerPos().clear();
        for (const float z : {-18.0f, -4.0f, 10.0f}) {
            map.Road().push_back(LevelTest::WindingRoad(z, kCrossings, 0.1f));
            for (int k = 0; k < kTowers / 3; ++k)
                map.TowerPos().push_back(LevelTest::P(-25.0f + 6.5f * static_cast<float>(k), z + 3.0f));
        }
        GameLib::Data::WaveConfig wave;
        wave.set_Delay(0);
        for (int road = 0; road < 3; ++road)
            wave.Monsters().push_back(LevelTest::WaveOf(0, {{.monsterId = LevelTest::kHeavy,
                                                             .monsterNum = kMonsters / 3 + 1,
                                                             .interval = 0,
                                                             .x = road,
                                                             .y = -1}})
                                          .Monsters()[0]);
        map.mutable_Waves().Data().clear();
        map.mutable_Waves().Data().push_back(wave);
        map.set_Life(1000000);
        map.set_Gold(1000000);
        Start({map});
        GameControl::SwitchMap(1);
        level = Running();
        Step();
        std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
        for (const auto& ref : level->TowerHolders)
            bases.push_back(ref.Get());
        for (GameLogic::Map::Unit::TowerHolder* base : bases) {
            GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", LevelTest::kTestTower);
            tower.id = LevelTest::kTestTower;
            tower.currentLevel = level;
            tower.transform().SetPosition(base->transform().position());
            base->dispose();
            level->AddTower(tower);
        }
        level->startNextWave = true;
        while (static_cast<int>(level->Enemies.size()) < kMonsters)
            Step();
        for (const auto& ref : level->Enemies) {
            ref.Get()->maxHp = kToughness;
            ref.Get()->set_hp(kToughness);
        }
        Step();
    }
    void Finish() { TearDown(); }

    double DamageDealt() const {
        double dealt = 0.0;
        for (const auto& ref : level->Enemies)
            dealt += kToughness - ref.Get()->hp();
        return dealt;
    }

    GameLogic::Game::Level* level = nullptr;
};

void BM_TowerBattleStep(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    TowerBattle battle;
    battle.Build();
    const std::string shot(LevelTest::kShotTemplate);
    std::size_t mostInFlight = 0;
    for (auto _ : state) {
        battle.level->OnFrameUpdate();
        GameLogic::Control::EffectManager::OnFrameUpdate();
        // A lookup in a small table: cheap beside the step it follows.
        mostInFlight = std::max(mostInFlight, EffectPool::LentCount(shot));
    }
    // Every shot of the test tower carries 25 against monsters without armour.
    state.counters["shots"] = battle.DamageDealt() / 25.0;
    state.counters["towers"] = static_cast<double>(battle.level->Towers.size());
    state.counters["monsters"] = static_cast<double>(battle.level->Enemies.size());
    state.counters["most_in_flight"] = static_cast<double>(mostInFlight);
    state.counters["pool_objects"] =
        static_cast<double>(EffectPool::LentCount(shot) + EffectPool::PooledCount(shot));
    battle.Finish();
}
BENCHMARK(BM_TowerBattleStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps)->Repetitions(3);

}  // namespace
