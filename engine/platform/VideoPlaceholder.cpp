/*
 * Draws a mock video as flat coloured triangles, rebuilt for every frame. Begin registers an
 * overlay pass that carries its start time, length and buffers in its captures. Each time it runs,
 * the pass either removes itself, when the time is up or it is cancelled, or lets Build make the
 * geometry for the elapsed share and draws it as one batch. Build adds the shapes from back to
 * front: backdrop, screen, play sign, bar track, bar fill.
 */
#include "engine/platform/VideoPlaceholder.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "engine/render/RenderScene.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"

namespace engine {
namespace {

const Color kBackdrop{0.0f, 0.0f, 0.0f, 1.0f};
const Color kScreen{0.08f, 0.10f, 0.16f, 1.0f};
const Color kPlaySign{0.92f, 0.92f, 0.95f, 0.9f};
const Color kTrack{0.30f, 0.30f, 0.34f, 1.0f};
const Color kFill{0.95f, 0.75f, 0.20f, 1.0f};

// All vertices share one texture coordinate, as the pass binds a white texture and the picture
// comes from the vertex colours.
void AddVertex(std::vector<DynamicVertex>& vertices, float x, float y, const Color& color) {
    vertices.push_back({Vector3{x, y, 0.0f}, color, Vector2{0.0f, 0.0f}});
}

void AddRect(std::vector<DynamicVertex>& vertices, std::vector<std::uint32_t>& indices, float x0, float y0,
             float x1, float y1, const Color& color) {
    // Read before the corners are added, since indices count from the start of the whole list: a
    // second rectangle gets 4, 5, 6, 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    AddVertex(vertices, x0, y0, color);
    AddVertex(vertices, x1, y0, color);
    AddVertex(vertices, x1, y1, color);
    AddVertex(vertices, x0, y1, color);
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(first + corner);
}

}  // namespace

void VideoPlaceholder::Build(int width, int height, float progress, std::vector<DynamicVertex>& vertices,
                             std::vector<std::uint32_t>& indices) {
    // clear() keeps the capacity, so buffers reused from frame to frame soon stop allocating.
    vertices.clear();
    indices.clear();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    AddRect(vertices, indices, 0.0f, 0.0f, w, h, kBackdrop);

    // The largest 16:9 screen inside 90% of the window.
    const float screenW = std::min(w * 0.9f, h * 0.9f * 16.0f / 9.0f);
    // A 1920 by 1080 window gives 1728 by 972. In a 1000 by 2000 one the width is the limit: 900
    // by 506.25.
    const float screenH = screenW * 9.0f / 16.0f;
    const float left = (w - screenW) * 0.5f;
    const float bottom = (h - screenH) * 0.5f;
    AddRect(vertices, indices, left, bottom, left + screenW, bottom + screenH, kScreen);

    const float cx = w * 0.5f;
    const float cy = h * 0.5f;
    const float sign = screenH * 0.12f;
    // A single triangle pointing right; for a screen height of 972 it is about 187 pixels wide and
    // 233 tall.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    AddVertex(vertices, cx - sign * 0.6f, cy - sign, kPlaySign);
    AddVertex(vertices, cx + sign, cy, kPlaySign);
    AddVertex(vertices, cx - sign * 0.6f, cy + sign, kPlaySign);
    for (std::uint32_t corner : {0u, 1u, 2u})
        indices.push_back(first + corner);

    const float barLeft = left + screenW * 0.05f;
    const float barRight = left + screenW * 0.95f;
    const float barBottom = bottom + screenH * 0.06f;
    // At least 4 pixels, so the bar stays visible in a small window: a screen height of 972 gives
    // 14.58, one of 200 gives 4 instead of 3.
    const float barTop = barBottom + std::max(4.0f, screenH * 0.015f);
    AddRect(vertices, indices, barLeft, barBottom, barRight, barTop, kTrack);
    const float done = std::clamp(progress, 0.0f, 1.0f);
    // At progress 0 the empty fill is left out: the frame has 15 vertices instead of 19.
    if (done > 0.0f)
        AddRect(vertices, indices, barLeft, barBottom, barLeft + (barRight - barLeft) * done, barTop, kFill);
}

void VideoPlaceholder::Begin(RenderScene& scene, float seconds, std::function<bool()> cancelled) {
    using Clock = std::chrono::steady_clock;
    // Taken here rather than in the first frame, so a late first frame shortens what is seen but
    // does not extend the video.
    const Clock::time_point start = Clock::now();
    const auto length = std::chrono::duration<float>(std::max(seconds, 0.0f));
    // The pass learns its own id after AddOverlayPass returns, so it can remove itself.
    auto id = std::make_shared<int>(0);
    // The lambda's captures are const when it runs; going through pointers lets each frame refill
    // the same vectors.
    auto vertices = std::make_shared<std::vector<DynamicVertex>>();
    auto indices = std::make_shared<std::vector<std::uint32_t>>();
    // Capturing the reference `scene` with [=] would copy the RenderScene itself, so the pass gets
    // a pointer.
    RenderScene* const owner = &scene;
    *id = scene.AddOverlayPass(
        [=, cancelled = std::move(cancelled)](RenderBackend& backend, int width, int height) {
            const auto elapsed = std::chrono::duration<float>(Clock::now() - start);
            if (elapsed >= length || (cancelled && cancelled())) {
                // Return straight after this without using a capture: removing the pass may
                // destroy the lambda that holds them.
                owner->RemoveOverlayPass(*id);
                return;
            }
            // A pass before this one may have left a clip rectangle: the video covers everything.
            backend.SetClipRect(std::nullopt);
            // A zero length has already returned above, because any elapsed time reaches it, so
            // this does not divide by zero.
            Build(width, height, elapsed / length, *vertices, *indices);
            DynamicBatch batch;
            batch.shader = &Shader::UnlitTransparent();
            batch.texture = &Texture2D::white();
            // The batch only points into the vectors, and the next Build overwrites them.
            batch.vertices = vertices->data();
            batch.vertexCount = vertices->size();
            batch.indices = indices->data();
            batch.indexCount = indices->size();
            backend.DrawDynamic(batch);
        });
}

}  // namespace engine
