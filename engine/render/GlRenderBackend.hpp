#pragma once

#include <epoxy/gl.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/render/GlProgram.hpp"
#include "engine/render/GlResources.hpp"
#include "engine/render/RenderBackend.hpp"

namespace engine {

// Draws with OpenGL 3.3 core. The context belongs to whoever made it (the desktop host, or a
// test's offscreen window) and must be current while this backend is used and destroyed.
//
// Opaque batches are single instanced draws (glDrawElementsInstanced) with the per-instance
// data streamed into one buffer per frame; CPU-built geometry goes through one streamed vertex
// and index buffer. With preserveFrames on, frames are drawn into an offscreen framebuffer and
// then copied to the window, so ReadPixels works at any time after EndFrame (screenshots).
class GlRenderBackend final : public RenderBackend {
public:
    // Builds the programs and buffers. Returns nullptr and logs the reason when the context
    // is not usable (no OpenGL 3.3, or a shader that does not compile).
    static std::unique_ptr<GlRenderBackend> Create();
    ~GlRenderBackend() override;

    const char* name() const override { return "opengl"; }
    void BeginFrame(int width, int height) override;
    void BeginView(const ViewState& view, const LightState& light) override;
    void DrawMeshes(const MeshBatch& batch) override;
    void DrawDynamic(const DynamicBatch& batch) override;
    void BeginOverlay(int width, int height) override;
    void SetClipRect(std::optional<PixelRect> rect) override;
    void EndFrame() override;
    bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) override;

    void SetPreserveFrames(bool preserve) { preserveFrames_ = preserve; }
    bool preserveFrames() const { return preserveFrames_; }
    // The driver's description, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    std::string rendererName() const;

private:
    GlRenderBackend() = default;
    bool Init();
    void ApplyShaderState(const Shader& shader);
    void SetMatrices(const float* viewProjection, const LightState& light);
    void EnsureFramebuffer(int width, int height);
    void FreeFramebuffer();
    // Waits until the driver has finished all but the last few frames.
    void LimitFramesInFlight();

    GlProgram lit_;
    GlProgram unlit_;
    GLuint instanceBuffer_ = 0;
    GLsizeiptr instanceCapacity_ = 0;
    GLsizeiptr instanceUsed_ = 0;
    GLuint dynamicVao_ = 0;
    GLuint dynamicVertices_ = 0;
    GLuint dynamicIndices_ = 0;
    std::unique_ptr<GlResources> resources_;

    bool preserveFrames_ = false;
    GLuint framebuffer_ = 0;
    GLuint colorBuffer_ = 0;
    GLuint depthBuffer_ = 0;
    int framebufferWidth_ = 0;
    int framebufferHeight_ = 0;
    bool hasFrame_ = false;

    int width_ = 0;
    int height_ = 0;
    float viewProjection_[16] = {};
    LightState light_;
    PixelRect viewport_;
    int frames_ = 0;
    // One fence per submitted frame not yet known to be finished, oldest first.
    std::deque<GLsync> inFlight_;
};

}  // namespace engine
