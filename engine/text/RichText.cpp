/*
 * Splits marked-up text into characters and a parallel list of colours in a single pass, with a
 * stack holding the colours of open tags. A tag is skipped only once it has been fully recognised;
 * otherwise its "<" is copied as text and the scan resumes one character later.
 */
#include "engine/text/RichText.hpp"

namespace engine {

namespace {

char32_t Lower(char32_t c) {
    return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

// Only the text is lowered, so the prefix must be lower case. `at` must not exceed the text's
// size, or the subtraction wraps.
bool StartsWith(std::u32string_view text, std::size_t at, std::u32string_view prefix) {
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[at + i]) != prefix[i])
            return false;
    }
    return true;
}

// The colour of an opening tag's value, ASCII only.
bool ParseValue(std::u32string_view value, Color& color) {
    // Quotes must match, and the size check keeps a lone quote from counting as a pair.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    std::string ascii;
    for (char32_t c : value) {
        // Below 0x80 the narrowing cast loses nothing.
        if (c >= 0x80 || c == U' ')
            return false;
        ascii.push_back(static_cast<char>(c));
    }
    return Color::TryParseHtmlString(ascii, color);
}

}  // namespace

StyledText RichText::Parse(std::u32string_view text, const Color& base, bool richText) {
    StyledText out;
    out.characters.reserve(text.size());
    out.colors.reserve(text.size());
    // The top is the colour in force; popping returns to the enclosing tag's.
    std::vector<Color> stack;
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == U'<') {
            if (StartsWith(text, i, U"</color>") && !stack.empty()) {
                stack.pop_back();
                i += 8;
                continue;
            }
            if (StartsWith(text, i, U"<color=")) {
                // In "<color=red>Hi", close is 10, the value is the three characters from 7, and
                // the scan resumes at 11.
                const std::size_t close = text.find(U'>', i + 7);
                Color color;
                if (close != std::u32string_view::npos &&
                    ParseValue(text.substr(i + 7, close - i - 7), color)) {
                    stack.push_back(color);
                    i = close + 1;
                    continue;
                }
            }
        }
        out.characters.push_back(text[i]);
        out.colors.push_back(stack.empty() ? base : stack.back());
        ++i;
    }
    return out;
}

}  // namespace engine
