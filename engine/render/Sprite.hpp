#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

class Texture2D;

// A rectangle of a texture drawn as a quad: its size in world units is its size in pixels over
// pixelsPerUnit, placed so that the pivot (normalised, (0.5, 0.5) for the centre) sits on the
// object's position.
class Sprite final {
public:
    // The whole texture when `rect` is empty. Returns nullptr without a texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect = {},
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    std::string name;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }  // pixels, origin bottom-left
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // The texture coordinates of rect().
    Rect uv() const;
    // The quad in object units around the pivot.
    Rect localRect() const;

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
