#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/RenderBackend.hpp"

namespace engine {

class Camera;
class Material;
class Mesh;
struct MeshRecord;
class RenderScene;
struct RenderStats;
struct SurfaceOverrides;

// Draws a render scene for one camera: culls by layer, groups opaque meshes into instanced
// batches (one per mesh, shader and texture), then sorts everything transparent back to front
// and draws it, merging neighbours that share a shader and texture into one batch. Its buffers
// are reused from frame to frame.
class ScenePass final {
public:
    void Draw(RenderScene& scene, const Camera& camera, RenderBackend& backend, RenderStats& stats);

    // What the built-in shaders read from a material under a renderer's overrides.
    struct Surface {
        Color tint;
        Vector4 textureST;
        const std::shared_ptr<Texture2D>* texture;  // never null
    };
    // The names of a stepped strip: the float that picks the cell and the strip texture.
    static constexpr std::string_view kFrameProperty = "frame";
    static constexpr std::string_view kStripTexture = "fontTexture";
    static Surface Resolve(const Material& material, const SurfaceOverrides& overrides);

private:
    enum class Kind : std::uint8_t { Mesh, Quad, Line, Particles };

    struct OpaqueItem {
        std::uint8_t shader;
        std::uint64_t texture;
        std::uint64_t meshSerial;
        int handle;
        const Mesh* mesh;  // the level of detail chosen for this camera
        Surface surface;
    };
    // How many pixels across one world unit covers at a given depth, for choosing levels of detail.
    struct ScreenScale {
        Vector3 position;
        Vector3 forward;
        bool orthographic = false;
        float pixelsPerUnit = 1.0f;  // at depth 1 for perspective cameras
        float nearPlane = 0.3f;
    };
    struct TransparentItem {
        int queue;
        int sortingOrder;
        float depth;
        Kind kind;
        int handle;
    };

    void DrawOpaque(RenderScene& scene, std::uint32_t mask, RenderBackend& backend, RenderStats& stats);
    void DrawTransparent(RenderScene& scene, const ViewBasis& view, RenderBackend& backend,
                         RenderStats& stats);
    void CollectTransparent(RenderScene& scene, const ViewBasis& view, std::uint32_t mask);
    void DrawTransparentMesh(RenderScene& scene, int handle, RenderBackend& backend, RenderStats& stats);
    const Mesh& ChooseDetail(const MeshRecord& record) const;

    ScreenScale screen_;
    std::vector<OpaqueItem> opaque_;
    std::vector<InstanceData> instances_;
    std::vector<TransparentItem> transparent_;
    DynamicGeometry dynamic_;
};

}  // namespace engine
