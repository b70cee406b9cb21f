// The worked byte examples of the data formats: each message writes exactly these bytes,
// and the input bytes (the same, or an equivalent non-canonical form) parse to an equal message.
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"
#include "tests/formats/messages/MessageTestSupport.hpp"
#include "tests/formats/messages/MessageTestSupport.hpp"
#include <ostream>

namespace {

using namespace GameLib::Data;
using namespace GameLogic::Data;
using GameLib::Net::ProtobufProtocol::GameMsgType;
using GameLib::Net::ProtobufProtocol::ProtobufGameMsg;
using MessageTest::Hex;
using MessageTest::ToHex;

// The message is held as a factory, not as an object: the table is copied while it is built, which
// a std::unique_ptr member would not allow, and the test gets a fresh message from it.
struct WorkedExample {
    std::string name;
    std::function<std::unique_ptr<GameLib::Wire::IMessage>()> make;
    std::string written;  // what the message writes
    // With both strings empty, as in EmptyProgress, the parser is given zero bytes.
    std::string input;    // what is parsed; empty: the written bytes
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const WorkedExample& c, std::ostream* os) {
    *os << c.name;
}

// T has to be named at the call, since a lambda does not deduce it; the auto& of the fill lambdas
// then becomes T&.
template <class T>
std::function<std::unique_ptr<GameLib::Wire::IMessage>()> Make(std::function<void(T&)> fill) {
    // Captured by copy, because the returned function outlives the parameter.
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

// Takes 13 bytes when written: 5 for the key, 5 for the volume and 3 for the file. That is the 0D
// in ConfigsHoldingOneSoundRow, whose entry is 5 + 2 + 13 = 20 bytes (14 in hex).
AudioClipConfig BuySound() {
    AudioClipConfig row;
    row.set_Key("buy");
    row.set_Volume(1.0f);
    row.Files().push_back("a");
    return row;
}

// The id sets the lengths around it: 5 is the single byte 05, while 300 takes two (AC 02), so the
// value grows from 2 to 3 bytes and the map entry, which holds the id twice, from 6 to 8.
MapData EditorMap(int id) {
    MapData map;
    map.set_Id(id);
    return map;
}

std::vector<WorkedExample> Examples() {
    // A tag is the field number times 8 plus the wire type: 0A is field 1 with a length, 15 is
    // field 2 with four fixed bytes. In a map entry a zero key is left out but the value is
    // written even when empty, so the input 0A 00 comes back as 0A 02 12 00.
    return {
        {"AudioClipRow", Make<AudioClipConfig>([](auto& m) { m = BuySound(); }),
         "0A 03 62 75 79 15 00 00 80 3F 3A 01 61", ""},
        {"ConfigsHoldingOneSoundRow",
         Make<Configs>([](auto& m) { m.AudioClipConfigs().Add("buy", BuySound()); }),
         "7A 14 0A 03 62 75 79 12 0D 0A 03 62 75 79 15 00 00 80 3F 3A 01 61", ""},
        {"EmptyMapUnderKeyZero", Make<MapDatas>([](auto& m) { m.Data().Add(0, MapData()); }), "0A 02 12 00",
         ""},
        {"EntryWithoutKeyOrValue", Make<MapDatas>([](auto& m) { m.Data().Add(0, MapData()); }), "0A 02 12 00",
         "0A 00"},
        {"EntryWithKeyOnly", Make<MapDatas>([](auto& m) { m.Data().Add(7, MapData()); }), "0A 04 08 07 12 00",
         "0A 02 08 07"},
        {"NewEditorMapId5", Make<MapDatas>([](auto& m) { m.Data().Add(5, EditorMap(5)); }),
         "0A 06 08 05 12 02 08 05", ""},
        {"NewEditorMapId300", Make<MapDatas>([](auto& m) { m.Data().Add(300, EditorMap(300)); }),
         "0A 08 08 AC 02 12 03 08 AC 02", ""},
        {"LimitTowerIdsPacked", Make<MapData>([](auto& m) {
             // Packed form: tag 42 (field 8, wire type 2), the length 4, then the numbers. 10011
             // is 78 * 128 + 27, so it is written as 9B 4E, low seven bits first.
             m.LimitTowerIDs() = {10011, 10051};
         }),
         "42 04 9B 4E C3 4E", ""},
        {"LimitTowerIdsOneValuePerTag", Make<MapData>([](auto& m) {
             // The same field with one tag per number: 40 is field 8 with wire type 0. The parser
             // has to take both forms, but only the packed one is written.
             m.LimitTowerIDs() = {10011, 10051};
         }),
         "42 04 9B 4E C3 4E", "40 9B 4E 40 C3 4E"},
        {"LimitTowerIdsMixedForms", Make<MapData>([](auto& m) {
             // A single number followed by a packed run of two: the parser must append across both
             // forms and keep the order.
             m.LimitTowerIDs() = {10011, 10051, 7};
         }),
         "42 05 9B 4E C3 4E 07", "40 9B 4E 42 03 C3 4E 07"},
        {"WaveMonsterRandomLane", Make<WaveMonster>([](auto& m) { m.set_Y(-1); }),
         "38 FF FF FF FF FF FF FF FF FF 01", ""},
        {"WaveMonsterBoss", Make<WaveMonster>([](auto& m) { m.set_IsBoss(true); }), "28 01", ""},
        {"PointXOne", Make<Point>([](auto& m) { m.set_X(1.0f); }), "0D 00 00 80 3F", ""},
        {"PointNegativeZeroNotWritten", Make<Point>([](auto& m) { m.set_Y(-0.0f); }), "", ""},
        {"MapWithEmptyWaves", Make<MapData>([](auto& m) { m.mutable_Waves(); }), "1A 00", ""},
        {"SkillUpgradeCostDouble", Make<SkillConfig>([](auto& m) { m.set_UpgradeCostGold(100.0); }),
         "69 00 00 00 00 00 00 59 40", ""},
        {"SkillZeroCostNotWritten", Make<SkillConfig>([](auto& m) { m.set_UpgradeCostGold(0.0); }), "", ""},
        {"MonsterAttackFrameTwoByteTag", Make<MonsterConfig>([](auto& m) { m.set_AttackFrame(5); }),
         "80 01 05", ""},
        {"TowerRow", Make<TowerConfig>([](auto& m) {
             // Fields 1, 3 and 6 give the tags 08, 18 and 35; the last is a float in four
             // little-endian bytes.
             m.set_Id(10011);
             m.set_Level(1);
             m.set_AttackInterval(1.0f);
             // A negative int32 is sign-extended to 64 bits and takes ten bytes, so the packed
             // length is 2 + 10 = 12 (0C).
             m.Skills() = {1014, -1};
         }),
         "08 9B 4E 18 01 35 00 00 80 3F 5A 0C F6 07 FF FF FF FF FF FF FF FF FF 01", ""},
        {"TowerSkillsUnpacked", Make<TowerConfig>([](auto& m) {
             m.Skills() = {1014, 1};
         }),
         "5A 03 F6 07 01", "58 F6 07 58 01"},
        {"TechnologyValuesPackedFloat", Make<TechnologyConfig>([](auto& m) {
             // Packed floats have no separators; the count follows from the length, 8 / 4 = 2.
             m.BuffTypesVaule() = {0.05f, 0.1f};
         }),
         "2A 08 CD CC 4C 3D CD CC CC 3D", ""},
        {"TechnologyValuesUnpackedFloat", Make<TechnologyConfig>([](auto& m) {
             // Here each float has its own tag 2D, which is field 5 with wire type 5.
             m.BuffTypesVaule() = {0.05f, 0.1f};
         }),
         "2A 08 CD CC 4C 3D CD CC CC 3D", "2D CD CC 4C 3D 2D CD CC CC 3D"},
        {"ActivityRowLeavesEmptyTextOut", Make<ActivityConfig>([](auto& m) {
             m.set_Id(1);
             m.set_NameKey("a");
             // Setting an empty text equals not setting it: no bytes stand between NameKey (12 01
             // 61) and PageIndex (20 02).
             m.set_DescKey("");
             m.set_PageIndex(2);
         }),
         "08 01 12 01 61 20 02", ""},
        {"SoldierFightRow", Make<SoldierFightConfig>([](auto& m) {
             m.set_Id(3);
             m.AtkPosList() = {1, 2};
         }),
         "08 03 5A 02 01 02", ""},
        {"CardSkillIdsUnpacked", Make<Card>([](auto& m) {
             m.SkillIds() = {5, 300};
         }),
         "4A 03 05 AC 02", "48 05 48 AC 02"},
        {"LanguageTwoByteTags", Make<LanguageConfig>([](auto& m) {
             // From field 16 on, a tag no longer fits in one byte: 16 * 8 + 2 = 130 is written as
             // 82 01.
             m.set_PT("p");
             m.set_ZHTW("z");
         }),
         "82 01 01 70 8A 01 01 7A", ""},
        {"ConfigsDailyTaskTable", Make<Configs>([](auto& m) {
             DailyTaskConfig row;
             row.set_Id(1);
             // The key is given apart from the row, so the 1 appears twice: as the entry's key and
             // inside the row as its Id.
             m.DailyTaskConfigs().Add(1, row);
         }),
         "82 01 06 08 01 12 02 08 01", ""},
        {"ConfigsScreenTableStringKey",
         Make<Configs>([](auto& m) { m.UIPathConfigs().Add("k", UIPathConfig()); }),
         "9A 01 05 0A 01 6B 12 00", ""},
        {"FreshProgressWithVersion", Make<GameProgressInfo>([](auto& m) {
             // Set first but written last, since fields go out in order of their number: CA 3E is
             // 8010 = 1001 * 8 + 2, field 1001. The zero Diamond leaves no bytes.
             m.set_Version("1");
             m.set_Diamond(0);
             m.set_ToBattleHeroId(-1);
         }),
         "60 FF FF FF FF FF FF FF FF FF 01 CA 3E 01 31", ""},
        {"ProgressDiamondsBeforeVersion", Make<GameProgressInfo>([](auto& m) {
             m.set_Version("v");
             m.set_Diamond(5);
         }),
         "18 05 CA 3E 01 76", ""},
        {"ProgressEmptyWuxingPresent", Make<GameProgressInfo>([](auto& m) { m.mutable_Wuxing(); }),
         "82 01 00", ""},
        {"ProgressUnlockListsUnpacked", Make<GameProgressInfo>([](auto& m) {
             m.UnlockMonsterId() = {1001};
             // Field 17 needs a two-byte tag in both forms: 8A 01 packed, 88 01 for a single
             // number.
             m.UnlockTowerId() = {10011};
         }),
         "7A 02 E9 07 8A 01 02 9B 4E", "78 E9 07 88 01 9B 4E"},
        {"ProgressStatusWithFloatAndTime", Make<GameProgressInfo>([](auto& m) {
             // The nested message is 3 + 5 + 6 = 14 bytes, hence the length 0E after the tag 3A.
             BuffStatus status;
             status.set_Id(1004);
             status.set_Value(0.5f);
             status.set_Time(1700000000);
             m.Status().push_back(status);
         }),
         "3A 0E 08 EC 07 15 00 00 00 3F 18 80 E2 CF AA 06", ""},
        {"EmptyProgress", Make<GameProgressInfo>([](auto&) {}), "", ""},
        {"SocketMessageHome", Make<ProtobufGameMsg>([](auto& m) { m.set_MsgType(GameMsgType::Home); }),
         "08 01", ""},
        {"SocketMessageWork", Make<ProtobufGameMsg>([](auto& m) { m.set_MsgType(GameMsgType::Work); }),
         "08 02", ""},
        {"SocketMessageMobileIsEmpty",
         Make<ProtobufGameMsg>([](auto& m) { m.set_MsgType(GameMsgType::Mobile); }), "", ""},
    };
}

class WorkedExampleTest : public testing::TestWithParam<WorkedExample> {};

// Checks both directions through the IMessage interface alone. The checks are EXPECT, so a wrong
// byte does not hide the result of the parse.
TEST_P(WorkedExampleTest, WritesTheBytesAndParsesBackToAnEqualMessage) {
    const WorkedExample& example = GetParam();
    const std::unique_ptr<GameLib::Wire::IMessage> message = example.make();
    const MessageTest::Bytes written = Hex(example.written);

    // Both sides go through ToHex, so the spacing in the table's literals does not matter.
    EXPECT_EQ(ToHex(message->ToByteArray()), ToHex(written));
    EXPECT_EQ(message->CalculateSize(), written.size());

    const MessageTest::Bytes input = example.input.empty() ? written : Hex(example.input);
    // The parser comes from the message's own descriptor, so the test needs no knowledge of the
    // concrete type.
    const std::unique_ptr<GameLib::Wire::IMessage> parsed =
        message->GetDescriptor().Parser()->ParseMessage(input);
    EXPECT_TRUE(parsed->Equals(*message)) << parsed->ToString() << " vs " << message->ToString();
    // Compared with the written form, not the input: an unpacked or shortened input must come out
    // canonical.
    EXPECT_EQ(ToHex(parsed->ToByteArray()), ToHex(written));
}

// The map example feeds keys 1, 2, 1: the written form above is the parse of this input.
TEST(WorkedExamples, RepeatedMapKeyKeepsItsPlaceAndTakesTheLastValue) {
    // Key 1 comes first with an empty map and again with Id 11 (0B); key 2 stands between them.
    const auto parsed = MessageTest::ParseHex<MapDatas>(
        "0A 04 08 01 12 00  0A 06 08 02 12 02 08 02  0A 06 08 01 12 02 08 0B");
    // ASSERT, because the entry lookups below need both entries to exist.
    ASSERT_EQ(parsed.Data().size(), 2u);
    EXPECT_EQ(parsed.Data().EntryAt(0).first, 1);
    EXPECT_EQ(parsed.Data().EntryAt(0).second.Id(), 11);
    EXPECT_EQ(parsed.Data().EntryAt(1).first, 2);
    // The later value replaces the whole earlier one in its first position, so two entries are
    // written, not three.
    EXPECT_EQ(MessageTest::WrittenHex(parsed), "0A 06 08 01 12 02 08 0B 0A 06 08 02 12 02 08 02");
}

INSTANTIATE_TEST_SUITE_P(DataFormats, WorkedExampleTest, testing::ValuesIn(Examples()),
                         [](const testing::TestParamInfo<WorkedExample>& example) {
                             // Becomes the last part of the test's name, so each name must be
                             // unique and made of letters, digits or underscores.
                             return example.param.name;
                         });

}  // namespace
