/*
 * Keeps one record in the scene's quad table, copying the transform in when it moved and calling
 * the derived class's FillQuad only when the shape is dirty.
 */
#include "engine/render/QuadRenderer.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

int QuadRenderer::AddRecord(RenderScene& scene) {
    // A new record has not been through FillQuad yet, even if an earlier one had.
    shapeDirty_ = true;
    return scene.quads().Add();
}

void QuadRenderer::RemoveRecord(RenderScene& scene, int handle) {
    scene.quads().Remove(handle);
}

RecordBase& QuadRenderer::Record(RenderScene& scene, int handle) {
    return scene.quads()[handle];
}

void QuadRenderer::SyncShape(RenderScene& scene, int handle, bool moved) {
    QuadRecord& record = scene.quads()[handle];
    if (moved)
        record.localToWorld = transform().localToWorldMatrix();
    PrepareQuad();
    if (!shapeDirty_)
        return;
    // Cleared first, so a MarkShapeDirty made inside FillQuad holds for the next sync.
    shapeDirty_ = false;
    FillQuad(record);
}

}  // namespace engine
