/*
 * Keeps its own copy of a triangle list and finds the nearest front face a ray meets. Geometry
 * from Awake or SetSharedMesh passes through SetTriangles, which checks the indices before storing
 * anything. CastRay relies on that check and looks up vertices with no range test of its own.
 */
#include "engine/physics/MeshCollider.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/ShapeMath.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"

namespace engine {

void MeshCollider::Awake() {
    // The filter's mesh is only a fallback, so geometry given before waking is kept.
    if (mesh_ || !triangles_.empty())
        return;
    if (const MeshFilter* filter = gameObject().GetComponent<MeshFilter>(); filter && filter->sharedMesh())
        SetSharedMesh(filter->sharedMesh());
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    if (!mesh_) {
        Clear();
        return;
    }
    if (!SetTriangles(mesh_->vertices(), mesh_->triangles()))
        mesh_.reset();
}

bool MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles) {
    std::string problem;
    if (triangles.size() % 3 != 0)
        problem = fmt::format("{} triangle indices is not a multiple of 3", triangles.size());
    // A set problem ends the loop, so the first bad index is the one reported. With 4 vertices, 3
    // is the highest index accepted.
    for (std::size_t i = 0; i < triangles.size() && problem.empty(); ++i)
        if (triangles[i] >= vertices.size())
            problem = fmt::format("index {} names vertex {} of {}", i, triangles[i], vertices.size());
    if (!problem.empty()) {
        Log::Error(fmt::format("{}: mesh collider refused its triangles: {}", DebugName(), problem));
        Clear();
        return false;
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    localBounds_ = Bounds();
    if (!vertices_.empty()) {
        // Seeds the box with a real vertex, so that it grows around the mesh alone and not around
        // the default box as well.
        localBounds_.SetMinMax(vertices_.front(), vertices_.front());
        for (const Vector3& v : vertices_)
            localBounds_.Encapsulate(v);
    }
    return true;
}

void MeshCollider::Clear() {
    vertices_.clear();
    triangles_.clear();
    localBounds_ = Bounds();
}

Bounds MeshCollider::bounds() const {
    return TransformedBounds(transform().localToWorldMatrix(), localBounds_);
}

bool MeshCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (triangles_.empty())
        return false;
    LocalRay local;
    if (!ToLocal(ray, local))
        return false;
    // One test against the whole box spares the loop over the triangles when the ray misses the
    // mesh.
    if (!RayMeetsBox(local.origin, local.direction, localBounds_.min(), localBounds_.max(), maxDistance))
        return false;
    float best = maxDistance;
    int bestTriangle = -1;
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        float t = 0.0f;
        const Vector3& a = vertices_[triangles_[i]];
        const Vector3& b = vertices_[triangles_[i + 1]];
        const Vector3& c = vertices_[triangles_[i + 2]];
        // The <= lets a hit at exactly maxDistance count, and the check below then settles ties.
        // With a reach of 10 and triangles met at 10, 4 and 4, the second is kept.
        if (RayTriangleFront(local.origin, local.direction, a, b, c, t) && t <= best) {
            if (bestTriangle >= 0 && t == best)
                continue;  // the first of equally near triangles wins
            best = t;
            bestTriangle = static_cast<int>(i / 3);
        }
    }
    if (bestTriangle < 0)
        return false;
    const std::size_t k = static_cast<std::size_t>(bestTriangle) * 3;
    const Vector3& a = vertices_[triangles_[k]];
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    hit.normal =
        NormalToWorld(Vector3::Cross(vertices_[triangles_[k + 1]] - a, vertices_[triangles_[k + 2]] - a));
    hit.triangleIndex = bestTriangle;
    return true;
}

}  // namespace engine
