#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct _ThBrk;

namespace engine {

// Where a paragraph may be broken into lines: after spaces, between CJK characters (never
// before closing or after opening punctuation, never before small kana or the prolonged sound
// mark), after a hyphen inside a word, after a zero-width space, and between Thai words as
// libthai's dictionary finds them. Never before a combining mark or inside a no-break space.
class LineBreaker final {
public:
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    // One flag per position 0..size: a line may start at that character (0 and size never).
    std::vector<std::uint8_t> Opportunities(std::u32string_view paragraph);

    static bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
    static bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
    static bool IsIdeographic(char32_t c);

private:
    void MarkThai(std::u32string_view paragraph, std::size_t start, std::size_t end,
                  std::vector<std::uint8_t>& out);

    _ThBrk* thai_ = nullptr;
    bool thaiTried_ = false;
};

}  // namespace engine
