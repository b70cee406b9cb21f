// The operations every message class offers beside parsing: defaults, copies, equality,
// hashing, merging, the property setters and the diagnostic text form.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "tests/formats/messages/MessageTestSupport.hpp"

namespace {

using namespace GameLib::Data;
using namespace GameLogic::Data;
using GameLib::Net::ProtobufProtocol::GameMsgType;
using GameLib::Net::ProtobufProtocol::ProtobufGameMsg;
using MessageTest::ParseHex;
using MessageTest::WrittenHex;

Point MakePoint(float x, float y) {
    Point point;
    point.set_X(x);
    point.set_Y(y);
    return point;
}

// Builds a new, equal map at each call, with content at several depths: lists inside lists, a
// sub-message holding a list, a colour, plain numbers and text. The tests below rely on its
// values, such as Id 3, Gold 500 and a single road, so a change here changes what they must
// expect.
MapData SampleMap() {
    MapData map;
    map.set_Id(3);
    map.set_Gold(500);
    map.set_Life(20);
    Road& road = map.Road().emplace_back();
    road.Curve().push_back(MakePoint(1, 2));
    Waypoints& lane = road.Waypoints().emplace_back();
    lane.Points().push_back(MakePoint(3, 4));
    WaveConfig& wave = map.mutable_Waves().Data().emplace_back();
    wave.set_Delay(1);
    wave.Monsters().emplace_back().set_MonsterId(1001);
    map.mutable_MapBgColor().set_R(0.5f);
    map.LimitTowerIDs() = {10011};
    MapPart& part = map.Parts().emplace_back();
    part.set_Key("tree");
    part.set_Sx(1.5f);
    return map;
}

TEST(MessageOperations, FreshMessageHoldsDefaults) {
    const MapData map;
    EXPECT_EQ(map.Id(), 0);
    EXPECT_TRUE(map.Road().empty());
    EXPECT_FALSE(map.has_Waves());
    // An absent sub-message reads as a null pointer, so callers have to test it before they look
    // inside.
    EXPECT_EQ(map.Waves(), nullptr);
    EXPECT_EQ(MapPart().Key(), "");
    EXPECT_FALSE(WaveMonster().IsBoss());
    EXPECT_EQ(ProtobufGameMsg().MsgType(), GameMsgType::Mobile);
    EXPECT_EQ(map.CalculateSize(), 0u);
}

TEST(MessageOperations, NegativeZeroIsNotWrittenAndReadsBackAsZero) {
    const Point point = MakePoint(-0.0f, 0.0f);
    // Both coordinates compare equal to zero, so neither is written, and the sign of X is lost on
    // the way back.
    EXPECT_EQ(WrittenHex(point), "");
    const Point parsed = Point::Parser().ParseFrom(point.ToByteArray());
    EXPECT_FALSE(std::signbit(parsed.X()));
    EXPECT_TRUE(parsed.Equals(point));  // 0.0 equals -0.0
    // Equal messages must hash alike, although 0.0 and -0.0 differ in their bits.
    EXPECT_EQ(parsed.GetHashCode(), point.GetHashCode());
}

TEST(MessageOperations, NanIsWrittenAndReadsBackButEqualsNothing) {
    const Point point = MakePoint(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    // One tag byte and four float bytes for X make 5; the zero Y adds nothing.
    EXPECT_EQ(point.CalculateSize(), 5u);
    const Point parsed = Point::Parser().ParseFrom(point.ToByteArray());
    EXPECT_TRUE(std::isnan(parsed.X()));
    // Fields are compared by value and NaN differs from itself, so even an exact clone is unequal.
    EXPECT_FALSE(point.Clone().Equals(point));
    EXPECT_TRUE(point.Equals(point));  // the same object
}

// List elements follow another rule than a single float field: NaN matches NaN. Zeros of either
// sign match as well, and the hashes have to agree with both rules.
TEST(MessageOperations, NanInAFloatListEqualsNanInTheSameSlot) {
    TechnologyConfig row;
    row.BuffTypesVaule() = {std::numeric_limits<float>::quiet_NaN(), -0.0f};
    TechnologyConfig other;
    other.BuffTypesVaule() = {std::numeric_limits<float>::quiet_NaN(), 0.0f};
    EXPECT_TRUE(row.Equals(other));
    EXPECT_EQ(row.GetHashCode(), other.GetHashCode());
}

TEST(MessageOperations, NegativeInt32TakesTenBytesAndReadsBackUnchanged) {
    WaveMonster monster;
    monster.set_X(std::numeric_limits<std::int32_t>::min());
    // A negative int32 is sign-extended to 64 bits, which fills ten varint bytes; the tag makes
    // 11.
    EXPECT_EQ(monster.CalculateSize(), 11u);
    EXPECT_EQ(WaveMonster::Parser().ParseFrom(monster.ToByteArray()).X(),
              std::numeric_limits<std::int32_t>::min());
}

TEST(MessageOperations, CloneOfAMapSharesNothingWithItsSource) {
    const MapData source = SampleMap();
    MapData copy = source.Clone();
    // Fatal on failure, because the edits below prove nothing unless the copy started out equal.
    ASSERT_TRUE(copy.Equals(source));

    // The four edits go through different kinds of nesting: lists within lists, a list inside a
    // sub-message, a sub-message's own field and the text of a list element. Anything still shared
    // would show its new value in the source.
    copy.Road()[0].Waypoints()[0].Points()[0].set_X(99);
    copy.mutable_Waves().Data()[0].set_Delay(7);
    copy.MapBgColor()->set_R(1);
    copy.Parts()[0].set_Key("rock");

    EXPECT_EQ(source.Road()[0].Waypoints()[0].Points()[0].X(), 3.0f);
    EXPECT_EQ(source.Waves()->Data()[0].Delay(), 1);
    EXPECT_EQ(source.MapBgColor()->R(), 0.5f);
    EXPECT_EQ(source.Parts()[0].Key(), "tree");
    EXPECT_FALSE(copy.Equals(source));
}

TEST(MessageOperations, CopyAssignmentKeepsAbsentSubMessagesAbsent) {
    MapData target = SampleMap();
    // Assigning a fresh map must also drop the sub-messages the target already held, not just
    // overwrite its numbers.
    target = MapData();
    EXPECT_FALSE(target.has_Waves());
    MapData withWaves;
    withWaves = SampleMap();
    EXPECT_TRUE(withWaves.Equals(SampleMap()));
}

TEST(MessageOperations, EqualityComparesEveryFieldAndPresence) {
    const MapData base = SampleMap();
    MapData changed = base;
    changed.clear_Waves();
    EXPECT_FALSE(changed.Equals(base));
    changed = base;
    // Asking for the colour creates it, so presence alone makes the maps differ while every number
    // still matches.
    changed.mutable_RoadColor();  // empty but present
    EXPECT_FALSE(changed.Equals(base));
    changed = base;
    changed.LimitTowerIDs().push_back(1);
    EXPECT_FALSE(changed.Equals(base));
    // The cast selects the comparison through the base interface, where a message of another class
    // is simply unequal and not an error.
    EXPECT_FALSE(base.Equals(static_cast<const GameLib::Wire::IMessage&>(Point())));
    EXPECT_TRUE(base.Equals(static_cast<const GameLib::Wire::IMessage&>(SampleMap())));
}

TEST(MessageOperations, MapsCompareAndHashWithoutRegardToOrder) {
    MapDatas a;
    a.Data().Add(1, MapData());
    a.Data().Add(2, SampleMap());
    // The same two rows go in as 2, 1 instead of 1, 2. If the hash depended on that order, equal
    // tables would hash apart.
    MapDatas b;
    b.Data().Add(2, SampleMap());
    b.Data().Add(1, MapData());
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.Data().at(1).set_Id(1);
    EXPECT_FALSE(a.Equals(b));
}

TEST(MessageOperations, EqualMessagesHashEqually) {
    EXPECT_EQ(SampleMap().GetHashCode(), SampleMap().Clone().GetHashCode());
    EXPECT_EQ(MapData().GetHashCode(), MapData().GetHashCode());
    // Different messages may share a hash in general; this pins that a filled map and an empty one
    // do not.
    EXPECT_NE(SampleMap().GetHashCode(), MapData().GetHashCode());
}

TEST(MessageOperations, MergeOverwritesSetScalarsMergesSubMessagesAndAppendsLists) {
    MapData target = SampleMap();
    MapData other;
    other.set_Gold(900);                      // overwrites
    other.mutable_MapBgColor().set_G(0.25f);  // merges into the present colour
    other.mutable_RoadColor().set_B(1);       // creates the absent one
    other.LimitTowerIDs() = {10021};          // appends
    // An empty road is still a list element, so the target goes from one road to two.
    other.Road().emplace_back();
    target.MergeFrom(other);

    EXPECT_EQ(target.Id(), 3);  // other's 0 does not overwrite
    EXPECT_EQ(target.Gold(), 900);
    EXPECT_EQ(target.MapBgColor()->R(), 0.5f);
    EXPECT_EQ(target.MapBgColor()->G(), 0.25f);
    EXPECT_EQ(target.RoadColor()->B(), 1.0f);
    EXPECT_EQ(target.LimitTowerIDs().Items(), (std::vector<int>{10011, 10021}));
    EXPECT_EQ(target.Road().size(), 2u);
    EXPECT_EQ(other.Road().size(), 1u);  // a copying merge leaves the other as it was
}

TEST(MessageOperations, MovingMergeTakesTheOthersParts) {
    MapData target;
    target.MergeFrom(SampleMap());
    EXPECT_TRUE(target.Equals(SampleMap()));
    // The second merge doubles the lists: roads append directly, while the waves merge into the
    // present sub-message, whose own list then holds 1 + 1 rows.
    target.MergeFrom(SampleMap());
    EXPECT_EQ(target.Road().size(), 2u);
    EXPECT_EQ(target.Waves()->Data().size(), 2u);
}

TEST(MessageOperations, MergingATableWithAKeyAlreadyPresentFails) {
    Configs target;
    target.AudioClipConfigs().Add("buy", AudioClipConfig());
    Configs other;
    other.AudioClipConfigs().Add("buy", AudioClipConfig());
    try {
        // A merge adds table rows and does not replace them. Parsing differs: there a repeated key
        // takes the last row.
        target.MergeFrom(other);
        FAIL() << "merge accepted a key already present";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Key already exists in map");
    }
}

TEST(MessageOperations, StringSetterRefusesNull) {
    MapPart part;
    part.set_Key("tree");
    const char* none = nullptr;
    try {
        part.set_Key(none);
        FAIL() << "a null text was stored";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "value");
    }
    // The refusal comes before any change, so the earlier text is still there.
    EXPECT_EQ(part.Key(), "tree");
}

TEST(MessageOperations, SubMessageSetterAcceptsNoneAsAbsent) {
    MapData map = SampleMap();
    // Null clears the field, whereas an empty Waves counts as present and is written.
    map.set_Waves(nullptr);
    EXPECT_FALSE(map.has_Waves());
    map.set_Waves(Waves());
    EXPECT_TRUE(map.has_Waves());
    // 1A is field 3 with the length-delimited wire type (3 * 8 + 2 = 26), and 00 is the length of
    // the empty message.
    EXPECT_NE(WrittenHex(map).find("1A 00"), std::string::npos);
}

TEST(MessageOperations, TextFormIsOneLineJsonWithoutDefaults) {
    GameProgressInfo progress;
    progress.set_Version("1.0");
    progress.set_ToBattleHeroId(-1);
    progress.set_GetFreeGoldTimestamp(1700000000);
    BuffStatus& status = progress.Status().emplace_back();
    status.set_Id(1004);
    status.set_Value(0.1f);
    progress.mutable_Wuxing();
    // The 64-bit timestamp is quoted, as the JSON form of protobuf does for such numbers, while
    // the 32-bit -1 stays bare. Wuxing was created but left empty, so it prints as {}.
    EXPECT_EQ(progress.ToString(),
              "{\"version\":\"1.0\",\"status\":[{\"id\":1004,\"value\":0.1}],\"toBattleHeroId\":-1,"
              "\"getFreeGoldTimestamp\":\"1700000000\",\"wuxing\":{}}");

    Configs configs;
    configs.MonsterConfigs().Add(1001, MonsterConfig());
    configs.UIPathConfigs()["mainui"].set_Path("assets/gamelogic/res/ui/main.prefab");
    // JSON object keys are text, so the integer key 1001 is quoted. Its row holds nothing but
    // defaults and still appears as {}.
    EXPECT_EQ(configs.ToString(),
              "{\"MonsterConfigs\":{\"1001\":{}},"
              "\"UIPathConfigs\":{\"mainui\":{\"Path\":\"assets/gamelogic/res/ui/main.prefab\"}}}");

    ProtobufGameMsg message;
    message.set_MsgType(GameMsgType::Work);
    EXPECT_EQ(message.ToString(), "{\"msgType\":\"WORK\"}");
    // No member has the value 5, so the text form falls back to the bare number instead of a
    // quoted name.
    message.set_MsgType(static_cast<GameMsgType>(5));
    EXPECT_EQ(message.ToString(), "{\"msgType\":5}");
}

TEST(MessageOperations, TextFormShowsNonFiniteNumbersAndBrokenTextSafely) {
    TechnologyConfig row;
    row.BuffTypesVaule() = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()};
    row.set_Name(std::string("\xFF", 1));
    // JSON has no literals for NaN or infinity, so both become quoted words. The lone byte FF is
    // not valid UTF-8 and turns into the three bytes of the replacement character U+FFFD.
    EXPECT_EQ(row.ToString(), "{\"Name\":\"\xEF\xBF\xBD\",\"buffTypesVaule\":[\"NaN\",\"-Infinity\"]}");
}

TEST(MessageOperations, EnumerationNamesKeepNumbersOutsideIt) {
    using GameLib::Net::ProtobufProtocol::GameMsgTypeMemberName;
    EXPECT_EQ(GameMsgTypeMemberName(GameMsgType::Home), "Home");
    EXPECT_EQ(GameLib::Net::ProtobufProtocol::GameMsgTypeSchemaName(GameMsgType::Home), "HOME");
    // A value outside the enumeration has an empty name, so callers that need text must provide
    // their own.
    EXPECT_EQ(GameMsgTypeMemberName(static_cast<GameMsgType>(-1)), "");
    // Tag 08 is field 1 as a varint, and the ten bytes are -1 extended to 64 bits. The undeclared
    // value has to survive reading and writing unchanged.
    const ProtobufGameMsg parsed = ParseHex<ProtobufGameMsg>("08 FF FF FF FF FF FF FF FF FF 01");
    EXPECT_EQ(static_cast<int>(parsed.MsgType()), -1);
    EXPECT_EQ(WrittenHex(parsed), "08 FF FF FF FF FF FF FF FF FF 01");
}

TEST(MessageOperations, WritingIntoTooSmallABufferIsRefused) {
    const MapData map = SampleMap();
    // One byte short is enough for the write to fail; the exact size below must leave nothing
    // over.
    std::vector<std::uint8_t> buffer(map.CalculateSize() - 1);
    GameLib::Wire::OutputStream output(buffer.data(), buffer.size());
    EXPECT_THROW(map.WriteTo(output), std::length_error);
    buffer.resize(map.CalculateSize());
    GameLib::Wire::OutputStream exact(buffer.data(), buffer.size());
    map.WriteTo(exact);
    EXPECT_EQ(exact.Remaining(), 0u);
    EXPECT_EQ(buffer, map.ToByteArray());
}

TEST(MessageOperations, WrittenMapParsesBackEqualAfterChangesInPlace) {
    MapDatas maps;
    maps.Data().Add(1, SampleMap());
    // Serialising before the change matters: lengths of nested messages kept from this pass would
    // be wrong for the next one.
    const std::vector<std::uint8_t> before = maps.ToByteArray();
    maps.Data().at(1).Road()[0].Curve().push_back(MakePoint(5, 6));  // sizes recorded earlier are stale now
    const MapDatas parsed = MapDatas::Parser().ParseFrom(maps.ToByteArray());
    EXPECT_TRUE(parsed.Equals(maps));
    // The added point takes ten bytes for its two floats plus its own tag and length, so the total
    // grows by at least 12.
    EXPECT_GT(maps.CalculateSize(), before.size());
}

}  // namespace
