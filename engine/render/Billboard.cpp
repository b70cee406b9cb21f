/*
 * Stores the look of a camera-facing rectangle and copies it into a QuadRecord on request. Each
 * setter also marks the shape dirty, so a new one that changes what FillQuad reads has to do the
 * same.
 */
#include "engine/render/Billboard.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

Billboard::Billboard() {
    SetSharedMaterial(EffectMaterials::Billboard());
}

std::shared_ptr<Material> Billboard::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::UnlitTransparent());
}

void Billboard::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}
void Billboard::SetColor(const Color& color) {
    color_ = color;
    MarkShapeDirty();
}
void Billboard::SetRotation(float degrees) {
    rotation_ = degrees;
    MarkShapeDirty();
}
void Billboard::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    MarkShapeDirty();
}
void Billboard::SetTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    // Without this reset, the part chosen by an earlier SetSprite would crop the new texture.
    uv_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    MarkShapeDirty();
}
void Billboard::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    texture_ = sprite ? sprite->texture() : nullptr;
    uv_ = sprite ? sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    MarkShapeDirty();
}

void Billboard::FillQuad(QuadRecord& record) {
    record.faceCamera = true;
    // Places the pivot at the local origin: size (2, 1) with pivot (0.5, 0) gives x from -1 to 1
    // and y from 0 to 1.
    record.local = Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y);
    record.uv = uv_;
    record.color = color_;
    record.rotationDegrees = rotation_;
    record.texture = texture_;
}

}  // namespace engine
