/*
 * Owns the fonts, the glyph atlas and the layouter, and forwards layout and atlas calls to them.
 */
#include "engine/text/TextEngine.hpp"

#include "engine/core/Log.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/TextLayouter.hpp"

namespace engine {

// Each object is built from the earlier ones, so the members' declaration order matters.
TextEngine::TextEngine()
    : fonts_(std::make_unique<FontLibrary>()),
      atlas_(std::make_unique<GlyphAtlas>(*fonts_)),
      layouter_(std::make_unique<TextLayouter>(*fonts_, *atlas_)) {}

// Defined here because unique_ptr needs the complete types, which the header only declares.
TextEngine::~TextEngine() = default;

TextEngine& TextEngine::Default() {
    static TextEngine engine;
    return engine;
}

TextLayout TextEngine::Layout(std::string_view utf8, const TextStyle& style, Vector2 rectSize) {
    // The flag is set before the check, so an engine reports missing fonts at most once; layout
    // continues either way.
    if (!checked_) {
        checked_ = true;
        if (!available())
            Log::Error(
                "text: the Noto fonts were not found, so some text will not show; install fonts-noto-core "
                "and fonts-noto-cjk (scripts/install-deps.sh)");
    }
    return layouter_->Layout(utf8, style, rectSize);
}

// Looks at the regular chains only; one empty chain is enough to fail.
bool TextEngine::available() const {
    for (int language = 0; language < kTextLanguageCount; ++language) {
        if (fonts_->Chain(static_cast<TextLanguage>(language), false).empty())
            return false;
    }
    return true;
}

void TextEngine::ClearAtlas() {
    atlas_->Clear();
}

std::uint64_t TextEngine::atlasGeneration() const {
    return atlas_->generation();
}

int TextEngine::atlasPageCount() const {
    return static_cast<int>(atlas_->pages().size());
}

}  // namespace engine
