#pragma once

#include <memory>

#include "engine/math/Color.hpp"
#include "engine/render/QuadRenderer.hpp"

namespace engine {

class Sprite;

// Draws a sprite in its object's xy plane, tinted by `color`, blended in the transparent pass
// (sortingOrder first, then far to near).
class SpriteRenderer final : public QuadRenderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<SpriteRenderer>(fields);
        fields.Add("sprite", &SpriteRenderer::sprite_)
            .Add("color", &SpriteRenderer::color_)
            .Add("flipX", &SpriteRenderer::flipX_)
            .Add("flipY", &SpriteRenderer::flipY_);
    }

protected:
    void FillQuad(QuadRecord& record) override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
