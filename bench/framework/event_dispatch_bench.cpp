#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"

namespace {

using GameLib::Event::EventCenter;
using GameLib::Event::EventData;

int g_sum = 0;

void StaticListener(std::string_view, const EventData& data) {
    g_sum += *std::any_cast<int>(&data);
}

// The usual listener: a screen or unit component, checked for liveness before each call.
class Listener final : public engine::Behaviour {
public:
    void goldChange(std::string_view, const EventData& data) { g_sum += *std::any_cast<int>(&data); }
};

// Dispatch of one name to N static-class listeners.
void BM_DispatchToFunctions(benchmark::State& state) {
    EventCenter::clearup();
    for (int64_t i = 0; i < state.range(0); ++i)
        EventCenter::addListener("goldChange", &StaticListener);
    const EventData data = 5;
    for (auto _ : state) {
        EventCenter::dispatchEvent("goldChange", data);
        benchmark::DoNotOptimize(g_sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EventCenter::clearup();
}
BENCHMARK(BM_DispatchToFunctions)->Arg(1)->Arg(10)->Arg(100);

// Dispatch of one name to N component listeners, each on its own scene object.
void BM_DispatchToComponents(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    EventCenter::clearup();
    for (int64_t i = 0; i < state.range(0); ++i) {
        Listener& listener = world.CreateGameObject("listener").AddComponent<Listener>();
        EventCenter::addListener("goldChange", listener, &Listener::goldChange);
    }
    const EventData data = 5;
    for (auto _ : state) {
        EventCenter::dispatchEvent("goldChange", data);
        benchmark::DoNotOptimize(g_sum);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EventCenter::clearup();
}
BENCHMARK(BM_DispatchToComponents)->Arg(1)->Arg(10)->Arg(100);

// The cost a screen pays when it opens and closes: add, then remove, among N others.
void BM_AddAndRemoveAmong(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    EventCenter::clearup();
    for (int64_t i = 0; i < state.range(0); ++i)
        EventCenter::addListener("goldChange", &StaticListener);
    Listener& screen = world.CreateGameObject("screen").AddComponent<Listener>();
    for (auto _ : state) {
        EventCenter::addListener("goldChange", screen, &Listener::goldChange);
        EventCenter::removeListener("goldChange", screen, &Listener::goldChange);
    }
    EventCenter::clearup();
}
BENCHMARK(BM_AddAndRemoveAmong)->Arg(1)->Arg(10)->Arg(100);

// Many objects subscribing one after another and leaving in turn, as the level buttons of a
// large map table do at start-up and at quit: per listener, the time should not grow with N.
void BM_SubscribeAllThenUnsubscribeAll(benchmark::State& state) {
    engine::ManualClock clock;
    engine::World world(clock);
    std::vector<Listener*> listeners;
    for (int64_t i = 0; i < state.range(0); ++i)
        listeners.push_back(&world.CreateGameObject("button").AddComponent<Listener>());
    for (auto _ : state) {
        for (Listener* listener : listeners)
            EventCenter::addListener("star_change", *listener, &Listener::goldChange);
        for (Listener* listener : listeners)
            EventCenter::removeListener("star_change", *listener, &Listener::goldChange);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    EventCenter::clearup();
}
BENCHMARK(BM_SubscribeAllThenUnsubscribeAll)->Arg(1000)->Arg(4000)->Arg(16000);

}  // namespace
