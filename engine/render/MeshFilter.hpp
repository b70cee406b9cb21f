#pragma once

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/RenderFieldTraits.hpp"

namespace engine {

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Meshes built from code are edited in place, so there is no per-object copy: this is the
    // shared mesh.
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // In templates "mesh" is a primitive by name or with options (PrimitiveMeshes).
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("mesh", &MeshFilter::mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
