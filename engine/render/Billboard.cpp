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
    shapeDirty_ = true;
}
void Billboard::SetColor(const Color& color) {
    color_ = color;
    shapeDirty_ = true;
}
void Billboard::SetRotation(float degrees) {
    rotation_ = degrees;
    shapeDirty_ = true;
}
void Billboard::SetPivot(Vector2 pivot) {
    pivot_ = pivot;
    shapeDirty_ = true;
}
void Billboard::SetTexture(std::shared_ptr<Texture2D> texture) {
    texture_ = std::move(texture);
    uv_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    shapeDirty_ = true;
}
void Billboard::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    texture_ = sprite ? sprite->texture() : nullptr;
    uv_ = sprite ? sprite->uv() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
    shapeDirty_ = true;
}

int Billboard::AddRecord(RenderScene& scene) {
    shapeDirty_ = true;
    return scene.quads().Add();
}
void Billboard::RemoveRecord(RenderScene& scene, int handle) {
    scene.quads().Remove(handle);
}
RecordBase& Billboard::Record(RenderScene& scene, int handle) {
    return scene.quads()[handle];
}

void Billboard::SyncShape(RenderScene& scene, int handle, bool moved) {
    QuadRecord& record = scene.quads()[handle];
    if (moved)
        record.localToWorld = transform().localToWorldMatrix();
    if (!shapeDirty_)
        return;
    shapeDirty_ = false;
    record.faceCamera = true;
    record.local = Rect(-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y);
    record.uv = uv_;
    record.color = color_;
    record.rotationDegrees = rotation_;
    record.texture = texture_;
}

}  // namespace engine
