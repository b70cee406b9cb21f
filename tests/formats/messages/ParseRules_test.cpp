// How bytes are read: which tags each field accepts, what is skipped, how repeated
// occurrences combine, and which inputs fail the whole parse.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/wire/ParseError.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/wire/ParseError.hpp"
#include "tests/formats/messages/MessageTestSupport.hpp"
#include "tests/formats/messages/MessageTestSupport.hpp"
#include <ostream>

namespace {

using namespace GameLib::Data;
using GameLib::Wire::ParseError;
using GameLogic::Data::GameProgressInfo;
using MessageTest::Bytes;
using MessageTest::Hex;
using MessageTest::ParseHex;
using MessageTest::WrittenHex;

TEST(ParseRules, UndeclaredFieldsOfEveryWireTypeAreSkippedAndNotWrittenBack) {
    // Point x = 1 surrounded by field 99 as varint, 64-bit, length-delimited, group and 32-bit.
    const Point point = ParseHex<Point>(
        "98 06 96 01  99 06 01 02 03 04 05 06 07 08  9A 06 02 AA BB  9B 06 08 01 9C 06  9D 06 01 02 03 04"
        "  0D 00 00 80 3F");
    EXPECT_EQ(point.X(), 1.0f);
    EXPECT_EQ(WrittenHex(point), "0D 00 00 80 3F");
}

TEST(ParseRules, DeclaredFieldWithAnotherWireTypeIsSkipped) {
    // key (string, field 1) given as a varint; x (float, field 2) given as a varint.
    const MapPart part = ParseHex<MapPart>("08 05 10 07 1D 00 00 80 3F");
    EXPECT_EQ(part.Key(), "");
    EXPECT_EQ(part.X(), 0.0f);
    EXPECT_EQ(part.Y(), 1.0f);
    EXPECT_EQ(WrittenHex(part), "1D 00 00 80 3F");
}

TEST(ParseRules, LastOccurrenceOfAScalarOrStringWins) {
    const MapPart part = ParseHex<MapPart>("0A 01 61 15 00 00 80 3F 0A 01 62 15 00 00 00 40");
    EXPECT_EQ(part.Key(), "b");
    EXPECT_EQ(part.X(), 2.0f);
}

TEST(ParseRules, AnyNonZeroVarintIsTrueAndWritesBackAsOne) {
    const WaveMonster monster = ParseHex<WaveMonster>("28 80 02");
    EXPECT_TRUE(monster.IsBoss());
    EXPECT_EQ(WrittenHex(monster), "28 01");
}

TEST(ParseRules, Int32ReadFromAWiderVarintKeepsTheLow32Bits) {
    // A five-byte -1 (as a 32-bit writer would send it) and 2^32 + 7.
    EXPECT_EQ(ParseHex<WaveMonster>("38 FF FF FF FF 0F").Y(), -1);
    EXPECT_EQ(ParseHex<WaveMonster>("38 87 80 80 80 10").Y(), 7);
}

TEST(ParseRules, EveryOccurrenceOfASubMessageMergesIntoOne) {
    // waves given twice with one wave each; mapBgColor given as r then g.
    const MapData map =
        ParseHex<MapData>("1A 04 0A 02 10 01  5A 05 0D 00 00 80 3F  1A 04 0A 02 10 02  5A 05 15 00 00 00 40");
    ASSERT_TRUE(map.has_Waves());
    ASSERT_EQ(map.Waves()->Data().size(), 2u);
    EXPECT_EQ(map.Waves()->Data()[0].Delay(), 1);
    EXPECT_EQ(map.Waves()->Data()[1].Delay(), 2);
    ASSERT_TRUE(map.has_MapBgColor());
    EXPECT_EQ(map.MapBgColor()->R(), 1.0f);
    EXPECT_EQ(map.MapBgColor()->G(), 2.0f);
    EXPECT_FALSE(map.has_RoadColor());
}

TEST(ParseRules, PackedAndSingleValuesMixAndAppendInInputOrder) {
    const MapData map =
        ParseHex<MapData>("48 01  4A 02 02 03  48 04  4A 00  48 FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(map.UnlockMonsterIds().Items(), (std::vector<int>{1, 2, 3, 4, -1}));
    EXPECT_EQ(WrittenHex(map), "4A 0E 01 02 03 04 FF FF FF FF FF FF FF FF FF 01");
}

TEST(ParseRules, RepeatedStringsKeepEmptyElements) {
    const AudioClipConfig row = ParseHex<AudioClipConfig>("3A 01 61 3A 00 3A 01 62");
    EXPECT_EQ(row.Files().Items(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(WrittenHex(row), "3A 01 61 3A 00 3A 01 62");
}

TEST(ParseRules, MapEntriesKeepInputOrderAndARepeatedKeyTakesTheLastRow) {
    // Keys 5, 2, 5: the second 5 carries another row.
    const MapDatas maps =
        ParseHex<MapDatas>("0A 06 08 05 12 02 08 05  0A 06 08 02 12 02 08 02  0A 06 08 05 12 02 30 14");
    ASSERT_EQ(maps.Data().size(), 2u);
    EXPECT_EQ(maps.Data().EntryAt(0).first, 5);
    EXPECT_EQ(maps.Data().EntryAt(1).first, 2);
    EXPECT_EQ(maps.Data().at(5).Id(), 0);
    EXPECT_EQ(maps.Data().at(5).Life(), 20);
    EXPECT_EQ(WrittenHex(maps), "0A 06 08 05 12 02 30 14 0A 06 08 02 12 02 08 02");
}

TEST(ParseRules, KeyOrValueGivenTwiceInOneEntryIsTakenWholeFromTheLast) {
    // Key 1 then 3; value {id 9, gold 1} then {life 2}: the values are not merged.
    const MapDatas maps = ParseHex<MapDatas>("0A 0E 08 01 12 04 08 09 28 01 08 03 12 02 30 02");
    ASSERT_EQ(maps.Data().size(), 1u);
    const MapData& map = maps.Data().at(3);
    EXPECT_EQ(map.Id(), 0);
    EXPECT_EQ(map.Gold(), 0);
    EXPECT_EQ(map.Life(), 2);
}

TEST(ParseRules, OtherFieldsInsideAMapEntryAreSkipped) {
    // A string-key entry with field 3, the key as a varint (wrong type: skipped) and field 1 last.
    const Configs configs = ParseHex<Configs>("42 0C 18 07 08 01 12 03 0A 01 6B 0A 01 6B");
    ASSERT_EQ(configs.MapPartConfigs().size(), 1u);
    EXPECT_EQ(configs.MapPartConfigs().EntryAt(0).first, "k");
    EXPECT_EQ(configs.MapPartConfigs().at("k").Key(), "k");
}

TEST(ParseRules, InterleavedTablesParseEachInItsOwnEntryOrder) {
    // UIPath "b", MapPart "x", UIPath "a", a table number the schema does not declare (20), MapPart "w".
    const Configs configs = ParseHex<Configs>(
        "9A 01 05 0A 01 62 12 00  42 05 0A 01 78 12 00  9A 01 05 0A 01 61 12 00  A2 01 02 08 01"
        "  42 05 0A 01 77 12 00");
    ASSERT_EQ(configs.UIPathConfigs().size(), 2u);
    EXPECT_EQ(configs.UIPathConfigs().EntryAt(0).first, "b");
    EXPECT_EQ(configs.UIPathConfigs().EntryAt(1).first, "a");
    ASSERT_EQ(configs.MapPartConfigs().size(), 2u);
    EXPECT_EQ(configs.MapPartConfigs().EntryAt(0).first, "x");
    EXPECT_EQ(configs.MapPartConfigs().EntryAt(1).first, "w");
    // Written back: tables in field-number order, each in its entry order, field 20 gone.
    EXPECT_EQ(WrittenHex(configs),
              "42 05 0A 01 78 12 00 42 05 0A 01 77 12 00 9A 01 05 0A 01 62 12 00 9A 01 05 0A 01 61 12 00");
}

TEST(ParseRules, MessagesNestUpTo64LevelsAndNoDeeper) {
    // Groups of the undeclared field 99 inside a Point: each level of nesting counts.
    auto nested = [](int levels) {
        Bytes bytes;
        for (int i = 0; i < levels; ++i) {
            bytes.insert(bytes.end(), {0x9B, 0x06});
        }
        for (int i = 0; i < levels; ++i) {
            bytes.insert(bytes.end(), {0x9C, 0x06});
        }
        return bytes;
    };
    EXPECT_NO_THROW(Point::Parser().ParseFrom(nested(64)));
    EXPECT_THROW(Point::Parser().ParseFrom(nested(65)), ParseError);

    // Messages and groups share the count: MapDatas > entry > MapData > Road > Waypoints > Point
    // is five levels below the root, which leaves room for 59 groups.
    auto inMapDatas = [&](int groups) {
        Bytes content = nested(groups);
        // points, waypoints, road, the entry's value, the entry
        for (const std::uint8_t tag : {0x0A, 0x0A, 0x12, 0x12, 0x0A}) {
            Bytes outer{tag};
            for (std::size_t length = content.size();; length >>= 7) {
                outer.push_back(static_cast<std::uint8_t>(length < 0x80 ? length : (length & 0x7F) | 0x80));
                if (length < 0x80) {
                    break;
                }
            }
            content = MessageTest::Concat(outer, content);
        }
        return content;
    };
    EXPECT_NO_THROW(MapDatas::Parser().ParseFrom(inMapDatas(59)));
    EXPECT_THROW(MapDatas::Parser().ParseFrom(inMapDatas(60)), ParseError);
}

struct MalformedInput {
    const char* name;
    const char* hex;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const MalformedInput& c, std::ostream* os) {
    *os << c.name;
}

class MalformedInputTest : public testing::TestWithParam<MalformedInput> {};

// Every input fails the whole MapDatas parse with ParseError, before reading or allocating
// past its bytes.
TEST_P(MalformedInputTest, FailsTheParse) {
    EXPECT_THROW(MapDatas::Parser().ParseFrom(Hex(GetParam().hex)), ParseError) << GetParam().hex;
}

INSTANTIATE_TEST_SUITE_P(
    ParseRules, MalformedInputTest,
    testing::Values(
        MalformedInput{"TagWithoutValue", "08"}, MalformedInput{"TruncatedVarint", "08 80"},
        MalformedInput{"VarintLongerThanTenBytes", "08 80 80 80 80 80 80 80 80 80 80 01"},
        MalformedInput{"LengthPastTheEnd", "0A 05 12 00"},
        MalformedInput{"NegativeLength", "0A FF FF FF FF 0F"},
        MalformedInput{"NegativeLengthAsTenBytes", "0A FF FF FF FF FF FF FF FF FF 01"},
        MalformedInput{"HugeLengthWithFewBytes", "0A FE FF FF FF 07 00"},
        MalformedInput{"HugeStringLength", "0A 07 12 05 52 03 0A FF 7F"},
        MalformedInput{"StringLengthNearTwoGigabytes", "0A 0A 12 08 52 06 0A F0 FF FF FF 07"},
        MalformedInput{"HugePackedBlockLength", "0A 06 12 04 42 FF FF 7F"},
        MalformedInput{"InnerLengthPastTheEntry", "0A 02 12 05 08 01 08 01 08"},
        MalformedInput{"FieldNumberZero", "00"}, MalformedInput{"FieldNumberZeroLengthDelimited", "02 00"},
        MalformedInput{"FieldNumberZeroTwoByteTag", "80 00 01"}, MalformedInput{"EndGroupWithoutStart", "0C"},
        MalformedInput{"EndGroupOfAnotherField", "0B 14"}, MalformedInput{"GroupNeverEnded", "0B 08 01"},
        MalformedInput{"GroupEndedOutsideItsEntry", "0A 01 1B 1C"}, MalformedInput{"WireTypeSix", "0E 00"},
        MalformedInput{"WireTypeSeven", "0F 00"},
        MalformedInput{"TruncatedFixed32", "0A 07 12 05 5A 03 0D 00 00"},
        MalformedInput{"TruncatedFixed64", "11 00 00 00"},
        MalformedInput{"TagLongerThan32Bits", "80 80 80 80 80 01"},
        MalformedInput{"TruncatedPackedValue", "0A 05 12 03 42 01 80"}),
    [](const testing::TestParamInfo<MalformedInput>& input) { return std::string(input.param.name); });

TEST(ParseRules, PackedFloatBlockMustHoldWholeValues) {
    EXPECT_THROW(ParseHex<TechnologyConfig>("2A 03 00 00 80"), ParseError);
}

TEST(ParseRules, EveryRootReadsAnEmptyInputAsAFreshMessage) {
    EXPECT_TRUE(ParseHex<Configs>("").Equals(Configs()));
    EXPECT_TRUE(ParseHex<MapDatas>("").Equals(MapDatas()));
    EXPECT_TRUE(ParseHex<GameProgressInfo>("").Equals(GameProgressInfo()));
}

}  // namespace
