// Time from AssetBundleUpdate::init to the last bundle being current (updateComplete), for a
// first start (nothing on the device) and a warm start (everything current), with the content
// in a folder ("cdnPath" "local") and on a loopback HTTP server. 50 bundles of 64 KiB each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/framework/assets/ContentServer.hpp"

namespace {

using GameLib::Assets::AssetBundleConst;
using GameLib::Assets::AssetBundleLoader;
using GameLib::Assets::AssetBundleUpdate;

constexpr int kBundles = 50;
constexpr std::size_t kBundleBytes = 64 * 1024;

// The published bundles, the device folder and the HTTP server, shared by the four benchmarks.
// Members are destroyed in reverse order, so http goes before the server folder it was given.
struct Content {
    wx_test::TempDir server{"wx-bench-server"};
    wx_test::TempDir data{"wx-bench-data"};
    std::unique_ptr<wx_test::ContentServer> http;

    Content() {
        // The fixed seed gives the same bytes in each run, which keeps timings comparable; the
        // content totals 50 x 64 KiB = 3,200 KiB.
        std::mt19937 random(12345);
        wx_test::ContentTree tree(server.path());
        for (int i = 0; i < kBundles; ++i) {
            std::string bytes(kBundleBytes, '\0');
            for (char& c : bytes)
                c = static_cast<char>(random());
            const std::string name = "bundle" + std::to_string(i);
            tree.Add({name,
                      "bundles/" + name + ".ab",
                      {{"assets/gamelogic/res/" + name + "/data.bytes", bytes}},
                      {}});
        }
        tree.Publish();
        http = std::make_unique<wx_test::ContentServer>(server.path());
    }

    // Built on the first call and kept until the program exits, so publishing happens once and
    // outside the timed updates.
    static Content& Instance() {
        static Content content;
        return content;
    }
};

// Empties the folder but keeps the folder itself, which must exist, as directory_iterator throws
// otherwise.
void ClearDevice(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

// One update to completion; returns its wall-clock seconds.
double RunUpdate(engine::ManualClock& clock, engine::World& world) {
    // Both calls run before the start time is taken, so they are not part of the result.
    AssetBundleLoader::Clear();
    AssetBundleUpdate::reset();
    const auto start = std::chrono::steady_clock::now();
    AssetBundleUpdate::init();
    while (!AssetBundleUpdate::isComplete()) {
        // Each pass moves the game clock by 1/30 s without sleeping, so no frame-rate wait enters
        // the measured wall time. The loop ends only on isComplete().
        clock.Advance(1.0 / 30);
        world.Frame(1.0f / 30);
        std::this_thread::yield();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ContentUpdate(benchmark::State& state, bool http, bool warm) {
    Content& content = Content::Instance();
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    engine::Directories::Configure(content.data.path(), {});
    AssetBundleConst::cdnPath = http ? content.http->baseUrl() : content.server.path();
    AssetBundleUpdate::switchWebClient = false;
    engine::ManualClock clock;
    engine::World world(clock);
    // The data folder is shared, so files from an earlier benchmark are removed before this one
    // begins.
    ClearDevice(content.data.path());
    // One unmeasured update fills the device, and the timed ones then find everything current.
    if (warm)
        RunUpdate(clock, world);
    for (auto _ : state) {
        // A first start needs an empty device in each iteration; clearing it here stays out of the
        // reported time, which is only what RunUpdate returns.
        if (!warm)
            ClearDevice(content.data.path());
        state.SetIterationTime(RunUpdate(clock, world));
    }
    state.counters["bundles"] = kBundles;
    AssetBundleUpdate::reset();
    AssetBundleLoader::Clear();
}

void BM_LocalFirstStart(benchmark::State& state) {
    ContentUpdate(state, false, false);
}
void BM_LocalWarmStart(benchmark::State& state) {
    ContentUpdate(state, false, true);
}
void BM_LoopbackFirstStart(benchmark::State& state) {
    ContentUpdate(state, true, false);
}
void BM_LoopbackWarmStart(benchmark::State& state) {
    ContentUpdate(state, true, true);
}

// UseManualTime makes the library report the seconds given to SetIterationTime instead of its own
// loop timing, which would include ClearDevice.
BENCHMARK(BM_LocalFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocalWarmStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopbackFirstStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopbackWarmStart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
