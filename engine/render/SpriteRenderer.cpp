#include "engine/render/SpriteRenderer.hpp"

#include <utility>

#include "engine/core/Transform.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    SetSharedMaterial(EffectMaterials::Sprite());
}

std::shared_ptr<Material> SpriteRenderer::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::Sprites());
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    shapeDirty_ = true;
}
void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    shapeDirty_ = true;
}
void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    shapeDirty_ = true;
}
void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    shapeDirty_ = true;
}

int SpriteRenderer::AddRecord(RenderScene& scene) {
    shapeDirty_ = true;
    return scene.quads().Add();
}
void SpriteRenderer::RemoveRecord(RenderScene& scene, int handle) {
    scene.quads().Remove(handle);
}
RecordBase& SpriteRenderer::Record(RenderScene& scene, int handle) {
    return scene.quads()[handle];
}

void SpriteRenderer::SyncShape(RenderScene& scene, int handle, bool moved) {
    QuadRecord& record = scene.quads()[handle];
    if (moved)
        record.localToWorld = transform().localToWorldMatrix();
    if (!shapeDirty_)
        return;
    shapeDirty_ = false;
    record.visible = sprite_ != nullptr;
    record.color = color_;
    record.faceCamera = false;
    if (!sprite_)
        return;
    record.texture = sprite_->texture();
    Rect local = sprite_->localRect();
    Rect uv = sprite_->uv();
    // Flipping mirrors the quad about the pivot (the object's origin) and the picture with it.
    if (flipX_) {
        local = Rect(-local.xMax(), local.y, local.width, local.height);
        uv = Rect(uv.xMax(), uv.y, -uv.width, uv.height);
    }
    if (flipY_) {
        local = Rect(local.x, -local.yMax(), local.width, local.height);
        uv = Rect(uv.x, uv.yMax(), uv.width, -uv.height);
    }
    record.local = local;
    record.uv = uv;
}

}  // namespace engine
