#pragma once

#include <string>

#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextEngine.hpp"

namespace engine {

// One engine for the whole test run: opening the Noto faces is the slow part.
inline TextEngine& SharedTextEngine() {
    return TextEngine::Default();
}

inline TextStyle StyleFor(TextLanguage language, float size = 20.0f) {
    TextStyle style;
    style.language = language;
    style.fontSize = size;
    return style;
}

// The glyphs of one character, in drawing order.
inline std::vector<TextGlyphQuad> GlyphsOf(const TextLayout& layout, int character) {
    std::vector<TextGlyphQuad> out;
    for (const TextGlyphQuad& glyph : layout.glyphs) {
        if (glyph.character == character)
            out.push_back(glyph);
    }
    return out;
}

inline std::string FamilyOf(const TextGlyphQuad& glyph) {
    return SharedTextEngine().fonts().FamilyName(glyph.font);
}

}  // namespace engine
