/*
 * Fills the UI mesh from a 3D mesh: the vertices are transformed and coloured first, then the
 * triangles are copied by index.
 */
#include "framework/widgets/MeshImage.hpp"

#include "engine/math/Quaternion.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiMesh.hpp"

namespace GameLib::UI {

const std::shared_ptr<engine::Texture2D>& MeshImage::mainTexture() const {
    // Both branches are lvalues of one type, so no temporary is made and returned by reference.
    return texture ? texture : engine::Graphic::mainTexture();
}

void MeshImage::PopulateMesh(engine::UiMesh& out, const engine::UiDrawContext& context) {
    if (!mesh)
        return;
    out.Clear();
    const float w = context.rect.width;
    const float h = context.rect.height;
    const engine::Canvas* owner = canvas();
    const float p = owner ? owner->referencePixelsPerUnit() : 100.0f;
    const engine::Vector3 scale(w * p, h * p, w * p);
    const engine::Quaternion turn = engine::Quaternion::Euler(Rotation);
    const engine::Vector3 offset = Postion / 100.0f;
    const auto& vertices = mesh->vertices();
    const auto& uvs = mesh->uv();
    out.SetTexture(mainTexture());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The offset is added after the turn, so Rotation does not swing it. At 100 pixels per
        // unit, a Postion.x of 1 moves a vertex by 0.01 * w * 100, one full width.
        const engine::Vector3 v = turn * vertices[i] + offset;
        const engine::Vector2 position(v.x * scale.x, v.y * scale.y);
        const engine::Vector2 uv = i < uvs.size() ? uvs[i] : engine::Vector2::zero;
        out.AddVertex(position, color(), uv);
    }
    const auto& triangles = mesh->triangles();
    // The indices need no shift because out was cleared and received the vertices in mesh order.
    // One or two leftover indices are skipped.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        out.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

}  // namespace GameLib::UI
