#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text/TextStyle.hpp"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_face_t;
struct hb_font_t;

namespace engine {

// A font's vertical metrics at one pixel size, in pixels (descent positive, below the line).
struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
    float lineHeight() const { return ascent + descent + lineGap; }
};

// The fonts text is set in: the Noto families found through fontconfig, opened on first use,
// each once for FreeType (rasterising by glyph index) and once for HarfBuzz (shaping and
// metrics, at any pixel size). A font is named by a small index that stays valid for the
// library's life. Each language has its fallback chain: its own script's family first, then
// the others, so any character of the game's 16 languages finds a glyph whatever the text's
// language; a character no family of the chain has is looked up by coverage with fontconfig.
class FontLibrary final {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Font indices in fallback order; empty when no family of the chain was found.
    const std::vector<int>& Chain(TextLanguage language, bool bold);
    // The first font of the chain that has a glyph for `codepoint`, else a font fontconfig
    // finds for it, else the chain's first font (which shows its missing-glyph box), else -1.
    int FontFor(TextLanguage language, bool bold, char32_t codepoint);
    bool HasGlyph(int font, char32_t codepoint);

    // HarfBuzz's font at a pixel size (scale in 26.6 fixed point: 64 units a pixel).
    hb_font_t* Shaper(int font, int pixelSize);
    FontMetrics Metrics(int font, int pixelSize);
    // FreeType's face, for rasterising; its pixel size is whatever was set last.
    FT_FaceRec_* Face(int font);

    const std::string& FamilyName(int font) const { return fonts_[static_cast<std::size_t>(font)]->family; }
    const std::string& FilePath(int font) const { return fonts_[static_cast<std::size_t>(font)]->path; }
    int fontCount() const { return static_cast<int>(fonts_.size()); }

private:
    struct Font {
        std::string family;
        std::string path;
        int index = 0;
        hb_face_t* hbFace = nullptr;
        hb_font_t* coverage = nullptr;  // unscaled, for glyph presence
        FT_FaceRec_* ftFace = nullptr;
        std::unordered_map<int, hb_font_t*> sizes;
    };

    // Opens the family's regular or bold face, or returns -1 when fontconfig has no such family.
    int FindFamily(const std::string& family, bool bold);
    int Open(const std::string& family, const std::string& path, int index);
    int FindByCoverage(char32_t codepoint, bool bold);

    FT_LibraryRec_* freetype_ = nullptr;
    std::vector<std::unique_ptr<Font>> fonts_;
    std::unordered_map<std::string, int> byFamily_;  // "family|weight" -> font or -1
    std::unordered_map<std::string, int> byFile_;    // "path#index" -> font
    std::vector<std::vector<int>> chains_;
    std::vector<bool> chainBuilt_;
    std::unordered_map<std::uint64_t, int> coverageFallback_;  // (codepoint, bold) -> font or -1
    std::unordered_set<std::string> missing_;                  // families already warned about
};

}  // namespace engine
