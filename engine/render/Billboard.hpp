#pragma once

#include <memory>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/QuadRenderer.hpp"

namespace engine {

class Sprite;
class Texture2D;

// A rectangle at the object's position that always faces the camera drawing it (health bars,
// markers, glows). Its size is in world units, times the object's x and y scale; blended in the
// transparent pass.
class Billboard final : public QuadRenderer {
public:
    Billboard();

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    // Turn in the view plane, degrees counter-clockwise.
    float rotation() const { return rotation_; }
    void SetRotation(float degrees);
    // Where the object's position sits on the rectangle, normalised ((0.5, 0.5): the centre).
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // A texture drawn whole, or a sprite's part of its texture; without either the material's.
    void SetTexture(std::shared_ptr<Texture2D> texture);
    void SetSprite(const std::shared_ptr<Sprite>& sprite);

    // In templates the picture is "texture", drawn whole.
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<Billboard>(fields);
        fields.Add("size", &Billboard::size_)
            .Add("pivot", &Billboard::pivot_)
            .Add("color", &Billboard::color_)
            .Add("rotation", &Billboard::rotation_)
            .Add("texture", &Billboard::texture_);
    }

protected:
    void FillQuad(QuadRecord& record) override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    Vector2 size_ = Vector2::one;
    Vector2 pivot_{0.5f, 0.5f};
    Color color_ = Color::white;
    float rotation_ = 0.0f;
    std::shared_ptr<Texture2D> texture_;
    Rect uv_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
