/*
 * Turns a finished layout into textured quads, skipping glyphs whose page index is out of range.
 * One overload adds to a batch the caller flushes; the other wraps it with a local batch.
 */
#include "engine/text/TextDraw.hpp"

#include <cmath>

#include "engine/render/DynamicGeometry.hpp"
#include "engine/render/Shader.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine {

void DrawTextLayout(DynamicGeometry& geometry, RenderBackend& backend, const TextLayout& layout,
                    Vector2 origin, const Color& tint, const Shader* shader) {
    const Shader& program = shader ? *shader : Shader::Sprites();
    // Glyphs already sit on whole pixels within the layout, so rounding the origin once keeps
    // their spacing.
    const float x = std::round(origin.x);
    const float y = std::round(origin.y);
    for (const TextGlyphQuad& glyph : layout.glyphs) {
        if (glyph.page >= layout.pages.size())
            continue;
        // Chosen per glyph, as neighbours may lie on different pages.
        geometry.Use(backend, program, layout.pages[glyph.page]);
        const Rect& r = glyph.rect;
        const Vector3 corners[4] = {{x + r.xMin(), y + r.yMin(), 0.0f},
                                    {x + r.xMax(), y + r.yMin(), 0.0f},
                                    {x + r.xMax(), y + r.yMax(), 0.0f},
                                    {x + r.xMin(), y + r.yMax(), 0.0f}};
        geometry.AddQuad(corners, glyph.uv, glyph.color * tint);
    }
}

void DrawTextLayout(RenderBackend& backend, const TextLayout& layout, Vector2 origin, const Color& tint) {
    DynamicGeometry geometry;
    DrawTextLayout(geometry, backend, layout, origin, tint);
    // The batch is local, so it must be flushed here.
    geometry.Flush(backend);
}

}  // namespace engine
