/*
 * Pins down how UTF-8 text is decoded to code points, encoded back and indexed by character,
 * including malformed and out-of-range input. The tests call the static functions directly and
 * share no state.
 */
#include "engine/text/Utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8Test, DecodesEveryLengthAndEncodesBack) {
    const std::string text =
        "a\xC3\xA9\xE5\xBC\x80\xF0\x9F\x98\x80";  // a, e acute, a CJK character, an emoji
    const std::u32string decoded = Utf8::Decode(text);
    // In the two-byte form, C3 A9 carries the bits 0x03 and 0x29, giving 0x03 * 64 + 0x29 = 0xE9.
    EXPECT_EQ(decoded, (std::u32string{U'a', 0xE9, 0x5F00, 0x1F600}));
    EXPECT_EQ(Utf8::Encode(decoded), text);
    EXPECT_EQ(Utf8::CharacterCount(text), 4);
}

TEST(Utf8Test, MalformedBytesBecomeOneReplacementEach) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    // Each byte of a rejected sequence yields its own U+FFFD. One literal is split before its "a"
    // because the hex escape would otherwise take that letter in as a digit.
    const Case cases[] = {
        {"\x80", U"\uFFFD"},  // a lone continuation byte
        {"\xC3", U"\uFFFD"},  // cut short at the end
        {"\xC3"
         "a",
         U"\uFFFDa"},                                       // cut short by an ASCII byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8::Decode(c.bytes), c.expected) << "bytes of length " << c.bytes.size();
}

TEST(Utf8Test, ByteOffsetsFollowCharactersAndClampAtTheEnds) {
    const std::string text = "a\xC3\xA9\xE5\xBC\x80z";
    EXPECT_EQ(Utf8::ByteOffset(text, -1), 0u);
    EXPECT_EQ(Utf8::ByteOffset(text, 0), 0u);
    EXPECT_EQ(Utf8::ByteOffset(text, 1), 1u);
    EXPECT_EQ(Utf8::ByteOffset(text, 2), 3u);
    // The character lengths are 1, 2, 3 and 1 bytes, so character 3 starts at 1 + 2 + 3 = 6 and
    // the end is 7.
    EXPECT_EQ(Utf8::ByteOffset(text, 3), 6u);
    EXPECT_EQ(Utf8::ByteOffset(text, 4), 7u);
    EXPECT_EQ(Utf8::ByteOffset(text, 99), 7u);
}

TEST(Utf8Test, EncodingAnInvalidCodePointWritesTheReplacement) {
    // A surrogate and the value one past U+10FFFF each become EF BF BD.
    EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
