#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/text/TextLayout.hpp"
#include "engine/text/TextStyle.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UiTypes.hpp"

namespace engine {

template <>
struct EnumNames<TextOverflow> {
    static constexpr bool defined = true;
    static constexpr std::pair<TextOverflow, const char*> values[] = {{TextOverflow::Overflow, "Overflow"},
                                                                      {TextOverflow::Truncate, "Truncate"},
                                                                      {TextOverflow::Ellipsis, "Ellipsis"}};
};

// A label on a screen widget, laid out by the text stack in its rectangle. Sizes are canvas
// units; the layout is made at the canvas's scale, so glyphs are rasterised at the pixel size
// they appear and stay sharp at any window size. The game's "<color=…>…</color>" mark-up is
// honoured unless supportRichText is off; a marked span keeps its own colour, the rest takes the
// widget's colour, and the widget's alpha fades all of it.
//
// The layout is kept until the text, the style, the rectangle's size, the canvas scale or the
// language changes, so an unchanged label costs only its glyph quads per frame.
class Text final : public Graphic, public ILayoutElement {
public:
    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    // The em size in canvas units.
    int fontSize() const { return fontSize_; }
    void SetFontSize(int value);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor value);
    // Wrap lines at the rectangle's width.
    bool wrap() const { return wrap_; }
    void SetWrap(bool value);
    // What happens to text that does not fit (Truncate: lines past the bottom are dropped and an
    // unwrapped line is cut at the width).
    TextOverflow overflow() const { return overflow_; }
    void SetOverflow(TextOverflow value);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool value);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value);
    bool bold() const { return bold_; }
    void SetBold(bool value);

    // The language every label is laid out for (fonts, shaping, direction); the game sets it
    // when the player picks one. Changing it lays every label out again.
    static TextLanguage language();
    static void SetLanguage(TextLanguage language);

    // The current layout (in pixels of the canvas's scale, from the rectangle's bottom-left),
    // made now if out of date. The text as shown, its lines and carets are here.
    const TextLayout& layout();
    // Screen pixels per canvas unit the layout was made at.
    float layoutScale() const { return layoutScale_; }
    // Counts the layouts made; unchanged while the cached one serves.
    std::uint64_t layoutVersion() const { return layoutVersion_; }
    bool isTruncated() { return layout().truncated; }

    // The caret index nearest to a point in local units (an input field's clicks).
    int CharacterIndexAt(Vector2 local);

    // What an input field draws over its text: the caret and the selected characters.
    struct EditDecoration {
        int caret = 0;
        bool caretVisible = true;
        float caretWidth = 1.0f;  // canvas units
        Color caretColor{0.2f, 0.2f, 0.2f, 1.0f};
        int selectionStart = 0;  // characters [start, end) are highlighted
        int selectionEnd = 0;
        Color selectionColor{0.66f, 0.81f, 1.0f, 0.75f};
    };
    void SetEditDecoration(std::optional<EditDecoration> decoration) { decoration_ = std::move(decoration); }
    const std::optional<EditDecoration>& editDecoration() const { return decoration_; }

    void PopulateMesh(UiMesh& mesh, const UiDrawContext& context) override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return 0; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareGraphicFields<Text>(fields);
        fields.Add("text", &Text::text_)
            .Add("fontSize", &Text::fontSize_)
            .Add("alignment", &Text::alignment_)
            .Add("wrap", &Text::wrap_)
            .Add("overflow", &Text::overflow_)
            .Add("supportRichText", &Text::richText_)
            .Add("lineSpacing", &Text::lineSpacing_)
            .Add("bold", &Text::bold_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    TextStyle StyleAt(float scale) const;
    const TextLayout& LayoutFor(Vector2 rectSize, float scale);
    float CurrentScale() const;
    void Changed();

    std::string text_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    TextOverflow overflow_ = TextOverflow::Overflow;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    bool bold_ = false;
    std::optional<EditDecoration> decoration_;

    // The cached layout and what it was made from.
    TextLayout layout_;
    bool layoutValid_ = false;
    std::string layoutText_;
    TextStyle layoutStyle_;
    Vector2 layoutRect_;
    float layoutScale_ = 1.0f;
    std::uint64_t layoutLanguageSerial_ = 0;
    std::uint64_t layoutVersion_ = 0;
};

}  // namespace engine
