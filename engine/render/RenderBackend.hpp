#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/math/Vector4.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

class Mesh;
class Shader;
class Texture2D;

// A pixel rectangle of the render target, origin bottom-left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What one camera sees, as the backend needs it.
struct ViewState {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    PixelRect viewport;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color background;
};

// The scene's light: one directional light plus ambient.
struct LightState {
    Vector3 towardLight{0.0f, 1.0f, 0.0f};  // unit vector pointing at the light
    Color color = Color::white;             // already multiplied by the intensity
    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
};

// Per-instance data of an instanced mesh draw: 24 floats, uploaded as is.
struct InstanceData {
    float model[16];
    Color tint;
    Vector4 textureST;  // scale x, y; offset z, w
};
static_assert(sizeof(InstanceData) == 24 * sizeof(float));

// Many copies of one mesh with one shader and texture; each instance has its own placement,
// colour and texture tiling.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Shader* shader = nullptr;
    const std::shared_ptr<Texture2D>* texture = nullptr;  // never null: white by default
    const InstanceData* instances = nullptr;
    std::size_t count = 0;
};

// Geometry built on the CPU for this frame (lines, particles, sprites, billboards, screen
// widgets), already in world space (or screen pixels in the overlay pass).
struct DynamicVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

struct DynamicBatch {
    const Shader* shader = nullptr;
    const std::shared_ptr<Texture2D>* texture = nullptr;  // never null: white by default
    Vector4 textureST{1.0f, 1.0f, 0.0f, 0.0f};            // applied to every vertex's uv
    const DynamicVertex* vertices = nullptr;
    std::size_t vertexCount = 0;
    const std::uint32_t* indices = nullptr;
    std::size_t indexCount = 0;
};

// The drawing side of the renderer. The render scene decides what is drawn, in which order and
// in which batches; a backend only executes. Calls come in this order each frame:
//   BeginFrame, then per camera BeginView + DrawMeshes / DrawDynamic, then BeginOverlay +
//   DrawDynamic (screen pixels) for the screen toolkit, then EndFrame.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual const char* name() const = 0;
    // The size of the target this frame, in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void BeginView(const ViewState& view, const LightState& light) = 0;
    virtual void DrawMeshes(const MeshBatch& batch) = 0;
    virtual void DrawDynamic(const DynamicBatch& batch) = 0;
    // Screen space on top of everything: x, y in pixels from the bottom-left, no depth test.
    virtual void BeginOverlay(int width, int height) = 0;
    // Limits drawing to a rectangle until cleared with nullopt (screen toolkit clipping).
    virtual void SetClipRect(std::optional<PixelRect> rect) = 0;
    virtual void EndFrame() = 0;
    // The pixels of the last finished frame, RGBA8 with the bottom row first. False when the
    // backend keeps none (the null backend, or a GL backend not asked to preserve frames).
    virtual bool ReadPixels(int& width, int& height, std::vector<std::uint8_t>& rgba) = 0;
};

}  // namespace engine
