#pragma once

#include <memory>

#include "engine/math/Vector3.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderFieldTraits.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Graphic.hpp"

namespace GameLib::UI {

// A screen graphic that draws a mesh inside its rectangle: each vertex is turned by Rotation,
// moved by Postion / 100 and scaled by the rectangle's size in reference pixels (z by the
// width). The screen toolkit draws flat geometry, so the turned vertices are projected onto the
// screen plane (depth and normals do not reach the picture).
class MeshImage final : public engine::Graphic {
public:
    MeshImage() = default;

    engine::Vector3 Postion;
    engine::Vector3 Rotation;
    std::shared_ptr<engine::Texture2D> texture;
    std::shared_ptr<engine::Mesh> mesh;

    const std::shared_ptr<engine::Texture2D>& mainTexture() const override;
    void PopulateMesh(engine::UiMesh& out, const engine::UiDrawContext& context) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareGraphicFields<MeshImage>(fields);
        fields.Add("Postion", &MeshImage::Postion)
            .Add("Rotation", &MeshImage::Rotation)
            .Add("texture", &MeshImage::texture)
            .Add("mesh", &MeshImage::mesh);
    }
};

}  // namespace GameLib::UI
