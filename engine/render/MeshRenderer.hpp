#pragma once

#include "engine/core/Ref.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class MeshFilter;

// Draws the mesh of the MeshFilter on the same object with its material (lit white when none
// is set). Opaque materials are drawn instanced with every other renderer of the same mesh,
// shader and texture; per-object colours belong in a MaterialPropertyBlock, so they do not
// split the batch.
class MeshRenderer final : public Renderer {
public:
    MeshRenderer() = default;

    // The mesh's bounds in world space (an axis-aligned box around the placed bounds); empty
    // without a mesh.
    Bounds bounds() const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<MeshRenderer>(fields);
    }

protected:
    int AddRecord(RenderScene& scene) override;
    void RemoveRecord(RenderScene& scene, int handle) override;
    RecordBase& Record(RenderScene& scene, int handle) override;
    void SyncShape(RenderScene& scene, int handle, bool moved) override;

private:
    MeshFilter* Filter() const;
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
