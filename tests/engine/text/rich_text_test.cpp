/*
 * Parses markup into the characters to show and one colour for each of them. The tests compare
 * both parts: a valid colour tag disappears and tints its characters, while one that does not
 * parse stays visible in the base colour.
 */
#include "engine/text/RichText.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

// A grey that no tag here asks for, so an untinted character can be told from a tinted one.
const Color kBase{0.5f, 0.5f, 0.5f, 1.0f};

std::string Shown(const StyledText& styled) {
    return Utf8::Encode(styled.characters);
}

TEST(RichTextTest, ColourTagsColourTheirCharactersAndVanish) {
    struct Case {
        const char* markup;
        const char* shown;
        // Counts in the shown text, not in the markup: in the first case b is character 1.
        int index;  // a character inside the tag
        Color color;
    };
    const Case cases[] = {
        {"a<color=red>b</color>c", "abc", 1, Color::red},
        {"<color=orange>x</color>", "x", 0, *Color::ParseHtmlString("orange")},
        {"<color=#00FF00>x</color>", "x", 0, Color::green},
        {"<color=#0000FF80>x</color>", "x", 0, Color(0.0f, 0.0f, 1.0f, 128.0f / 255.0f)},
        {"<color=\"#FFFFFF\">x</color>", "x", 0, Color::white},
        {"<COLOR=red>x</COLOR>", "x", 0, Color::red},
        {"<color=red>unclosed", "unclosed", 3, Color::red},
    };
    for (const Case& c : cases) {
        const StyledText styled = RichText::Parse(Utf8::Decode(c.markup), kBase, true);
        EXPECT_EQ(Shown(styled), c.shown) << c.markup;
        // Stops before colors is indexed if the two lists do not match.
        ASSERT_EQ(styled.colors.size(), styled.characters.size());
        EXPECT_TRUE(Color::Approximately(styled.colors[static_cast<std::size_t>(c.index)], c.color, 1e-3f))
            << c.markup;
    }
}

TEST(RichTextTest, NestedTagsRestoreTheOuterColour) {
    // The first closing tag ends only the blue, so c is red again, and d after the second one is
    // back to the base.
    const StyledText styled = RichText::Parse(U"<color=red>a<color=blue>b</color>c</color>d", kBase, true);
    EXPECT_EQ(Shown(styled), "abcd");
    EXPECT_EQ(styled.colors[0], Color::red);
    EXPECT_EQ(styled.colors[1], Color::blue);
    EXPECT_EQ(styled.colors[2], Color::red);
    EXPECT_EQ(styled.colors[3], kBase);
}

// The cases are an unknown colour name, a closing tag with nothing open, a tag without its
// bracket, another kind of tag and a hex value of the wrong length. In the first, the closing tag
// stays too, because its opening tag opened nothing.
TEST(RichTextTest, TagsThatDoNotParseStayAsText) {
    for (const char* markup :
         {"<color=nocolour>x</color>", "a</color>b", "<color=red x", "<b>x</b>", "<color=#12>x"}) {
        const StyledText styled = RichText::Parse(Utf8::Decode(markup), kBase, true);
        EXPECT_EQ(Shown(styled), markup);
        for (const Color& color : styled.colors)
            EXPECT_EQ(color, kBase) << markup;
    }
}

TEST(RichTextTest, WithRichTextOffTagsAreOrdinaryText) {
    const StyledText styled = RichText::Parse(U"<color=red>a</color>", kBase, false);
    EXPECT_EQ(Shown(styled), "<color=red>a</color>");
    for (const Color& color : styled.colors)
        EXPECT_EQ(color, kBase);
}

}  // namespace
}  // namespace engine
