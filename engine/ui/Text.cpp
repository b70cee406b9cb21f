/*
 * Lays out a string through the text engine, caches the result and turns it into textured
 * rectangles for the canvas. Layout is done in screen pixels, that is local units times the canvas
 * scale, and drawing and hit testing convert with layoutScale_. LayoutFor is the single gate to
 * the cache: it compares the inputs of the last layout with the current ones, so setters need not
 * invalidate it. They call Changed where the preferred size may differ, to have the surrounding
 * layout redone. The language is shared by all labels, and its serial number tells each cache that
 * it has changed.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/StaticResets.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiMesh.hpp"

namespace engine {
namespace {

TextLanguage g_language = TextLanguage::English;
std::uint64_t g_languageSerial = 1;

// Enabled labels, so a language change can tell the layouts their sizes changed.
std::vector<Text*>& Enabled() {
    // A local static is built on first use, so the list exists whichever static initializer asks
    // for it first.
    static std::vector<Text*> labels;
    return labels;
}

HorizontalAlignment HorizontalOf(TextAnchor anchor) {
    // The fraction is 0 at the left, 1 at the right; anything between counts as centred.
    const float f = AnchorFraction(anchor, RectAxis::Horizontal);
    return f == 0.0f ? HorizontalAlignment::Left
                     : (f == 1.0f ? HorizontalAlignment::Right : HorizontalAlignment::Center);
}

VerticalAlignment VerticalOf(TextAnchor anchor) {
    // Here 0 stands for the top, not the bottom.
    const float f = AnchorFraction(anchor, RectAxis::Vertical);
    return f == 0.0f ? VerticalAlignment::Top
                     : (f == 1.0f ? VerticalAlignment::Bottom : VerticalAlignment::Middle);
}

// A shift of less than a pixel that puts the layout's corner on a whole screen pixel, in local
// units; none when the widget is turned (then there is no pixel grid to meet).
Vector2 PixelSnap(const Matrix4x4& m, Vector2 corner) {
    const float sx = m.m[0];
    const float sy = m.m[5];
    // The cross terms are non-zero for a turned or skewed widget, and a scale near zero would blow
    // up the divisions below.
    if (m.m[1] != 0.0f || m.m[4] != 0.0f || std::fabs(sx) < 1e-6f || std::fabs(sy) < 1e-6f)
        return Vector2::zero;
    const Vector3 p = m.MultiplyPoint3x4(Vector3(corner.x, corner.y, 0.0f));
    // The shift is found in pixels and divided back into local units: a corner at pixel 10.3 under
    // a scale of 2 moves by -0.3 / 2 = -0.15.
    return Vector2((std::nearbyint(p.x) - p.x) / sx, (std::nearbyint(p.y) - p.y) / sy);
}

}  // namespace

Text::Text() = default;

TextLanguage Text::language() {
    return g_language;
}

void Text::SetLanguage(TextLanguage language) {
    if (language == g_language)
        return;
    g_language = language;
    // Disabled labels are not in the list below; the new serial makes them lay out again when next
    // asked.
    ++g_languageSerial;
    // SetLayoutDirty must not enable or disable labels during this loop, as that would alter the
    // vector being walked.
    for (Text* label : Enabled())
        label->SetLayoutDirty();
}

void Text::OnEnable() {
    Enabled().push_back(this);
    Graphic::OnEnable();
}

void Text::OnDisable() {
    // The list holds plain pointers, so a label has to leave it before it is destroyed.
    std::erase(Enabled(), this);
    Graphic::OnDisable();
}

void Text::Changed() {
    SetLayoutDirty();
}

void Text::SetText(std::string value) {
    if (value == text_)
        return;
    text_ = std::move(value);
    Changed();
}

void Text::SetFontSize(int value) {
    if (value == fontSize_)
        return;
    fontSize_ = value;
    Changed();
}

void Text::SetAlignment(TextAnchor value) {
    // Changed is not called: the next LayoutFor picks the alignment up through StyleAt.
    // SetOverflow works the same way.
    alignment_ = value;
}

void Text::SetWrap(bool value) {
    if (value == wrap_)
        return;
    wrap_ = value;
    Changed();
}

void Text::SetOverflow(TextOverflow value) {
    overflow_ = value;
}

void Text::SetSupportRichText(bool value) {
    if (value == richText_)
        return;
    richText_ = value;
    Changed();
}

void Text::SetLineSpacing(float value) {
    if (value == lineSpacing_)
        return;
    lineSpacing_ = value;
    Changed();
}

void Text::SetBold(bool value) {
    if (value == bold_)
        return;
    bold_ = value;
    Changed();
}

TextStyle Text::StyleAt(float scale) const {
    TextStyle style;
    // Font size in pixels: size 14 at scale 2 is laid out at 28, so glyphs are made for the size
    // they appear at.
    style.fontSize = static_cast<float>(fontSize_) * scale;
    style.language = g_language;
    // The alpha fades at drawing time, so a fading label is not laid out again every frame.
    style.color = Color(color_.r, color_.g, color_.b, 1.0f);
    style.horizontal = HorizontalOf(alignment_);
    style.vertical = VerticalOf(alignment_);
    style.wrap = wrap_;
    style.overflow = overflow_;
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;
    style.bold = bold_;
    return style;
}

float Text::CurrentScale() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor() : 1.0f;
}

const TextLayout& Text::LayoutFor(Vector2 rectSize, float scale) {
    // This also keeps layoutScale_ above zero for the callers that divide by it.
    if (scale <= 0.0f)
        scale = 1.0f;
    const Vector2 pixels = rectSize * scale;
    const TextStyle style = StyleAt(scale);
    TextEngine& engine = TextEngine::Default();
    // The engine is asked last, and only when the inputs match. The returned reference is to the
    // one cached layout, so a later call with another size or scale overwrites what it shows.
    if (layoutValid_ && layoutRect_ == pixels && layoutScale_ == scale &&
        layoutLanguageSerial_ == g_languageSerial && layoutStyle_ == style && layoutText_ == text_ &&
        !engine.IsStale(layout_))
        return layout_;
    layout_ = engine.Layout(text_, style, pixels);
    layoutValid_ = true;
    layoutText_ = text_;
    layoutStyle_ = style;
    layoutRect_ = pixels;
    layoutScale_ = scale;
    layoutLanguageSerial_ = g_languageSerial;
    ++layoutVersion_;
    return layout_;
}

const TextLayout& Text::layout() {
    const RectTransform* rt = rectTransform();
    return LayoutFor(rt ? rt->rect().size() : Vector2::zero, CurrentScale());
}

int Text::CharacterIndexAt(Vector2 local) {
    const RectTransform* rt = rectTransform();
    const Rect rect = rt ? rt->rect() : Rect();
    // Must come before layoutScale_ is read, since it may set it. With the rectangle starting at
    // -50 and a scale of 2, a local -20 becomes pixel 60.
    const TextLayout& l = layout();
    return l.CharacterIndexAt((local - rect.min()) * layoutScale_);
}

float Text::preferredWidth() const {
    // Measuring may refill the cached layout, which a const method could not do otherwise.
    Text& self = const_cast<Text&>(*this);
    return self.layout().preferredSize.x / layoutScale_;
}

float Text::preferredHeight() const {
    Text& self = const_cast<Text&>(*this);
    return self.layout().preferredSize.y / layoutScale_;
}

void Text::PopulateMesh(UiMesh& mesh, const UiDrawContext& context) {
    const TextLayout& l = LayoutFor(context.rect.size(), context.scaleFactor);
    // Taken from layoutScale_, not from the context, because LayoutFor may have replaced a scale
    // of zero or less with 1.
    const float toUnits = 1.0f / layoutScale_;
    const Vector2 origin = context.rect.min() + PixelSnap(context.localToScreen, context.rect.min());
    // Converts layout pixels to local units: at scale 2 and origin -50, pixel 30 lands at -35.
    auto place = [&](const Rect& pixels) {
        return Rect(origin.x + pixels.x * toUnits, origin.y + pixels.y * toUnits, pixels.width * toUnits,
                    pixels.height * toUnits);
    };

    if (decoration_ && decoration_->selectionEnd > decoration_->selectionStart) {
        // One band per line, behind the glyphs.
        std::map<int, Rect> bands;
        for (int i = decoration_->selectionStart; i < decoration_->selectionEnd; ++i) {
            const TextCaret a = l.CaretAt(i);
            const TextCaret b = l.CaretAt(i + 1);
            // A character whose two edges lie on different lines is a line break and has no width
            // to mark.
            if (a.line != b.line)
                continue;
            // The smaller edge is sought because the following caret may lie to the left.
            const Rect part =
                Rect::MinMaxRect(std::min(a.x, b.x), a.bottom, std::max(a.x, b.x), a.bottom + a.height);
            // Parts on one line merge into one rectangle: 10..18 and 18..25 give 10..25. Separate
            // ones would show darker seams where translucent parts overlap.
            auto [it, added] = bands.try_emplace(a.line, part);
            if (!added)
                it->second = Rect::MinMaxRect(std::min(it->second.xMin(), part.xMin()), part.yMin(),
                                              std::max(it->second.xMax(), part.xMax()), part.yMax());
        }
        mesh.SetTexture(Texture2D::white());
        Color band = decoration_->selectionColor;
        band.a *= color_.a * rendererAlpha();
        for (const auto& [line, pixels] : bands) {
            (void)line;
            mesh.AddRect(place(pixels), Rect(0.0f, 0.0f, 1.0f, 1.0f), band);
        }
    }

    const Color tint = rendererTint();
    // The label's own alpha enters here and not through the style, which was given 1, so it counts
    // once: 0.5 with a tint alpha of 0.5 draws an opaque glyph at 0.25.
    const float alpha = color_.a * rendererAlpha() * tint.a;
    for (const TextGlyphQuad& glyph : l.glyphs) {
        // A glyph whose page is not in the list is skipped, as indexing it would read past the
        // end.
        if (glyph.page >= l.pages.size())
            continue;
        mesh.SetTexture(l.pages[glyph.page]);
        const Color c(glyph.color.r * tint.r, glyph.color.g * tint.g, glyph.color.b * tint.b,
                      glyph.color.a * alpha);
        mesh.AddRect(place(glyph.rect), glyph.uv, c);
    }

    if (decoration_ && decoration_->caretVisible) {
        const TextCaret caret = l.CaretAt(decoration_->caret);
        // A caret without a height, as an empty text may give, takes the font size in pixels,
        // which place() then turns back into units.
        const float height =
            caret.height > 0.0f ? caret.height : static_cast<float>(fontSize_) * layoutScale_;
        Rect bar = place(Rect(caret.x, caret.bottom, 0.0f, height));
        // The width is applied after place(), so it is in local units at any scale. A caret 2 wide
        // at x 30 covers 29 to 31.
        bar.x -= decoration_->caretWidth / 2.0f;
        bar.width = decoration_->caretWidth;
        Color c = decoration_->caretColor;
        c.a *= color_.a * rendererAlpha();
        mesh.SetTexture(Texture2D::white());
        mesh.AddRect(bar, Rect(0.0f, 0.0f, 1.0f, 1.0f), c);
    }
}

}  // namespace engine

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Engine, "engine::Text",
                                   [] { engine::Text::SetLanguage(engine::TextLanguage::English); });

}  // namespace
