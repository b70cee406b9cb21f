/*
 * Records each view, batch and overlay as a Call in the order it arrives, instead of drawing it.
 */
#include "engine/render/NullRenderBackend.hpp"

#include "engine/render/Shader.hpp"

namespace engine {

void NullRenderBackend::BeginFrame(int width, int height) {
    // Cleared here rather than in EndFrame, so the calls of a finished frame stay readable until
    // the next begins.
    calls_.clear();
    width_ = width;
    height_ = height;
}

void NullRenderBackend::BeginView(const ViewState& view, const LightState&) {
    calls_.push_back({CallKind::View, {}, 0, view.background});
}

void NullRenderBackend::DrawMeshes(const MeshBatch& batch) {
    // An empty batch has no first instance to read, so clear stands in for its tint.
    calls_.push_back({CallKind::Meshes, batch.shader ? batch.shader->name() : std::string(), batch.count,
                      batch.count ? batch.instances[0].tint : Color::clear});
}

void NullRenderBackend::DrawDynamic(const DynamicBatch& batch) {
    calls_.push_back({CallKind::Dynamic, batch.shader ? batch.shader->name() : std::string(),
                      batch.vertexCount, batch.vertexCount ? batch.vertices[0].color : Color::clear});
}

void NullRenderBackend::BeginOverlay(int, int) {
    calls_.push_back({CallKind::Overlay, {}, 0, Color::clear});
}

}  // namespace engine
