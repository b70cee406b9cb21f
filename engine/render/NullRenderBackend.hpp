#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderBackend.hpp"

namespace engine {

// Draws nothing: the backend of headless runs. It remembers the calls of the last frame, so
// tests can see what the render scene asked for (batches, their order and sizes) without a GPU.
class NullRenderBackend final : public RenderBackend {
public:
    enum class CallKind { View, Meshes, Dynamic, Overlay };
    struct Call {
        CallKind kind;
        std::string shader;     // empty for View and Overlay
        std::size_t count = 0;  // instances or vertices
        Color firstColor;       // the first instance's tint or the first vertex's colour
    };

    const char* name() const override { return "null"; }
    void BeginFrame(int width, int height) override;
    void BeginView(const ViewState& view, const LightState& light) override;
    void DrawMeshes(const MeshBatch& batch) override;
    void DrawDynamic(const DynamicBatch& batch) override;
    void BeginOverlay(int width, int height) override;
    void SetClipRect(std::optional<PixelRect>) override {}
    void EndFrame() override { ++frames_; }
    bool ReadPixels(int&, int&, std::vector<std::uint8_t>&) override { return false; }

    const std::vector<Call>& calls() const { return calls_; }
    int frames() const { return frames_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::vector<Call> calls_;
    int frames_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
