#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/RenderBackend.hpp"
#include "engine/render/RenderRecords.hpp"
#include "engine/render/SlotTable.hpp"

namespace engine {

class Camera;
class RenderClient;
class ScenePass;

// Counts from the last Render, for tests and the bench.
struct RenderStats {
    int cameras = 0;
    int meshBatches = 0;     // instanced draws
    int meshInstances = 0;   // meshes drawn, over all batches
    int dynamicBatches = 0;  // CPU-built draws (lines, particles, sprites, billboards)
    int dynamicVertices = 0;
};

// The renderer's side of the scene: what renderer components registered, kept in tables the
// frame is drawn from. Components are thin clients: they add a record when enabled, push
// changes in SyncRender, and remove the record when disabled. Drawing happens in Render, in one
// forward pass per camera (by depth): opaque meshes, instanced in batches of one mesh, shader
// and texture; then every transparent thing sorted back to front (meshes, sprites, billboards,
// lines, particles); then, once for the whole screen, the overlay passes (the screen toolkit).
//
// Constructing a scene makes it current (components register with the current scene);
// destroying it restores the one before. Without any, a process-wide default scene serves.
class RenderScene final {
public:
    RenderScene();
    ~RenderScene();
    RenderScene(const RenderScene&) = delete;
    RenderScene& operator=(const RenderScene&) = delete;

    static RenderScene& Current();
    // Whether `scene` is still alive and is the same scene as when `serial` was read.
    static bool IsLive(const RenderScene* scene, std::uint64_t serial);
    std::uint64_t serial() const { return serial_; }

    // The size of the render target; cameras and Screen read it. Defaults to 1280x720.
    void SetScreenSize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    LightState& light() { return light_; }
    const LightState& light() const { return light_; }

    // Clients are synced once per frame, before drawing.
    void AddClient(RenderClient& client);
    void RemoveClient(RenderClient& client);

    // Enabled cameras, in the order they were enabled.
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    SlotTable<MeshRecord>& meshes() { return meshes_; }
    SlotTable<QuadRecord>& quads() { return quads_; }
    SlotTable<LineRecord>& lines() { return lines_; }
    SlotTable<ParticleRecord>& particles() { return particles_; }
    const SlotTable<MeshRecord>& meshes() const { return meshes_; }
    const SlotTable<QuadRecord>& quads() const { return quads_; }
    const SlotTable<LineRecord>& lines() const { return lines_; }
    const SlotTable<ParticleRecord>& particles() const { return particles_; }

    // Drawn after every camera, on top, in screen pixels (origin bottom-left): the extension
    // point of the screen toolkit. Passes run in the order added; the id removes one.
    using OverlayPass = std::function<void(RenderBackend& backend, int width, int height)>;
    int AddOverlayPass(OverlayPass pass);
    void RemoveOverlayPass(int id);

    // Syncs every client, then draws one frame with the backend.
    void Render(RenderBackend& backend);
    // Only the sync half, for code that reads records without drawing.
    void SyncClients();
    const RenderStats& stats() const { return stats_; }

private:
    std::uint64_t serial_;
    RenderScene* previous_;
    int width_ = 1280;
    int height_ = 720;
    LightState light_;
    std::vector<RenderClient*> clients_;
    std::vector<Camera*> cameras_;
    SlotTable<MeshRecord> meshes_;
    SlotTable<QuadRecord> quads_;
    SlotTable<LineRecord> lines_;
    SlotTable<ParticleRecord> particles_;
    std::vector<std::pair<int, OverlayPass>> overlays_;
    int nextOverlayId_ = 1;
    std::unique_ptr<ScenePass> pass_;
    RenderStats stats_;
};

}  // namespace engine
