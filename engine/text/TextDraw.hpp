#pragma once

#include <memory>

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

class DynamicGeometry;
class RenderBackend;
class Shader;
class Texture2D;

// Adds a layout's glyphs to `geometry` with the bottom-left of the layout's rectangle at
// `origin` (screen pixels, bottom-left origin; rounded to whole pixels so glyphs stay crisp),
// every glyph colour times `tint`. Consecutive text on the same atlas page shares a batch with
// whatever else `geometry` holds for that page; call geometry.Flush(backend) at the end of the
// pass. The layout must outlive the flush (the batch points at its pages). Clipping is the
// caller's (RenderBackend::SetClipRect). Draws with Shader::Sprites() unless given a shader.
void DrawTextLayout(DynamicGeometry& geometry, RenderBackend& backend, const TextLayout& layout,
                    Vector2 origin, const Color& tint = Color::white, const Shader* shader = nullptr);
// The same with a batch of its own, flushed before returning.
void DrawTextLayout(RenderBackend& backend, const TextLayout& layout, Vector2 origin,
                    const Color& tint = Color::white);

// For geometry built in other units (a widget's local units, before its canvas scales them to
// pixels): calls emit(page, rect, uv, color) for each glyph with
// rect = origin + glyph rectangle * unitsPerPixel, and color = glyph colour * tint. Lay out at
// the pixel size the text will appear (font size and rectangle times the canvas scale) and pass
// unitsPerPixel = 1 / scale, so each glyph covers exactly its own pixels again on screen.
template <typename Emit>
void ForEachGlyphQuad(const TextLayout& layout, Vector2 origin, float unitsPerPixel, const Color& tint,
                      Emit&& emit) {
    for (const TextGlyphQuad& glyph : layout.glyphs) {
        if (glyph.page >= layout.pages.size())
            continue;
        const Rect& r = glyph.rect;
        const std::shared_ptr<Texture2D>& page = layout.pages[glyph.page];
        emit(page,
             Rect(origin.x + r.x * unitsPerPixel, origin.y + r.y * unitsPerPixel, r.width * unitsPerPixel,
                  r.height * unitsPerPixel),
             glyph.uv, glyph.color * tint);
    }
}

}  // namespace engine
