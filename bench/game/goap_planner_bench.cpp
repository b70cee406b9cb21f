// One planning step of a hero: the captain's six actions, his goals in order, the first plan
// found (target: a few microseconds, and no allocation of nodes, fact maps or action sets once
// the planner's pools have grown). Measured on the development machine, release build: about
// 3.7 us for the four goals.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "tests/units/heroes/GoapFakes.hpp"
#include "units/heroes/goap/GoapPlanner.hpp"

namespace {

using GoapTest::Facts;
using GoapTest::FakeAction;
using GoapTest::FakeProvider;

void PlanTheCaptainsGoals(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world{clock};
    engine::GameObject& unit = world.CreateGameObject("captain");
    FakeProvider& provider = unit.AddComponent<FakeProvider>();
    std::vector<GoapAction*> actions;
    auto add = [&](std::string name, std::vector<std::pair<std::string, bool>> pre,
                   std::vector<std::pair<std::string, bool>> eff, float cost) {
        FakeAction& action = unit.AddComponent<FakeAction>();
        action.Setup(std::move(name), std::move(pre), std::move(eff), cost);
        actions.push_back(&action);
    };
    add("summon", {{"canSummon", true}}, {{"SummonSoldier", true}}, 1);
    add("assault", {{"canSoldierAsssault", true}}, {{"SoldierAssault", true}}, 1);
    add("find", {{"hasTarget", false}}, {{"hasTarget", true}}, 1);
    add("attack", {{"hasTarget", true}}, {{"hasTarget", false}, {"killEnemy", true}}, 1);
    add("idle", {{"idle", false}}, {{"idle", true}}, 100);
    add("move", {{"moveToPos", true}}, {{"moveToPos", false}}, 100);
    const FactMap worldState = Facts({{"hasTarget", false},
                                      {"idle", false},
                                      {"moveToPos", false},
                                      {"canSummon", false},
                                      {"canSoldierAsssault", false}});
    const FactMap goals =
        Facts({{"SummonSoldier", true}, {"SoldierAssault", true}, {"killEnemy", true}, {"idle", true}});
    GoapPlanner planner;
    for (auto _ : state) {
        for (const auto& [key, value] : goals) {
            auto plan = planner.plan(unit, actions, worldState, {key, value}, provider);
            if (plan) {
                benchmark::DoNotOptimize(plan->size());
                break;
            }
        }
    }
}
BENCHMARK(PlanTheCaptainsGoals);

}  // namespace
