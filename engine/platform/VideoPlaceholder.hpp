#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/RenderBackend.hpp"

namespace engine {

class RenderScene;

// What the rewarded-video stand-in shows while an ad "plays": the whole window black, a dark
// 16:9 screen in the middle with a play sign, and a bar that fills as the video runs. Drawn
// as an overlay pass, above the scene and the screen toolkit added before it.
class VideoPlaceholder final {
public:
    VideoPlaceholder() = delete;

    // Covers the window for `seconds` of real time from now. The pass removes itself once the
    // time is up or `cancelled` returns true (read on the render thread each frame).
    static void Begin(RenderScene& scene, float seconds, std::function<bool()> cancelled);

    // One frame's geometry, in screen pixels (origin bottom-left), at `progress` 0..1.
    static void Build(int width, int height, float progress, std::vector<DynamicVertex>& vertices,
                      std::vector<std::uint32_t>& indices);
};

}  // namespace engine
