#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 helpers for text editing (an input field keeps UTF-8 and moves its caret by character).
class Utf8 final {
public:
    // Decodes; a malformed or overlong sequence, a surrogate or a value past U+10FFFF becomes
    // one U+FFFD per bad byte, so every input decodes.
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t codepoint);
    // Characters as Decode counts them.
    static int CharacterCount(std::string_view text);
    // The byte offset of character `index` (clamped to 0..CharacterCount: the size at the end).
    static std::size_t ByteOffset(std::string_view text, int index);
};

}  // namespace engine
