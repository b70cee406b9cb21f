/*
 * Builds sprites from a texture and a pixel rectangle, and converts that rectangle to texture
 * coordinates and to object units.
 */
#include "engine/render/Sprite.hpp"

#include "engine/render/Texture2D.hpp"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture)
        return nullptr;
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        rect = Rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    if (pixelsPerUnit <= 0.0f)
        pixelsPerUnit = 100.0f;
    auto sprite = std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
    // The texture argument has been moved from by now, so the name is read through the sprite.
    sprite->name = sprite->texture()->name;
    return sprite;
}

// In a 64x64 texture, the rect (32, 0, 32, 64) gives (0.5, 0, 0.5, 1).
Rect Sprite::uv() const {
    const float w = static_cast<float>(texture_->width());
    const float h = static_cast<float>(texture_->height());
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

// With 200x100 pixels, a centred pivot and 100 pixels per unit, this gives (-1, -0.5, 2, 1).
Rect Sprite::localRect() const {
    const float w = rect_.width / pixelsPerUnit_;
    const float h = rect_.height / pixelsPerUnit_;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

}  // namespace engine
