/*
 * Checks colour conversions to and from HSV, 8-bit channels and HTML strings, then plain
 * arithmetic. Float colours may go outside 0 to 1, and the limits apply when a colour becomes
 * bytes or text, or when a clamping variant is called. Several tests convert a value and convert
 * it back, so a change to one direction has to be matched in the other.
 */
#include "engine/math/Color.hpp"

#include <gtest/gtest.h>

#include "tests/support/VectorAssertions.hpp"

namespace engine {
namespace {

using test::Near;

TEST(Color, HSVRoundTrips) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For (0.2, 0.4, 0.6) blue is largest and the spread is 0.4,
    // so hue is (4 + (0.2 - 0.4) / 0.4) / 6 = 7/12 and saturation is 0.4 / 0.6 = 2/3. For (1, 0,
    // 0.5) the hue comes out at -1/12 and wraps to 11/12. Greys have no hue and report 0, and
    // black also reports saturation 0, where the division would be by zero.
    const Case cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta, 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(1.0f, 0.0f, 0.5f), 11.0f / 12.0f, 1.0f, 1.0f},
        {Color(0.2f, 0.4f, 0.6f), 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
        {Color(0.5f, 0.25f, 0.0f), 1.0f / 12.0f, 1.0f, 0.5f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
        {Color::white, 0.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        // Starting at -1, outside the valid range, exposes an output that was not written.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(s, c.s, 1e-6f) << ::testing::PrintToString(c.rgb);
        EXPECT_NEAR(v, c.v, 1e-6f) << ::testing::PrintToString(c.rgb);
        EXPECT_TRUE(Near(Color::HSVToRGB(h, s, v), c.rgb)) << "h=" << h << " s=" << s << " v=" << v;
    }
}

TEST(Color, HSVToRGBWrapsHueAndClampsOnlyWithoutHdr) {
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red));
    // Whole turns are dropped: 4/3 becomes 1/3, which is green, and -1/3 becomes 2/3, which is
    // blue.
    EXPECT_TRUE(Near(Color::HSVToRGB(4.0f / 3.0f, 1.0f, 1.0f), Color::green));
    EXPECT_TRUE(Near(Color::HSVToRGB(-1.0f / 3.0f, 1.0f, 1.0f), Color::blue));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 1.0f, 2.0f, true), Color(2.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 1.0f, 2.0f, false), Color::red));
    EXPECT_EQ(Color::HSVToRGB(0.3f, 0.0f, 0.25f).a, 1.0f);
}

TEST(Color, Color32ConversionClampsAndRoundsHalfToEven) {
    // 0.5 * 255 is 127.5, which rounds to 128.
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f).ToColor32(), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(2.0f, -1.0f, 0.2f, 0.0f).ToColor32(), Color32(255, 0, 51, 0));
    EXPECT_EQ(Color(Color32(255, 51, 0, 128)), Color(1.0f, 0.2f, 0.0f, 128.0f / 255.0f));
    for (int byte : {0, 1, 127, 128, 200, 254, 255}) {
        const Color32 c(static_cast<std::uint8_t>(byte), 0, 0, 255);
        EXPECT_EQ(Color(c).ToColor32(), c) << byte;
    }
    // Blending bytes cuts off the fraction, so 127.5 becomes 127 here, unlike the conversion
    // above.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 3.0f), Color32(255, 100, 10, 255));
    // Only the factor is unclamped. Each channel still stops at 255, so 300 gives 255 and does not
    // wrap round to 44.
    EXPECT_EQ(Color32::LerpUnclamped({0, 0, 0, 0}, {255, 100, 10, 255}, 3.0f), Color32(255, 255, 30, 255));
}

TEST(Color, ParsesHtmlColourStrings) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms repeat each digit, so F80 means FF8800 and a final 8 means alpha 136. Without
    // alpha digits the colour is opaque. Hex digits and names are accepted in either case.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}}, {"#ff800080", {255, 128, 0, 128}}, {"#930000", {147, 0, 0, 255}},
        {"#08FA2B", {8, 250, 43, 255}},  {"#F80", {255, 136, 0, 255}},      {"#F808", {255, 136, 0, 136}},
        {"#000000", {0, 0, 0, 255}},     {"red", {255, 0, 0, 255}},         {"Orange", {255, 165, 0, 255}},
        {"grey", {128, 128, 128, 255}},
    };
    for (const Case& c : cases) {
        Color color;
        ASSERT_TRUE(Color::TryParseHtmlString(c.text, color)) << c.text;
        EXPECT_EQ(color.ToColor32(), c.expected) << c.text;
    }
}

TEST(Color, RejectsMalformedHtmlColourStringsAndLeavesTheOutputAlone) {
    // "#-12345" has six characters after the hash, so a length check alone lets it through; the
    // sign has to be refused as a digit. Spaces at either end are not trimmed.
    const char* bad[] = {"",         "#",        "FF8000",    "#GG0000", "#12345",     "#1234567",
                         "#FF8000 ", " #FF8000", "#FF80000G", "redd",    "#123456789", "#-12345"};
    for (const char* text : bad) {
        // Cyan is a known starting value, so a failed parse that writes part of a colour shows up.
        Color color = Color::cyan;
        EXPECT_FALSE(Color::TryParseHtmlString(text, color)) << '"' << text << '"';
        EXPECT_EQ(color, Color::cyan) << '"' << text << '"';
        EXPECT_FALSE(Color::ParseHtmlString(text).has_value()) << '"' << text << '"';
    }
}

TEST(Color, WritesHtmlStringsThatParseBack) {
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF8000");
    // Alpha 0.25 * 255 is 63.75, which rounds to 64, or 40 in hex.
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.25f)), "FF800040");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(2.0f, -1.0f, 0.0f, 1.0f)), "FF0000FF");
    const Color32 samples[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {8, 250, 43, 255}, {147, 0, 0, 17}};
    for (const Color32& c : samples) {
        Color parsed;
        // The writer leaves out the hash and the parser insists on it, so it is added here.
        ASSERT_TRUE(Color::TryParseHtmlString("#" + Color::ToHtmlStringRGBA(Color(c)), parsed));
        EXPECT_EQ(parsed.ToColor32(), c);
    }
}

TEST(Color, ArithmeticLerpAndGrayscale) {
    EXPECT_EQ(Color(0.5f, 1.0f, 0.25f, 1.0f) * Color(0.5f, 0.5f, 4.0f, 0.5f), Color(0.25f, 0.5f, 1.0f, 0.5f));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Adding does not clamp, and alpha is added like the other channels: 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::blue, Color(1.0f, 0.0f, 1.0f, 2.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), Color(2.0f, 2.0f, 2.0f, 2.0f));
    EXPECT_NEAR(Color::white.grayscale(), 1.0f, 1e-6f);
    // Red alone gives its own weight, 0.299; white gives 1, so the three weights add up to 1.
    EXPECT_NEAR(Color::red.grayscale(), 0.299f, 1e-6f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color::grey, Color::gray);
}

}  // namespace
}  // namespace engine
