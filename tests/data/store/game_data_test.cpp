/*
 * Pins the binary form of the save record byte by byte, in both directions. The order is session
 * key, language key, music volume, sound volume, then a four-byte length and the progress block of
 * that length. Small helpers build the byte strings, which encoding tests compare with the output
 * and decoding tests feed in. A table of broken inputs then states which fields survive a failure,
 * since a decode that throws still leaves its sound earlier values in the record.
 */
#include "data/store/GameData.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/store/DecodeError.hpp"

namespace GameLib::Data {
namespace {

using Bytes = std::vector<std::uint8_t>;
using GameLogic::Data::GameProgressInfo;

// Lets a test list a record field by field, so that the pieces line up with the file order.
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// 1.0f has the bits 3F800000, stored lowest byte first.
const Bytes kOne = {0x00, 0x00, 0x80, 0x3F};

// Copies the bits unchanged, which also carries NaN and infinity into the broken inputs.
Bytes Single(float value) {
    Bytes bytes(4);
    std::memcpy(bytes.data(), &value, 4);  // the test hosts are little-endian, as the file is
    return bytes;
}

// A string field of fewer than 128 bytes: its one-byte count, then the bytes.
Bytes Text(const std::string& text) {
    Bytes bytes;
    bytes.push_back(static_cast<std::uint8_t>(text.size()));
    for (const char c : text)
        bytes.push_back(static_cast<std::uint8_t>(c));
    return bytes;
}

// Gives bytes from 0x80 to 0xFF, starting 80, A5, CA, EF, 94. No UTF-8 text can begin with the
// continuation byte 80, so the result is not valid text.
std::string Garbage(std::size_t size) {
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text += static_cast<char>(0x80 + (i * 37) % 0x80);
    return text;
}
// The language key of a fresh record: a count of 2, then "zh".
const Bytes kZh = {0x02, 0x7A, 0x68};

std::shared_ptr<GameProgressInfo> Progress(std::int32_t diamond) {
    auto progress = std::make_shared<GameProgressInfo>();
    progress->set_Diamond(diamond);
    return progress;
}

TEST(GameDataEncoding, WritesTheFieldsInFileOrder) {
    GameData record;  // "", "zh", 1, 1
    record.gamePro = Progress(5);
    record.gamePro->UnlockMonsterId().push_back(7);  // 7A 01 07, after 18 05: five bytes
    // The block length is a fixed four-byte number, lowest byte first, unlike the base-128 counts
    // before the strings. Here it is 5, for the five bytes 18 05 7A 01 07.
    EXPECT_EQ(record.MarshalBinary(),
              Join({{0x00}, kZh, kOne, kOne, {0x05, 0x00, 0x00, 0x00}, {0x18, 0x05, 0x7A, 0x01, 0x07}}));
}

TEST(GameDataEncoding, AFreshProgressWithVersionOneIsItsWorkedBytes) {
    GameData record;
    record.gamePro = std::make_shared<GameProgressInfo>();
    record.gamePro->set_Version("1");
    record.gamePro->set_ToBattleHeroId(-1);
    // The tag 60 is followed by -1, which is widened to 64 bits and so takes ten bytes: nine FF
    // and a final 01. CA 3E is a two-byte tag, then come the count 1 and the character "1". That
    // makes 1 + 10 + 2 + 1 + 1 = 15 bytes, the 0F in the length.
    const Bytes block = {0x60, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0x01, 0xCA, 0x3E, 0x01, 0x31};
    EXPECT_EQ(record.MarshalBinary(), Join({{0x00}, kZh, kOne, kOne, {0x0F, 0x00, 0x00, 0x00}, block}));
}

TEST(GameDataEncoding, StringsAndVolumesHaveTheirExactForms) {
    GameData record;
    record.langKey = "zhtw";
    record.sessionKey = std::string(200, 's');  // a count that takes two base-128 groups: C8 01
    record.bgV = 0;
    record.soundV = 0.5f;
    record.gamePro = std::make_shared<GameProgressInfo>();
    const Bytes bytes = record.MarshalBinary();
    // Two count bytes and 200 characters, five bytes for "zhtw", four for either volume and four
    // for the block length. The empty progress adds no bytes of its own, so the length is zero.
    ASSERT_EQ(bytes.size(), 2u + 200 + 5 + 4 + 4 + 4);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 2), (Bytes{0xC8, 0x01}));
    EXPECT_EQ(Bytes(bytes.begin() + 202, bytes.end()),
              Join({{0x04, 0x7A, 0x68, 0x74, 0x77}, {0, 0, 0, 0}, {0x00, 0x00, 0x00, 0x3F}, {0, 0, 0, 0}}));
}

// A missing progress is an error, while an empty one is written as a block of length zero. Reading
// that block back gives an empty progress, so the two states stay distinct.
TEST(GameDataEncoding, ARecordWithoutProgressCannotBeEncoded) {
    GameData record;
    EXPECT_THROW((void)record.MarshalBinary(), std::invalid_argument);
}

TEST(GameDataDecoding, ReadsBackWhatWasWrittenSessionKeyIncluded) {
    GameData written;
    written.sessionKey = "session-\xE4\xB8\x80";
    written.langKey = "ar";
    written.bgV = 0;
    written.soundV = 0.25f;
    written.gamePro = Progress(123);
    written.gamePro->set_Version("2.1");
    // Nested and repeated fields are included, so the comparison of the whole progress covers more
    // than plain numbers.
    written.gamePro->mutable_Wuxing().Same().push_back(1);
    written.gamePro->Levels().emplace_back().set_Star(3);

    GameData read;
    read.UnmarshalBinary(written.MarshalBinary());
    EXPECT_EQ(read.sessionKey, written.sessionKey);
    EXPECT_EQ(read.langKey, "ar");
    EXPECT_EQ(read.bgV, 0.0f);
    EXPECT_EQ(read.soundV, 0.25f);
    ASSERT_NE(read.gamePro, nullptr);
    EXPECT_EQ(*read.gamePro, *written.gamePro);
}

TEST(GameDataDecoding, BytesAfterTheProgressBlockAreIgnored) {
    GameData written;
    written.gamePro = Progress(9);
    Bytes bytes = written.MarshalBinary();
    const std::size_t length = bytes.size();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF});
    GameData read;
    // The return value is the number of bytes consumed, which stops at the end of the block and
    // leaves out the four extra bytes.
    EXPECT_EQ(read.UnmarshalPrefix(bytes), length);
    ASSERT_NE(read.gamePro, nullptr);
    EXPECT_EQ(read.gamePro->Diamond(), 9);
}

TEST(GameDataDecoding, ABlockOfLengthZeroIsAnEmptyProgressNotNone) {
    GameData read;
    read.UnmarshalBinary(Join({{0x00}, kZh, kOne, kOne, {0, 0, 0, 0}}));
    ASSERT_NE(read.gamePro, nullptr);
    EXPECT_EQ(*read.gamePro, GameProgressInfo());
    EXPECT_EQ(read.gamePro->Version(), "");
}

TEST(GameDataDecoding, APresentButEmptyElementLinkRecordStaysPresent) {
    GameData read;
    // 82 01 is the tag of field 16 with a length-delimited value, and 00 is its length. The
    // sub-record holds nothing, but its presence must survive decoding.
    read.UnmarshalBinary(Join({{0x00}, kZh, kOne, kOne, {0x03, 0, 0, 0}, {0x82, 0x01, 0x00}}));
    ASSERT_NE(read.gamePro, nullptr);
    EXPECT_TRUE(read.gamePro->has_Wuxing());
}

TEST(GameDataDecoding, AcceptsALengthWrittenInMoreGroupsThanNeeded) {
    GameData read;
    // 80 00 is zero written in two groups, and 82 80 00 is two written in three. Both are longer
    // than needed but still within the allowed number of groups.
    read.UnmarshalBinary(Join({{0x80, 0x00}, {0x82, 0x80, 0x00, 0x65, 0x6E}, kOne, kOne, {0, 0, 0, 0}}));
    EXPECT_EQ(read.sessionKey, "");
    EXPECT_EQ(read.langKey, "en");
}

// The fields after the bytes are what the record must hold once decoding has thrown. "", "zh", 1
// and 1 are the values of a fresh record, so a row showing them expects nothing to be kept.
struct BrokenCase {
    const char* name;
    Bytes bytes;
    std::string sessionKey;
    std::string langKey;
    float bgV;
    float soundV;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class GameDataBrokenInput : public ::testing::TestWithParam<BrokenCase> {};

// Whatever breaks, the sound fields before it are decoded, the rest stay fresh and no progress
// is set.
TEST_P(GameDataBrokenInput, FailsKeepingTheFieldsReadBeforeTheFailure) {
    const BrokenCase& c = GetParam();
    GameData read;
    EXPECT_THROW(read.UnmarshalBinary(c.bytes), DecodeError);
    EXPECT_EQ(read.sessionKey, c.sessionKey);
    EXPECT_EQ(read.langKey, c.langKey);
    EXPECT_EQ(read.bgV, c.bgV);
    EXPECT_EQ(read.soundV, c.soundV);
    EXPECT_EQ(read.gamePro, nullptr);
}

// 0.5f has the bits 3F000000. It differs from the default volume 1, so a row can tell a decoded
// value from an untouched one.
const Bytes kHalf = {0x00, 0x00, 0x00, 0x3F};

// In the length rows, four groups supply 28 bits and the fifth may add four more. A fifth group of
// 10 sets bit 32 and is too large, while 0F after four FF fills exactly 32 bits and reads as -1.
// In the last rows the final {0x01} is one byte of the four-byte block length, so decoding fails
// there, after both keys and volumes were read. Unsound values among them go back to their
// defaults: a session key of 64 characters is kept, one of 65 is not.
INSTANTIATE_TEST_SUITE_P(
    Files, GameDataBrokenInput,
    ::testing::Values(
        BrokenCase{"Empty", {}, "", "zh", 1, 1}, BrokenCase{"OneZeroByte", {0x00}, "", "zh", 1, 1},
        BrokenCase{"StringLongerThanTheFile", {0x05, 0x61, 0x62}, "", "zh", 1, 1},
        BrokenCase{"LengthCutOffInItsGroups", {0x00, 0x80}, "", "zh", 1, 1},
        BrokenCase{"LengthOfSixGroups", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}, "", "zh", 1, 1},
        BrokenCase{"LengthBeyondThirtyTwoBits", {0x80, 0x80, 0x80, 0x80, 0x10}, "", "zh", 1, 1},
        BrokenCase{"NegativeLength", {0x01, 0x6B, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "k", "zh", 1, 1},
        BrokenCase{"MusicVolumeCutOff", Join({{0x00, 0x02, 0x65, 0x6E}, {0x00, 0x00, 0x80}}), "", "en", 1, 1},
        BrokenCase{"SoundVolumeMissing", Join({{0x00, 0x02, 0x65, 0x6E}, kHalf}), "", "en", 0.5f, 1},
        BrokenCase{"BlockLengthMissing", Join({{0x00}, kZh, {0, 0, 0, 0}, kHalf, {0x01}}), "", "zh", 0, 0.5f},
        BrokenCase{"NegativeBlockLength", Join({{0x00}, kZh, kHalf, kHalf, {0xFF, 0xFF, 0xFF, 0xFF}}), "",
                   "zh", 0.5f, 0.5f},
        BrokenCase{"BlockShorterThanStated", Join({{0x00}, kZh, kHalf, kOne, {0x05, 0, 0, 0}, {0x18, 0x05}}),
                   "", "zh", 0.5f, 1},
        BrokenCase{"BlockThatIsNoProgress", Join({{0x00}, kZh, kOne, kHalf, {0x02, 0, 0, 0}, {0x18, 0x80}}),
                   "", "zh", 1, 0.5f},
        BrokenCase{"BlockWithAnInvalidTag", Join({{0x00}, kZh, kOne, kOne, {0x01, 0, 0, 0}, {0x07}}), "",
                   "zh", 1, 1},
        // What a random file gives: nothing of it that is not a sound value survives.
        BrokenCase{"GarbageBeforeTheFailure",
                   Join({Text(Garbage(100)),
                         Text("xx"),
                         Single(-1.65e31f),
                         Single(std::numeric_limits<float>::quiet_NaN()),
                         {0x01}}),
                   "", "zh", 1, 1},
        BrokenCase{"ControlCharactersInTheSessionKey", Join({Text("ab\ncd"), Text("\x01\x02"), {0x01}}), "",
                   "zh", 1, 1},
        BrokenCase{"ASessionKeyTooLongToBeOne", Join({Text(std::string(65, 'k')), kZh, {0x01}}), "", "zh", 1,
                   1},
        BrokenCase{"VolumesOutsideZeroToOne",
                   Join({{0x00}, kZh, Single(1.5f), Single(std::numeric_limits<float>::infinity()), {0x01}}),
                   "", "zh", 1, 1},
        BrokenCase{"SoundValuesAtTheirLimitsAreKept",
                   Join({Text(std::string(64, '~')), Text("zhtw"), Single(0.0f), Single(1.0f), {0x01}}),
                   std::string(64, '~'), "zhtw", 0, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(GameDataDecoding, TheErrorNamesTheFieldThatFailed) {
    GameData read;
    try {
        // The block states nine bytes and has one, so the failure lies in the progress and the
        // message must say so.
        read.UnmarshalBinary(Join({{0x00}, kZh, kOne, kOne, {0x09, 0, 0, 0}, {0x18}}));
        FAIL() << "a cut-off block decoded";
    } catch (const DecodeError& error) {
        EXPECT_NE(std::string(error.what()).find("progress"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace GameLib::Data
