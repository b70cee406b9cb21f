#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace engine {

class Mesh;

// Triangles in the object's local space, each hit exactly and from its front face only (the
// side Cross(b - a, c - a) points to, as the renderer's front faces). The collider keeps its own
// copy: after editing a mesh, give it to the collider again. Added to an object with a
// MeshFilter and no mesh of its own, it takes the filter's mesh when it wakes.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;

    // Copies the mesh's geometry; an undrawable mesh (indices past its vertices) is refused,
    // logged, and leaves the collider empty.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    // Refused (logged, collider left empty) unless the index count is a multiple of 3 and every
    // index names a vertex.
    bool SetTriangles(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles);
    void Clear();
    int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

    Bounds bounds() const override;

protected:
    void Awake() override;
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<Vector3> vertices_;
    std::vector<std::uint32_t> triangles_;
    Bounds localBounds_;
};

}  // namespace engine
