/*
 * Connects a MeshFilter's mesh and the object's transform to a mesh record in the render scene.
 * The record is added, looked up and removed by handle, and SyncShape copies into it what has
 * changed. The filter is found on first use and remembered for later calls.
 */
#include "engine/render/MeshRenderer.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

// A missing filter is searched for again on each call, so one added later is picked up.
MeshFilter* MeshRenderer::Filter() const {
    MeshFilter* filter = filter_.Get();
    if (!filter) {
        filter = gameObject().GetComponent<MeshFilter>();
        filter_ = filter;
    }
    return filter;
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh())
        return Bounds(transform().position(), Vector3::zero);
    const Bounds local = filter->sharedMesh()->bounds();
    const Matrix4x4& m = transform().localToWorldMatrix();
    // Each world axis spans the absolute sum of the basis columns times the local extents.
    const Vector3 c = m.MultiplyPoint3x4(local.center);
    // Extents (1, 1, 0) turned 45 degrees about z give 0.707 + 0.707 = 1.414 along x and y.
    const Vector3 e = local.extents;
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::fabs(m(row, 0)) * e.x + std::fabs(m(row, 1)) * e.y + std::fabs(m(row, 2)) * e.z;
    Bounds world;
    world.center = c;
    world.extents = extents;
    return world;
}

int MeshRenderer::AddRecord(RenderScene& scene) {
    return scene.meshes().Add();
}

void MeshRenderer::RemoveRecord(RenderScene& scene, int handle) {
    scene.meshes().Remove(handle);
}

RecordBase& MeshRenderer::Record(RenderScene& scene, int handle) {
    return scene.meshes()[handle];
}

void MeshRenderer::SyncShape(RenderScene& scene, int handle, bool moved) {
    MeshRecord& record = scene.meshes()[handle];
    const MeshFilter* filter = Filter();
    // A named empty pointer lets the reference below bind without copying a shared pointer.
    const std::shared_ptr<Mesh> none;
    const std::shared_ptr<Mesh>& mesh = filter ? filter->sharedMesh() : none;
    if (record.mesh.get() != mesh.get())
        record.mesh = mesh;
    if (moved)
        record.localToWorld = transform().localToWorldMatrix();
}

}  // namespace engine
