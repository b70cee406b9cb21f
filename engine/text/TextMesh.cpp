/*
 * Lays out text, composites its glyphs on the CPU into one texture, and shows that texture on a
 * single quad. Setters only record a change: those that affect the pixels raise contentDirty_,
 * while those that only move, scale or tint the quad mark the shape dirty. The redraw waits until
 * PrepareQuad or a getter needs the result. FillQuad does not check the flag and reads the size
 * and texture that Rebuild stores, so PrepareQuad has to come before it.
 */
#include "engine/text/TextMesh.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/TextEngine.hpp"

namespace engine {

namespace {

// Transparent border around the text, so glyphs that reach past their line box are whole and
// filtering at the quad's edge finds nothing.
constexpr int kPadding = 2;

}  // namespace

TextMesh::TextMesh() {
    SetSharedMaterial(EffectMaterials::Sprite());
}

std::shared_ptr<Material> TextMesh::MakeDefaultMaterial() const {
    return std::make_shared<Material>(Shader::Sprites());
}

void TextMesh::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    contentDirty_ = true;
    MarkShapeDirty();
}

void TextMesh::SetStyle(const TextStyle& style) {
    if (style == style_)
        return;
    style_ = style;
    contentDirty_ = true;
    MarkShapeDirty();
}

// A negative side becomes 0, which Rebuild takes as "fit to the text".
void TextMesh::SetRectSize(Vector2 pixels) {
    rectSize_ = Vector2(std::max(pixels.x, 0.0f), std::max(pixels.y, 0.0f));
    contentDirty_ = true;
    MarkShapeDirty();
}

float TextMesh::worldUnitsPerPixel() const {
    if (characterSize_ > 0.0f)
        return characterSize_ / std::max(style_.fontSize, 1.0f);
    return worldUnitsPerPixel_;
}

void TextMesh::SetWorldUnitsPerPixel(float units) {
    worldUnitsPerPixel_ = std::max(units, 0.0f);
    // Without this reset the getter would go on deriving the scale from the old character size.
    characterSize_ = 0.0f;
    MarkShapeDirty();
}

void TextMesh::SetCharacterSize(float worldUnits) {
    characterSize_ = std::max(worldUnits, 0.0f);
    MarkShapeDirty();
}

void TextMesh::SetPivot(Vector2 pivot) {
    pivot_.value = pivot;
    MarkShapeDirty();
}

void TextMesh::SetFaceCamera(bool face) {
    faceCamera_ = face;
    MarkShapeDirty();
}

// The tint travels in the quad record and is not baked into the pixels, so a fade costs no redraw.
void TextMesh::SetColor(const Color& color) {
    color_ = color;
    MarkShapeDirty();
}

// Returns a reference to the member, so its contents change with the next rebuild.
const TextLayout& TextMesh::layout() {
    if (contentDirty_)
        Rebuild();
    return layout_;
}

const std::shared_ptr<Texture2D>& TextMesh::texture() {
    if (contentDirty_)
        Rebuild();
    return texture_;
}

Vector2 TextMesh::worldSize() {
    if (contentDirty_)
        Rebuild();
    const float unit = worldUnitsPerPixel();
    return Vector2(pixelSize_.x * unit, pixelSize_.y * unit);
}

void TextMesh::Rebuild() {
    contentDirty_ = false;
    layout_ = TextEngine::Default().Layout(text_, style_, rectSize_);
    const float width = rectSize_.x > 0.0f ? rectSize_.x : std::ceil(layout_.preferredSize.x);
    const float height = rectSize_.y > 0.0f ? rectSize_.y : std::ceil(layout_.preferredSize.y);
    // A fitted width of 37.2 is rounded up to 38 and becomes 42 with padding on both sides. The
    // minimum of 1 keeps the texture valid for an empty layout.
    const int w = std::max(1, static_cast<int>(width)) + 2 * kPadding;
    const int h = std::max(1, static_cast<int>(height)) + 2 * kPadding;
    pixelSize_ = Vector2(static_cast<float>(w), static_cast<float>(h));

    // The glyphs composited over clear white, each in its own colour, straight into the
    // texture's pixels: most pixels are clear or covered by one glyph, and only where glyphs
    // overlap is a pixel blended with what is there.
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                                Color32(255, 255, 255, 0));
    for (const TextGlyphQuad& glyph : layout_.glyphs) {
        if (glyph.page >= layout_.pages.size())
            continue;
        const Texture2D& page = *layout_.pages[glyph.page];
        const std::vector<std::uint8_t>& source = page.rawData();
        // Rounded, not truncated, because a float product just under a whole number would select
        // the neighbouring texel.
        const int sx = static_cast<int>(std::lround(glyph.uv.x * static_cast<float>(page.width())));
        const int sy = static_cast<int>(std::lround(glyph.uv.y * static_cast<float>(page.height())));
        const int gw = static_cast<int>(glyph.rect.width);
        const int gh = static_cast<int>(glyph.rect.height);
        const int dx = static_cast<int>(glyph.rect.x) + kPadding;
        const int dy = static_cast<int>(glyph.rect.y) + kPadding;
        for (int row = 0; row < gh; ++row) {
            const int ty = dy + row;
            // Glyph pixels beyond the padding are dropped here; without the test they would index
            // outside the buffer or wrap into another row.
            if (ty < 0 || ty >= h)
                continue;
            for (int column = 0; column < gw; ++column) {
                const int tx = dx + column;
                if (tx < 0 || tx >= w)
                    continue;
                // Coverage is the fourth of four bytes per texel. In a page 512 wide, row 2,
                // column 5 is byte (1024 + 5) * 4 + 3 = 4119.
                const std::size_t from =
                    (static_cast<std::size_t>(sy + row) * static_cast<std::size_t>(page.width()) +
                     static_cast<std::size_t>(sx + column)) *
                        4 +
                    3;
                const float alpha = static_cast<float>(source[from]) / 255.0f * glyph.color.a;
                if (alpha <= 0.0f)
                    continue;
                Color32& d = pixels[static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) +
                                    static_cast<std::size_t>(tx)];
                if (d.a == 0) {
                    d = Color(glyph.color.r, glyph.color.g, glyph.color.b, alpha).ToColor32();
                    continue;
                }
                const Color below(d);
                // Source-over with colours not premultiplied. Alpha 0.5 over 0.5 keeps 0.25 of
                // what is below, for 0.75 in total, so the upper glyph weighs two thirds. The
                // total can't be zero, since alpha is above zero here.
                const float keep = below.a * (1.0f - alpha);
                const float out = alpha + keep;
                d = Color((glyph.color.r * alpha + below.r * keep) / out,
                          (glyph.color.g * alpha + below.g * keep) / out,
                          (glyph.color.b * alpha + below.b * keep) / out, out)
                        .ToColor32();
            }
        }
    }
    // The texture object is created once and then resized in place, so holders of the shared
    // pointer see the new contents.
    if (!texture_) {
        texture_ = std::make_shared<Texture2D>(w, h);
        texture_->name = "text mesh";
        texture_->wrapMode = TextureWrapMode::Clamp;
    } else if (texture_->width() != w || texture_->height() != h) {
        texture_->Reinitialize(w, h);
    }
    texture_->SetPixels32(pixels);
    texture_->Apply();
    MarkShapeDirty();
}

void TextMesh::PrepareQuad() {
    if (contentDirty_)
        Rebuild();
}

void TextMesh::FillQuad(QuadRecord& record) {
    // The layout's box without the padding is what the pivot refers to.
    const float unit = worldUnitsPerPixel();
    const Vector2 pivot = pivot_.value;
    const float boxWidth = (pixelSize_.x - 2.0f * kPadding) * unit;
    const float boxHeight = (pixelSize_.y - 2.0f * kPadding) * unit;
    record.faceCamera = faceCamera_;
    // The padding shifts the quad outward so that the pivot still falls on the text box. For 100
    // pixels at 0.01 with pivot 0.5, the left edge is -0.5 - 0.02 = -0.52 and the width 1.04.
    record.local = Rect(-pivot.x * boxWidth - kPadding * unit, -pivot.y * boxHeight - kPadding * unit,
                        pixelSize_.x * unit, pixelSize_.y * unit);
    record.uv = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    record.color = color_;
    record.texture = texture_;
    // Empty text still has a texture, so the quad is hidden explicitly.
    record.visible = !text_.empty();
}

}  // namespace engine
