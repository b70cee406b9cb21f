#include "framework/thread/Loom.hpp"

#include <chrono>
#include <exception>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace {

engine::Ref<Loom> g_current;
// The thread that made the queue's component; until then no thread counts as the main one.
std::atomic<std::thread::id> g_mainThread{};

bool OnMainThread() {
    return std::this_thread::get_id() == g_mainThread.load(std::memory_order_acquire);
}

void RunGuarded(const Loom::Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(fmt::format("Loom: an action run on a worker thread failed: {}", e.what()));
    } catch (...) {
        engine::Log::Error("Loom: an action run on a worker thread failed");
    }
}

}  // namespace

void Loom::QueueOnMainThread(Action action) {
    LoomQueue::Instance().Queue(std::move(action));
}

void Loom::QueueOnMainThread(Action action, float time) {
    if (time == 0.0f) {
        LoomQueue::Instance().Queue(std::move(action));
    } else if (OnMainThread() && engine::World::HasCurrent()) {
        LoomQueue::Instance().QueueDelayed(engine::World::Current().time().time() + time, std::move(action));
    } else {
        // Only the main thread may read the game time: let it take the span from here.
        LoomQueue::Instance().Queue(
            [action = std::move(action), time]() mutable { QueueOnMainThread(std::move(action), time); });
    }
}

Loom& Loom::Current() {
    if (Loom* loom = g_current.Get())
        return *loom;
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateGameObject("Loom");
    world.DontDestroyOnLoad(object);
    return object.AddComponent<Loom>();
}

void Loom::RunAsync(Action action) {
    while (numThreads.load() >= maxThreads.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ++numThreads;
    try {
        std::thread([action = std::move(action)] {
            if (action)
                RunGuarded(action);
            --numThreads;
            numThreads.notify_all();
        }).detach();
    } catch (...) {
        --numThreads;
        numThreads.notify_all();
        throw;
    }
}

void Loom::Awake() {
    g_current = this;
    g_mainThread.store(std::this_thread::get_id(), std::memory_order_release);
}

void Loom::Update() {
    // A second Loom component (made by hand) must not run the queue twice a frame.
    if (g_current.Get() != this)
        return;
    LoomQueue::Instance().Run(gameObject().world().time().time());
}
