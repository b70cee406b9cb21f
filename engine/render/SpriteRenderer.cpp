/*
 * Turns a sprite, a tint and two flip flags into the quad record that gets drawn. Each setter
 * stores its value and marks the shape dirty, and FillQuad writes the record from the current
 * fields.
 */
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

// Makes a new material on each call, whereas the constructor assigns the one from EffectMaterials.
std::shared_ptr<Material> SpriteRenderer::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::Sprites());
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    MarkShapeDirty();
}
void SpriteRenderer::SetColor(const Color& color) {
    color_ = color;
    MarkShapeDirty();
}
void SpriteRenderer::SetFlipX(bool flip) {
    flipX_ = flip;
    MarkShapeDirty();
}
void SpriteRenderer::SetFlipY(bool flip) {
    flipY_ = flip;
    MarkShapeDirty();
}

void SpriteRenderer::FillQuad(QuadRecord& record) {
    record.visible = sprite_ != nullptr;
    record.color = color_;
    record.faceCamera = false;
    // Without a sprite the record is only marked invisible; its texture and rectangles keep their
    // earlier values.
    if (!sprite_)
        return;
    record.texture = sprite_->texture();
    Rect local = sprite_->localRect();
    Rect uv = sprite_->uv();
    // Flipping mirrors the quad about the pivot (the object's origin) and the picture with it.
    if (flipX_) {
        // A quad from x = -0.5 to 1.5 becomes one from -1.5 to 0.5. The uv starts at its right
        // edge with a negative width, so 0.25 to 0.75 is read from 0.75 down to 0.25.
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
