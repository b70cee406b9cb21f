/*
 * Measures what scene objects cost: creating, stepping and destroying them in bulk, stepping
 * objects that already exist, and looking up one component among several. Each benchmark builds
 * its own clock and world, so none sees objects left by another. Counter gives the engine a Start
 * and an Update that only add one, which leaves the timings mostly to the engine's own overhead.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.hpp"
#include "engine/core/World.hpp"

namespace {

class Counter final : public engine::Behaviour {
public:
    int updates = 0;

protected:
    void Start() override { ++updates; }
    void Update() override { ++updates; }
};

class Marker final : public engine::Behaviour {};

// 10,000 objects through their whole life in one frame: created (Awake, OnEnable), started,
// updated once, destroyed at the end-of-frame flush.
void BM_CreateStartUpdateDestroy10k(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    const int count = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> objects;
    objects.reserve(static_cast<size_t>(count));
    for (auto _ : state) {
        // The pointers from the previous iteration refer to destroyed objects, so they are dropped
        // before new ones are added; the reserved capacity stays.
        objects.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = world.CreateGameObject("Unit");
            object.AddComponent<Counter>();
            objects.push_back(&object);
        }
        world.Frame(1.0f / 30);
        for (engine::GameObject* object : objects) world.Destroy(*object);
        world.FlushDestroyed();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CreateStartUpdateDestroy10k)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_UpdateOnly10k(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    for (int i = 0; i < 10000; ++i) world.CreateGameObject("Unit").AddComponent<Counter>();
    // An unmeasured first frame gets the Start calls over, so the timed frames contain only Update
    // calls.
    world.Frame(1.0f / 30);
    for (auto _ : state) world.Frame(1.0f / 30);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_UpdateOnly10k)->Unit(benchmark::kMicrosecond);

// GetComponent walks the component list with a dynamic cast; units carry a handful.
void BM_GetComponent(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    engine::GameObject& object = world.CreateGameObject("Unit");
    // The markers go in before Counter, so with argument 8 the component looked up is the ninth
    // one added here.
    for (int i = 0; i < state.range(0); ++i) object.AddComponent<Marker>();
    object.AddComponent<Counter>();
    for (auto _ : state) benchmark::DoNotOptimize(object.GetComponent<Counter>());
}
BENCHMARK(BM_GetComponent)->Arg(0)->Arg(4)->Arg(8);

}  // namespace
