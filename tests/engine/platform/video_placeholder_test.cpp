#include "engine/platform/VideoPlaceholder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/RewardedAd.hpp"
#include "engine/platform/RewardedVideoService.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/NullRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

struct Bounds2 {
    float minX, minY, maxX, maxY;
};

Bounds2 BoundsOf(const std::vector<DynamicVertex>& vertices, std::size_t first, std::size_t count) {
    // Starts as an inside-out box so that the first vertex replaces all four limits. The range
    // must lie within the vector, and an empty one returns this box unchanged.
    Bounds2 b{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = first; i < first + count; ++i) {
        b.minX = std::min(b.minX, vertices[i].position.x);
        b.minY = std::min(b.minY, vertices[i].position.y);
        b.maxX = std::max(b.maxX, vertices[i].position.x);
        b.maxY = std::max(b.maxY, vertices[i].position.y);
    }
    return b;
}

// Vertex layout of a frame: backdrop (4), screen (4), play sign (3), bar track (4), bar fill (4).
constexpr std::size_t kTrack = 11;
// 4 + 4 + 3 + 4 = 15, which is also the size of a whole frame when the bar has no fill.
constexpr std::size_t kFill = 15;

TEST(VideoPlaceholderTest, TheBackdropCoversTheWholeWindowOpaquely) {
    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;
    VideoPlaceholder::Build(640, 360, 0.3f, vertices, indices);
    const Bounds2 backdrop = BoundsOf(vertices, 0, 4);
    EXPECT_EQ(backdrop.minX, 0.0f);
    EXPECT_EQ(backdrop.minY, 0.0f);
    EXPECT_EQ(backdrop.maxX, 640.0f);
    EXPECT_EQ(backdrop.maxY, 360.0f);
    EXPECT_EQ(vertices[0].color.a, 1.0f);
    // An index past the end would make the draw read outside the vertex array.
    for (std::uint32_t index : indices)
        ASSERT_LT(index, vertices.size());
}

TEST(VideoPlaceholderTest, TheBarFillsWithProgressAndIsClamped) {
    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;
    VideoPlaceholder::Build(800, 600, 0.0f, vertices, indices);
    EXPECT_EQ(vertices.size(), kFill) << "no fill before the video has run";

    // The same vectors are passed again, so Build has to replace their contents. If it appended,
    // offset 15 would land on the second frame's backdrop instead of its bar fill.
    VideoPlaceholder::Build(800, 600, 0.5f, vertices, indices);
    const Bounds2 track = BoundsOf(vertices, kTrack, 4);
    const Bounds2 half = BoundsOf(vertices, kFill, 4);
    EXPECT_EQ(half.minX, track.minX);
    EXPECT_NEAR(half.maxX, (track.minX + track.maxX) * 0.5f, 0.01f);

    // Progress 3.0 must count as 1.0, which ends the fill at the right edge of the track.
    VideoPlaceholder::Build(800, 600, 3.0f, vertices, indices);
    EXPECT_NEAR(BoundsOf(vertices, kFill, 4).maxX, track.maxX, 0.01f);
}

// The tests expect 1 and then 0 from successive frames, so they rely on calls() covering just the
// latest Render.
int OverlayDraws(const NullRenderBackend& backend) {
    return static_cast<int>(
        std::count_if(backend.calls().begin(), backend.calls().end(),
                      [](const auto& call) { return call.kind == NullRenderBackend::CallKind::Dynamic; }));
}
// Differs from counting draws: a pass can be begun and still draw nothing, as on the frame where
// it finds itself finished.
bool OverlayBegun(const NullRenderBackend& backend) {
    return std::any_of(backend.calls().begin(), backend.calls().end(),
                       [](const auto& call) { return call.kind == NullRenderBackend::CallKind::Overlay; });
}

TEST(VideoPlaceholderTest, ASpentOrCancelledVideoDrawsNothingAndRemovesItsPass) {
    RenderScene scene;
    NullRenderBackend backend;
    // With a length of zero this video is already over at its first frame, and a null cancel check
    // has to be accepted.
    VideoPlaceholder::Begin(scene, 0.0f, nullptr);
    std::atomic<bool> cancelled{false};
    VideoPlaceholder::Begin(scene, 3600.0f, [&] { return cancelled.load(); });

    scene.Render(backend);
    EXPECT_EQ(OverlayDraws(backend), 1) << "only the running video draws";
    cancelled = true;
    scene.Render(backend);
    EXPECT_EQ(OverlayDraws(backend), 0);
    // The previous frame still ran the cancelled pass, which drew nothing and asked to be removed.
    // Its absence shows only one frame later.
    scene.Render(backend);
    EXPECT_FALSE(OverlayBegun(backend)) << "both passes removed themselves";
}

TEST(VideoPlaceholderTest, AShownAdCoversTheWindowUntilTheServiceStops) {
    RenderScene scene;
    NullRenderBackend backend;
    RewardedVideoService::Initialize("test-ad-app-id");
    RewardedVideoService::SetVideoSeconds(3600.0f);
    std::mutex mutex;
    std::condition_variable changed;
    bool loaded = false;
    RewardedAd ad("unit");
    RewardedAdCallbacks callbacks;
    // Runs on the service's thread, so the flag is set under the mutex that the wait below uses.
    callbacks.loaded = [&] {
        std::lock_guard lock(mutex);
        loaded = true;
        changed.notify_all();
    };
    ad.SetCallbacks(callbacks);
    ad.LoadAd(AdRequest{});
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(10), [&] { return loaded; }));
    }

    scene.Render(backend);
    EXPECT_EQ(OverlayDraws(backend), 0) << "nothing covers the window before the show";
    ad.Show();
    // There is no wait after Show, so the overlay must already be in the scene when Show returns.
    scene.Render(backend);
    ASSERT_EQ(OverlayDraws(backend), 1);
    EXPECT_EQ(backend.calls().back().firstColor.r, 0.0f) << "the backdrop is black";

    RewardedVideoService::Shutdown();
    // Nearly the whole hour of video is left, so only the shutdown can have ended it.
    scene.Render(backend);
    EXPECT_EQ(OverlayDraws(backend), 0);
}

TEST(VideoPlaceholderTest, OnTheGpuTheVideoHidesTheSceneBehindIt) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 180;
    OffscreenGl gl(kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    std::unique_ptr<GlRenderBackend> backend = GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    backend->SetPreserveFrames(true);
    RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    // Something bright under the video: the earlier overlay fills the window white.
    const std::vector<DynamicVertex> white = {{{0.0f, 0.0f, 0.0f}, Color::white, {0.0f, 0.0f}},
                                              {{kWidth, 0.0f, 0.0f}, Color::white, {1.0f, 0.0f}},
                                              {{kWidth, kHeight, 0.0f}, Color::white, {1.0f, 1.0f}},
                                              {{0.0f, kHeight, 0.0f}, Color::white, {0.0f, 1.0f}}};
    const std::vector<std::uint32_t> quad = {0, 1, 2, 0, 2, 3};
    // The pass captures the vertices and indices by reference and the batch points into them, so
    // both must live until Render has finished.
    scene.AddOverlayPass([&](RenderBackend& target, int, int) {
        DynamicBatch batch;
        batch.shader = &Shader::UnlitTransparent();
        batch.texture = &Texture2D::white();
        batch.vertices = white.data();
        batch.vertexCount = white.size();
        batch.indices = quad.data();
        batch.indexCount = quad.size();
        target.DrawDynamic(batch);
    });
    // Added after the white pass, so it is drawn over it.
    VideoPlaceholder::Begin(scene, 3600.0f, nullptr);
    scene.Render(*backend);

    const wx_test::Frame frame = wx_test::ReadFrame(*backend);
    const auto at = [&](int x, int y) { return frame.Bytes(x, y); };
    // The corner is outside the 16:9 screen (90% of the window): backdrop black.
    EXPECT_LE(at(2, 2)[0], 3);
    // 90% of 320 by 180 is 288 by 162, which leaves margins of 16 and 9 pixels. Pixel (2, 2) lies
    // in them, and would be white without the backdrop.
    EXPECT_LE(at(2, 2)[1], 3);
    // Beside the play sign, inside the screen: the screen's dark blue, no white showing through.
    const std::uint8_t* screen = at(kWidth / 4, kHeight / 2);
    // White showing through would raise red and blue alike, so a low red with a higher blue means
    // the screen colour covers it.
    EXPECT_LT(screen[0], 40);
    EXPECT_GT(screen[2], screen[0]);
}

}  // namespace
}  // namespace engine
