/*
 * Turns a language, weight and character into a font index, asking fontconfig for files and
 * opening them with FreeType and HarfBuzz. FontFor walks the chain that Chain builds on first use;
 * FindFamily resolves a family name, Open loads the file, and FindByCoverage serves characters the
 * chain lacks. Lookups by family and by coverage are remembered, failures included as -1, so a
 * repeated question never reaches fontconfig again. fonts_ only grows, which keeps an index valid.
 * These caches are filled without a lock, so calls must not overlap across threads.
 */
#include "engine/text/FontLibrary.hpp"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>
#include <strings.h>

#include <array>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

constexpr const char* kLatin = "Noto Sans";
constexpr const char* kSimplified = "Noto Sans CJK SC";
constexpr const char* kTraditional = "Noto Sans CJK TC";
constexpr const char* kJapanese = "Noto Sans CJK JP";
constexpr const char* kKorean = "Noto Sans CJK KR";
constexpr const char* kThai = "Noto Sans Thai";
constexpr const char* kArabic = "Noto Sans Arabic";
constexpr const char* kSymbols = "Noto Sans Symbols";
constexpr const char* kSymbols2 = "Noto Sans Symbols2";

// The families a language tries, its own script first. The CJK family of a non-CJK language is
// the simplified one: the game's most common second script.
std::vector<const char*> FamiliesOf(TextLanguage language) {
    // Languages without a case of their own below start with the Latin family.
    const char* first = kLatin;
    switch (language) {
        case TextLanguage::Chinese:
            first = kSimplified;
            break;
        case TextLanguage::ChineseTraditional:
            first = kTraditional;
            break;
        case TextLanguage::Japanese:
            first = kJapanese;
            break;
        case TextLanguage::Korean:
            first = kKorean;
            break;
        case TextLanguage::Thai:
            first = kThai;
            break;
        case TextLanguage::Arabic:
            first = kArabic;
            break;
        default:
            break;
    }
    std::vector<const char*> families = {first};
    // Symbols come last, so a text family wins whenever both have the character. Japanese, for
    // example, gives Japanese, Latin, Thai, Arabic, Symbols2, Symbols: the simplified family is
    // skipped because a CJK family already leads.
    for (const char* family : {kLatin, kSimplified, kThai, kArabic, kSymbols2, kSymbols}) {
        const bool isCjk = family == kSimplified;
        const bool firstIsCjk =
            first == kSimplified || first == kTraditional || first == kJapanese || first == kKorean;
        // These comparisons are between pointers, not text. They work because both sides come from
        // the same constants above; a family name built elsewhere would not compare equal.
        if (family != first && !(isCjk && firstIsCjk))
            families.push_back(family);
    }
    return families;
}

// A font can carry several family names, so the loop asks for n = 0, 1, 2 and so on until
// fontconfig has no more. Case is ignored.
bool HasFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int n = 0; FcPatternGetString(match, FC_FAMILY, n, &name) == FcResultMatch; ++n) {
        if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0)
            return true;
    }
    return false;
}

// The match's file and face index, when it is a scalable outline font (not a colour one).
bool UsableFile(FcPattern* match, std::string& path, int& index) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
        return false;
    // Scalable and colour are judged only when the pattern states them; a font that says nothing
    // counts as a scalable one without colour.
    FcBool scalable = FcTrue;
    if (FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
        return false;
    FcBool color = FcFalse;
    if (FcPatternGetBool(match, FC_COLOR, 0, &color) == FcResultMatch && color)
        return false;
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    // The string belongs to the match, so it is copied here, before the caller destroys the
    // pattern.
    path = reinterpret_cast<const char*>(file);
    return true;
}

// Takes ownership of the pattern and destroys it; the caller must destroy the returned match,
// which can be null. Both substitutions have to run before FcFontMatch, since they fill in the
// configured aliases and the defaults the matching relies on.
FcPattern* MatchPattern(FcPattern* pattern) {
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    return match;
}

}  // namespace

// There are two slots per language, regular then bold. If FreeType fails to start, the object
// still works: Open then returns -1, the chains stay empty and FontFor answers -1.
FontLibrary::FontLibrary()
    : chains_(static_cast<std::size_t>(kTextLanguageCount) * 2),
      chainBuilt_(static_cast<std::size_t>(kTextLanguageCount) * 2, false) {
    if (!FcInit())
        Log::Error("text: fontconfig did not start; no text will show (is libfontconfig installed?)");
    if (FT_Init_FreeType(&freetype_) != 0) {
        freetype_ = nullptr;
        Log::Error("text: FreeType did not start; no text will show");
    }
}

// The order matters: each FreeType face is closed before the library, because FT_Done_FreeType
// would free faces still open and a later FT_Done_Face would touch freed memory.
FontLibrary::~FontLibrary() {
    for (const std::unique_ptr<Font>& font : fonts_) {
        for (auto& [size, hbFont] : font->sizes)
            hb_font_destroy(hbFont);
        hb_font_destroy(font->coverage);
        hb_face_destroy(font->hbFace);
        if (font->ftFace)
            FT_Done_Face(font->ftFace);
    }
    if (freetype_)
        FT_Done_FreeType(freetype_);
}

const std::vector<int>& FontLibrary::Chain(TextLanguage language, bool bold) {
    auto slot = static_cast<std::size_t>(language);
    // A value outside the enum, negative ones included since the cast makes them huge, shares
    // English's slot instead of indexing past the vectors.
    if (slot >= static_cast<std::size_t>(kTextLanguageCount))
        slot = static_cast<std::size_t>(TextLanguage::English);
    // Language value 3, for example, uses slot 6 for regular and 7 for bold.
    slot = slot * 2 + (bold ? 1 : 0);
    if (!chainBuilt_[slot]) {
        // Marked before the search, so a chain that comes out empty is not searched for again.
        chainBuilt_[slot] = true;
        std::vector<int>& chain = chains_[slot];
        for (const char* family : FamiliesOf(language)) {
            int font = FindFamily(family, bold);
            // A family without a usable bold face is represented by its regular one, which keeps
            // its script covered in bold text.
            if (font < 0 && bold)
                font = FindFamily(family, false);
            // missing_ is shared by all chains, so a family that several languages try is reported
            // once.
            if (font >= 0)
                chain.push_back(font);
            else if (missing_.insert(family).second)
                Log::Warning(std::string("text: font family \"") + family +
                             "\" not found; install fonts-noto-core and fonts-noto-cjk");
        }
    }
    return chains_[slot];
}

// The chain decides before fontconfig does, so a character keeps to the language's own family
// where that has it. A caller must check for -1 before passing the result on: the methods taking a
// font index use it unchecked.
int FontLibrary::FontFor(TextLanguage language, bool bold, char32_t codepoint) {
    const std::vector<int>& chain = Chain(language, bold);
    for (int font : chain) {
        if (HasGlyph(font, codepoint))
            return font;
    }
    const int found = FindByCoverage(codepoint, bold);
    if (found >= 0)
        return found;
    return chain.empty() ? -1 : chain.front();
}

bool FontLibrary::HasGlyph(int font, char32_t codepoint) {
    // Only the character map is asked, without shaping, so the unscaled font is enough and no
    // pixel size is needed.
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(fonts_[static_cast<std::size_t>(font)]->coverage, codepoint, &glyph) !=
           0;
}

// The returned font stays owned by the library and lives as long as it does; callers must not
// destroy it. One is kept per pixel size.
hb_font_t* FontLibrary::Shaper(int font, int pixelSize) {
    Font& f = *fonts_[static_cast<std::size_t>(font)];
    auto [it, added] = f.sizes.try_emplace(pixelSize, nullptr);
    if (added) {
        it->second = hb_font_create(f.hbFace);
        // At 24 pixels the scale is 1536, so HarfBuzz reports an advance of half an em as 768,
        // which is 12 pixels.
        hb_font_set_scale(it->second, pixelSize * 64, pixelSize * 64);
    }
    return it->second;
}

FontMetrics FontLibrary::Metrics(int font, int pixelSize) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(Shaper(font, pixelSize), &extents);
    FontMetrics metrics;
    metrics.ascent = static_cast<float>(extents.ascender) / 64.0f;
    // HarfBuzz gives the descender as a negative number below the baseline. A value of -320
    // becomes 5 pixels here, so that lineHeight can simply add the parts.
    metrics.descent = static_cast<float>(-extents.descender) / 64.0f;
    metrics.lineGap = static_cast<float>(extents.line_gap) / 64.0f;
    return metrics;
}

FT_FaceRec_* FontLibrary::Face(int font) {
    return fonts_[static_cast<std::size_t>(font)]->ftFace;
}

int FontLibrary::FindFamily(const std::string& family, bool bold) {
    // The weight is part of the key because both faces of a family share its name: "Noto
    // Sans|bold" and "Noto Sans|regular" are separate entries.
    const std::string key = family + (bold ? "|bold" : "|regular");
    if (auto it = byFamily_.find(key); it != byFamily_.end())
        return it->second;
    int font = -1;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // The weight only steers the match and is not checked on the result, unlike the family name.
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (FcPattern* match = MatchPattern(pattern)) {
        std::string path;
        int index = 0;
        // fontconfig always answers with something; only the family asked for will do.
        if (HasFamily(match, family) && UsableFile(match, path, index))
            font = Open(family, path, index);
        FcPatternDestroy(match);
    }
    byFamily_.emplace(key, font);
    return font;
}

int FontLibrary::Open(const std::string& family, const std::string& path, int index) {
    // Keyed by file and face index, not by family, so two lookups that end at the same face share
    // one font, which keeps the family name it was first opened under. Faces of one collection
    // file differ by index and get a font each.
    const std::string key = path + "#" + std::to_string(index);
    if (auto it = byFile_.find(key); it != byFile_.end())
        return it->second;
    if (!freetype_)
        return -1;
    FT_Face face = nullptr;
    if (FT_New_Face(freetype_, path.c_str(), index, &face) != 0) {
        Log::Warning("text: FreeType cannot open " + path);
        return -1;
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    auto font = std::make_unique<Font>();
    font->family = family;
    font->path = path;
    font->index = index;
    // The low 16 bits are the face's number within a collection file.
    font->hbFace = hb_face_create(blob, static_cast<unsigned>(index) & 0xFFFFu);
    // The face holds its own reference to the blob, so this only gives up ours.
    hb_blob_destroy(blob);
    font->coverage = hb_font_create(font->hbFace);
    font->ftFace = face;
    // HarfBuzz reports an unreadable file as an empty face rather than a null one, so a glyph
    // count of zero is the failure test. The raw handles must be released by hand here, because
    // the destructor only visits fonts in fonts_.
    if (hb_face_get_glyph_count(font->hbFace) == 0) {
        Log::Warning("text: HarfBuzz cannot read " + path);
        hb_font_destroy(font->coverage);
        hb_face_destroy(font->hbFace);
        FT_Done_Face(face);
        return -1;
    }
    // The index is the position the font is about to take. Entries are never removed or reordered,
    // so it can be handed out for good.
    const int id = static_cast<int>(fonts_.size());
    fonts_.push_back(std::move(font));
    byFile_.emplace(key, id);
    return id;
}

int FontLibrary::FindByCoverage(char32_t codepoint, bool bold) {
    // The lowest bit holds the weight and the character sits above it: U+0E01 in bold gives
    // 0x1C03.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 1) | (bold ? 1u : 0u);
    if (auto it = coverageFallback_.find(key); it != coverageFallback_.end())
        return it->second;
    int font = -1;
    FcPattern* pattern = FcPatternCreate();
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, codepoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, charset);
    // The pattern keeps its own reference to the set, so ours can go at once.
    FcCharSetDestroy(charset);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    if (FcPattern* match = MatchPattern(pattern)) {
        std::string path;
        int index = 0;
        FcChar8* name = nullptr;
        std::string family = "?";
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            family = reinterpret_cast<const char*>(name);
        if (UsableFile(match, path, index)) {
            const int candidate = Open(family, path, index);
            // fontconfig returns its nearest match even when that lacks the character, so the
            // opened font is asked itself. A rejected candidate stays in fonts_ and is reused if
            // another lookup reaches the same file.
            if (candidate >= 0 && HasGlyph(candidate, codepoint))
                font = candidate;
        }
        FcPatternDestroy(match);
    }
    // Storing -1 too spares a full fontconfig search each time an unsupported character appears.
    coverageFallback_.emplace(key, font);
    return font;
}

}  // namespace engine
