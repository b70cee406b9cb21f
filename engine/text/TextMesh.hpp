#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.hpp"
#include "engine/render/QuadRenderer.hpp"
#include "engine/text/TextFields.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextStyle.hpp"

namespace engine {

class Texture2D;

// Text on a rectangle in the world (damage numbers, labels over units): the layout is drawn
// into a texture of its own, shown on one quad at the object's position, in the object's xy
// plane or turned to face each camera. The texture is redrawn only when the text, the style or
// the size changes. The size on screen is the layout's pixel size times `worldUnitsPerPixel`,
// times the object's scale (or, with a characterSize, the em is that many world units); blended
// in the transparent pass.
//
// In templates ("TextMesh"): "text", "color", "characterSize" (world units per em; 0 uses
// worldUnitsPerPixel), "anchor" (where the object sits on the text: "MiddleCenter" by default,
// see TextPivot), "faceCamera", "worldUnitsPerPixel", "rectSize" and "style" (TextStyle's
// template form: fontSize, bold, ...).
class TextMesh final : public QuadRenderer {
public:
    TextMesh();

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);
    // Pixel size of the layout rectangle; a zero component fits that side to the text (a zero
    // width does not wrap).
    Vector2 rectSize() const { return rectSize_; }
    void SetRectSize(Vector2 pixels);
    // The scale in use: characterSize over the font size when a character size is set.
    float worldUnitsPerPixel() const;
    // Sets the scale directly; clears the character size.
    void SetWorldUnitsPerPixel(float units);
    // The height of one em in world units, whatever the raster size (0: not used).
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float worldUnits);
    // Where the object's position sits on the rectangle, normalised ((0.5, 0.5): the centre).
    Vector2 pivot() const { return pivot_.value; }
    void SetPivot(Vector2 pivot);
    // Turned toward each camera (billboard) or fixed in the object's xy plane.
    bool faceCamera() const { return faceCamera_; }
    void SetFaceCamera(bool face);
    // Multiplies the glyph colours (fades).
    const Color& color() const { return color_; }
    void SetColor(const Color& color);

    // The current layout and its texture, made now if out of date (tests, tools).
    const TextLayout& layout();
    const std::shared_ptr<Texture2D>& texture();
    // The rectangle's size in world units before the object's scale.
    Vector2 worldSize();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<TextMesh>(fields);
        fields.Add("text", &TextMesh::text_)
            .Add("color", &TextMesh::color_)
            .Add("characterSize", &TextMesh::characterSize_)
            .Add("anchor", &TextMesh::pivot_)
            .Add("faceCamera", &TextMesh::faceCamera_)
            .Add("worldUnitsPerPixel", &TextMesh::worldUnitsPerPixel_)
            .Add("rectSize", &TextMesh::rectSize_)
            .Add("style", &TextMesh::style_);
    }

protected:
    void PrepareQuad() override;
    void FillQuad(QuadRecord& record) override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    void Rebuild();

    std::string text_;
    TextStyle style_;
    Vector2 rectSize_;
    float worldUnitsPerPixel_ = 0.01f;
    float characterSize_ = 0.0f;
    TextPivot pivot_;
    bool faceCamera_ = true;
    Color color_ = Color::white;
    TextLayout layout_;
    std::shared_ptr<Texture2D> texture_;
    Vector2 pixelSize_;
    bool contentDirty_ = true;
};

}  // namespace engine
