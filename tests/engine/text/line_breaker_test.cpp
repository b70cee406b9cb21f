#include "engine/text/LineBreaker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Utf8.hpp"

namespace engine {
namespace {

// The text with "|" at every break opportunity.
std::string Marked(const std::u32string& text) {
    LineBreaker breaker;
    const std::vector<std::uint8_t> breaks = breaker.Opportunities(text);
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (breaks[i])
            out.push_back(U'|');
        out.push_back(text[i]);
    }
    return Utf8::Encode(out);
}

TEST(LineBreakerTest, BreaksWhereTheScriptAllows) {
    struct Case {
        const char* text;
        const char* marked;
    };
    const Case cases[] = {
        {"two words", "two |words"},
        {"spaces   here", "spaces   |here"},
        {"well-known fact", "well-|known |fact"},
        {"-5 and 10-20", "-5 |and |10-20"},
        {"no\u00A0break", "no\u00A0break"},
        {"zero\u200Bwidth", "zero\u200B|width"},
        // Chinese and Japanese break between any two characters...
        {"开始游戏", "开|始|游|戏"},
        {"ゲームを始める", "ゲー|ム|を|始|め|る"},
        // ...but never before closing or after opening punctuation.
        {"好，走。", "好，|走。"},
        {"「开始」吧", "「开|始」|吧"},
        {"게임 시작", "게|임 |시|작"},
        {"100元", "100|元"},
        {"Arabic مرحبا بالعالم", "Arabic |مرحبا |بالعالم"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(Utf8::Decode(c.text)), c.marked) << c.text;
}

TEST(LineBreakerTest, ThaiBreaksBetweenDictionaryWordsOnly) {
    // "Thai is very easy": ภาษา ไทย ง่าย นิดเดียว, written without spaces.
    EXPECT_EQ(Marked(Utf8::Decode("ภาษาไทยง่ายนิดเดียว")), "ภาษา|ไทย|ง่าย|นิดเดียว");
    // "Start game" then a space-separated word: the dictionary and the space both count.
    EXPECT_EQ(Marked(Utf8::Decode("เริ่มเกม ใหม่")), "เริ่ม|เกม |ใหม่");
}

TEST(LineBreakerTest, NeverBreaksBeforeACombiningMark) {
    // e + combining acute, twice, inside CJK text that breaks everywhere else.
    const std::u32string text = {0x5F00, U'e', 0x0301, 0x59CB};
    LineBreaker breaker;
    const std::vector<std::uint8_t> breaks = breaker.Opportunities(text);
    EXPECT_EQ(breaks[1], 1);
    EXPECT_EQ(breaks[2], 0);
    EXPECT_EQ(breaks[3], 1);
}

}  // namespace
}  // namespace engine
