// protoc as the peer of the message classes: what the classes write decodes with
// `protoc --decode` to the expected text, and what `protoc --encode` makes of that text
// parses to an equal message.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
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
#include "tests/support/TempDir.hpp"
#include <ostream>

namespace {

using namespace GameLib::Data;
using namespace GameLogic::Data;
using GameLib::Net::ProtobufProtocol::GameMsgType;
using GameLib::Net::ProtobufProtocol::ProtobufGameMsg;
using MessageTest::Bytes;
using MessageTest::ToHex;

namespace fs = std::filesystem;

// Selects the .proto source a message belongs to; Config and SaveData share one root directory,
// Socket has another.
enum class Schema { Config, SaveData, Socket };

// The source path is relative to the -I directory, so both have to change together. The quotes
// keep a root with spaces in one argument.
std::string SchemaArguments(Schema schema) {
    switch (schema) {
        case Schema::Config:
            return std::string("-I \"") + WX_FORMATS_PROTO_ROOT + "\" Protobuf/ConfigProtobuf.proto";
        case Schema::SaveData:
            return std::string("-I \"") + WX_FORMATS_PROTO_ROOT + "\" Protobuf/SaveDataProtobuf.proto";
        case Schema::Socket:
            return std::string("-I \"") + WX_NET_PROTO_ROOT + "\" protobuf/ProtobufProtocol.proto";
    }
    // Reached just for a value outside the enumeration; each member returns above.
    return {};
}

// Runs protoc with the given arguments, feeding `input` and returning what it printed.
class Protoc {
public:
    std::string Run(const std::string& arguments, const std::string& input) {
        const fs::path in = dir_ / "in";
        const fs::path out = dir_ / "out";
        const fs::path err = dir_ / "err";
        // The temporary stream closes at the end of this statement, so the input is complete on
        // disk before protoc starts.
        std::ofstream(in, std::ios::binary) << input;
        // The command goes through the shell, which does the redirection. Errors get a file of
        // their own, so they cannot mix with the output that is compared.
        const std::string command = std::string("\"") + WX_PROTOC + "\" " + arguments + " < \"" +
                                    in.string() + "\" > \"" + out.string() + "\" 2> \"" + err.string() + "\"";
        const int status = std::system(command.c_str());
        // An ASSERT cannot be used in a function that returns a value, so after a failure the
        // caller still gets whatever was printed. The error file is read just when the check
        // fails.
        EXPECT_EQ(status, 0) << command << "\n" << Read(err);
        return Read(out);
    }

private:
    // Binary mode keeps encoded messages byte for byte. A file that cannot be opened yields an
    // empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Every Run of this object overwrites the same three files in this directory, so runs on one
    // object must follow one another.
    wx_test::TempDir dir_{"wx-protoc-peer"};
};

// Copies by range, so zero bytes inside a message do not cut the text short.
std::string AsString(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

Bytes AsBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// protoc's text form escapes bytes outside ASCII as octal.
std::string OctalEscaped(const std::string& text) {
    std::string result;
    for (const char c : text) {
        // A plain char may be signed; without this cast a byte above 7F could be negative and pass
        // the ASCII test.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            result += c;
        } else {
            result += '\\';
            // Three digits of 3, 3 and 2 low bits, most significant first: E7 gives 3, 4 and 7,
            // written as \347.
            result += static_cast<char>('0' + (byte >> 6));
            result += static_cast<char>('0' + ((byte >> 3) & 7));
            result += static_cast<char>('0' + (byte & 7));
        }
    }
    return result;
}

// One message seen from both sides: make builds it through the classes, and text is the same
// content in protoc's notation. The text serves as expected output when decoding and as input when
// encoding, so it has to match protoc's layout exactly.
struct PeerCase {
    std::string name;
    std::function<std::unique_ptr<GameLib::Wire::IMessage>()> make;
    std::string type;
    Schema schema;
    std::string text;
    // protoc writes the same bytes (false where a map of several entries leaves its order open).
    bool sameBytes;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const PeerCase& c, std::ostream* os) {
    *os << c.name;
}

// Hides the message type behind a factory, so cases of different classes fit in one list. The
// parameter is a std::function over T&, which lets generic lambdas be passed once T is named. Each
// call fills a new message, so tests cannot affect one another.
template <class T>
std::function<std::unique_ptr<GameLib::Wire::IMessage>()> Make(std::function<void(T&)> fill) {
    return [fill] {
        auto message = std::make_unique<T>();
        fill(*message);
        return message;
    };
}

// Must stay in step with kConfigsText. Every table gets a single row, which leaves no choice of
// entry order and allows the bytes to be compared.
void FillConfigs(Configs& configs) {
    AudioClipConfig& buy = configs.AudioClipConfigs()["buy"];
    buy.set_Key("buy");
    buy.set_Volume(0.8f);
    buy.set_Delay(0.25f);
    buy.set_Limit(2);
    buy.set_Loop(true);
    // The empty second element has to survive, since a list keeps empty texts that a plain field
    // would leave out.
    buy.Files() = {"assets/gamelogic/res/audio/buy.mp3", ""};
    MonsterConfig& monster = configs.MonsterConfigs()[1001];
    monster.set_ID(1001);
    monster.set_WuXing(3);
    monster.set_IsFly(-1);
    monster.set_Speed(1.5f);
    monster.set_AttackFrame(5);
    monster.set_TemplatePath("assets/gamelogic/res/monster/1001.prefab");
    SkillConfig& skill = configs.SkillConfigs()[10000];
    skill.set_Id(10000);
    skill.set_AttackArea(2.5f);
    skill.set_UpgradeCostGold(100.5);
    TechnologyConfig& technology = configs.TechnologyConfigs()[1001];
    technology.set_Id(1001);
    technology.BuffTypes() = {1001};
    technology.BuffTypesVaule() = {0.05f};
    technology.UpgradeCostStar() = {1, 2, 3};
    LanguageConfig& text = configs.LanguageConfigs()["ok"];
    text.set_Key("ok");
    text.set_EN("OK");
    text.set_ZHTW("確定");
    // A negative key, and a row that does not repeat it: the key belongs to the map entry, not to
    // the row.
    configs.DailyTaskConfigs()[-7].set_TaskData("x");
}

// Tables appear in schema order, not in the order FillConfigs creates them, and fields left at
// their defaults are missing. The Chinese text is escaped by code because protoc prints it byte by
// byte in octal.
const std::string kConfigsText = R"(LanguageConfigs {
  key: "ok"
  value {
    Key: "ok"
    EN: "OK"
    ZHTW: ")" + OctalEscaped("確定") +
                                 R"("
  }
}
MonsterConfigs {
  key: 1001
  value {
    ID: 1001
    WuXing: 3
    IsFly: -1
    Speed: 1.5
    AttackFrame: 5
    TemplatePath: "assets/gamelogic/res/monster/1001.prefab"
  }
}
SkillConfigs {
  key: 10000
  value {
    Id: 10000
    AttackArea: 2.5
    UpgradeCostGold: 100.5
  }
}
TechnologyConfigs {
  key: 1001
  value {
    Id: 1001
    buffTypes: 1001
    buffTypesVaule: 0.05
    upgradeCostStar: 1
    upgradeCostStar: 2
    upgradeCostStar: 3
  }
}
AudioClipConfigs {
  key: "buy"
  value {
    Key: "buy"
    Volume: 0.8
    Delay: 0.25
    Limit: 2
    Loop: true
    Files: "assets/gamelogic/res/audio/buy.mp3"
    Files: ""
  }
}
DailyTaskConfigs {
  key: -7
  value {
    TaskData: "x"
  }
}
)";

// Key 2 goes in before key 1, while protoc's text lists 1 first. The order of bytes may therefore
// differ, and this case is compared by content alone.
void FillMaps(MapDatas& maps) {
    MapData& map = maps.Data()[2];
    map.set_Id(2);
    Road& road = map.Road().emplace_back();
    road.Waypoints().emplace_back().Points().emplace_back().set_X(-3.5f);
    road.Curve().emplace_back().set_Y(4.0f);
    WaveConfig& wave = map.mutable_Waves().Data().emplace_back();
    wave.set_Delay(90);
    WaveMonster& entry = wave.Monsters().emplace_back();
    entry.set_MonsterId(1001);
    entry.set_MonsterNum(1);
    entry.set_Interval(30);
    entry.set_Delay(1);
    entry.set_IsBoss(true);
    entry.set_Y(-1);
    map.TowerPos().emplace_back().set_X(1.0f);
    map.set_Gold(500);
    map.set_Life(20);
    map.set_LimitTowerLv(3);
    map.LimitTowerIDs() = {10011, 10051};
    map.UnlockMonsterIds() = {7};
    MapPart& part = map.Parts().emplace_back();
    part.set_Key("mofazhu");
    part.set_Ry(180.0f);
    part.set_Sx(1.25f);
    map.mutable_MapBgColor().set_A(1.0f);
    // Created and left empty, to check that presence alone is written; the text shows it as an
    // empty roadColor block.
    map.mutable_RoadColor();
    maps.Data()[1].set_Id(1);
}

// Fields follow their numbers and not the order of the setters: monsters comes before delay
// although FillMaps sets the wave's delay first. Whole floats print without a fraction, so 4.0 is
// 4.
const std::string kMapsText = R"(data {
  key: 1
  value {
    id: 1
  }
}
data {
  key: 2
  value {
    id: 2
    road {
      waypoints {
        points {
          x: -3.5
        }
      }
      curve {
        y: 4
      }
    }
    waves {
      data {
        monsters {
          monsterId: 1001
          monsterNum: 1
          interval: 30
          delay: 1
          isBoss: true
          y: -1
        }
        delay: 90
      }
    }
    towerPos {
      x: 1
    }
    gold: 500
    life: 20
    limitTowerLv: 3
    limitTowerIDs: 10011
    limitTowerIDs: 10051
    unlockMonsterIds: 7
    parts {
      key: "mofazhu"
      ry: 180
      sx: 1.25
    }
    mapBgColor {
      a: 1
    }
    roadColor {
    }
  }
}
)";

// Must stay in step with kProgressText; a value changed here needs the same change there.
void FillProgress(GameProgressInfo& progress) {
    progress.set_Version("1");
    progress.set_Diamond(120);
    LevelSD& level = progress.Levels().emplace_back();
    level.set_Id(1);
    level.set_Star(3);
    BuffStatus& status = progress.Status().emplace_back();
    status.set_Id(1001);
    status.set_Value(2.0f);
    status.set_Time(1700000000);
    TechnologySD& technology = progress.UnlockTechnologyIds().emplace_back();
    technology.set_Id(1001);
    technology.set_Lv(2);
    progress.set_ToBattleHeroId(-1);
    progress.Heros().emplace_back().set_Id(1);
    progress.set_GetFreeGoldTimestamp(1700000123);
    progress.UnlockMonsterId() = {1001, 1002};
    WuXingSD& links = progress.mutable_Wuxing();
    // Zeros inside a list are elements and not defaults, so all five are written and the text
    // repeats the field five times.
    links.Same() = {1, 0, 0, 0, 0};
    links.Atob() = {0, 0, 0, 0, 1};
    links.Wuxing() = {1, 0, 0};
    progress.UnlockTowerId() = {10011};
    ShopInfoSD& shop = progress.ShopInfos().emplace_back();
    shop.set_Id(1001);
    shop.set_BuyCount(4);
}

// The version is set first but printed last. Unlike ToString, this notation leaves the 64-bit
// timestamp unquoted.
const std::string kProgressText = R"(diamond: 120
levels {
  id: 1
  star: 3
}
status {
  id: 1001
  value: 2
  time: 1700000000
}
unlockTechnologyIds {
  id: 1001
  lv: 2
}
toBattleHeroId: -1
heros {
  id: 1
}
getFreeGoldTimestamp: 1700000123
unlockMonsterId: 1001
unlockMonsterId: 1002
wuxing {
  same: 1
  same: 0
  same: 0
  same: 0
  same: 0
  atob: 0
  atob: 0
  atob: 0
  atob: 0
  atob: 1
  wuxing: 1
  wuxing: 0
  wuxing: 0
}
unlockTowerId: 10011
shopInfos {
  id: 1001
  buyCount: 4
}
version: "1"
)";

// Each name becomes part of a test name, so names must be unique and free of spaces and
// punctuation. The empty progress pins that defaults produce no text, and the value 5 that an
// undeclared enumeration number passes both ways.
std::vector<PeerCase> Cases() {
    return {
        {"ConfigTables", Make<Configs>(FillConfigs), "ConfigProtobuf.Configs", Schema::Config, kConfigsText,
         true},
        {"MapTable", Make<MapDatas>(FillMaps), "ConfigProtobuf.MapDatas", Schema::Config, kMapsText, false},
        {"Progress", Make<GameProgressInfo>(FillProgress), "SaveDataProtobuf.GameProgressInfo",
         Schema::SaveData, kProgressText, true},
        {"EmptyProgress", Make<GameProgressInfo>([](auto&) {}), "SaveDataProtobuf.GameProgressInfo",
         Schema::SaveData, "", true},
        {"SocketMessageHome", Make<ProtobufGameMsg>([](auto& m) { m.set_MsgType(GameMsgType::Home); }),
         "tutorial.ProtobufGameMsg", Schema::Socket, "msgType: HOME\n", true},
        {"SocketMessageOutsideTheEnumeration",
         Make<ProtobufGameMsg>([](auto& m) { m.set_MsgType(static_cast<GameMsgType>(5)); }),
         "tutorial.ProtobufGameMsg", Schema::Socket, "msgType: 5\n", true},
    };
}

// GoogleTest builds a new fixture for each test, so every case works with its own Protoc object.
class ProtocPeerTest : public testing::TestWithParam<PeerCase> {
protected:
    Protoc protoc_;
};

TEST_P(ProtocPeerTest, WhatWeWriteDecodesToTheExpectedText) {
    const PeerCase& peer = GetParam();
    // The message is built anew here; nothing carries over from the encoding test of the same
    // case.
    const std::string bytes = AsString(peer.make()->ToByteArray());
    EXPECT_EQ(protoc_.Run("--decode=" + peer.type + " " + SchemaArguments(peer.schema), bytes), peer.text);
}

TEST_P(ProtocPeerTest, WhatProtocEncodesParsesToAnEqualMessage) {
    const PeerCase& peer = GetParam();
    const auto expected = peer.make();
    const Bytes encoded =
        AsBytes(protoc_.Run("--encode=" + peer.type + " " + SchemaArguments(peer.schema), peer.text));
    // The static type is just the common interface, so the matching parser is found at run time
    // through the message's descriptor.
    const auto parsed = expected->GetDescriptor().Parser()->ParseMessage(encoded);
    EXPECT_TRUE(parsed->Equals(*expected)) << parsed->ToString() << "\nvs\n" << expected->ToString();
    if (peer.sameBytes) {
        // Compared as hexadecimal text, which makes a mismatch readable in the failure message.
        EXPECT_EQ(ToHex(encoded), ToHex(expected->ToByteArray()));
    }
}

INSTANTIATE_TEST_SUITE_P(DataFormats, ProtocPeerTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PeerCase>& peer) { return peer.param.name; });

// protoc's text form sorts map entries; its raw form shows the order on the wire.
TEST(ProtocPeer, MapEntriesGoOutInInsertionOrder) {
    Protoc protoc;
    MapDatas maps;
    // Neither rising nor falling, so output sorted by key in either direction would not match.
    for (const int id : {5, 2, 9}) {
        maps.Data()[id].set_Id(id);
    }
    // Raw decoding needs no schema and shows field numbers for names: the outer 1 is a map entry,
    // in which 1 is the key and 2 the row.
    const std::string raw = protoc.Run("--decode_raw", AsString(maps.ToByteArray()));
    EXPECT_EQ(raw,
              "1 {\n  1: 5\n  2 {\n    1: 5\n  }\n}\n"
              "1 {\n  1: 2\n  2 {\n    1: 2\n  }\n}\n"
              "1 {\n  1: 9\n  2 {\n    1: 9\n  }\n}\n");
}

// The embedded compiled schema is the record protoc itself makes of the schema source.
TEST(ProtocPeer, EmbeddedSchemaRecordsMatchProtocsOwn) {
    Protoc protoc;
    const struct {
        const GameLib::Wire::FileDescriptor& file;
        Schema schema;
    } files[] = {
        {ConfigProtobufReflection::Descriptor(), Schema::Config},
        {SaveDataProtobufReflection::Descriptor(), Schema::SaveData},
        {GameLib::Net::ProtobufProtocol::ProtobufProtocolReflection::Descriptor(), Schema::Socket},
    };
    for (const auto& entry : files) {
        SCOPED_TRACE(entry.file.Name());
        // The embedded record is itself a protobuf message, so protoc can print it with the schema
        // that describes schemas.
        const std::string ours =
            protoc.Run("--decode=google.protobuf.FileDescriptorProto google/protobuf/descriptor.proto",
                       std::string(entry.file.SerializedData().begin(), entry.file.SerializedData().end()));
        // The process id keeps test processes running side by side from writing the same file.
        // Each pass of the loop reuses the name after removing the file.
        const fs::path set = fs::temp_directory_path() / ("wx_protoc_set_" + std::to_string(::getpid()));
        // The result goes to the file named by the option; what Run returns is of no use here.
        protoc.Run("--descriptor_set_out=\"" + set.string() + "\" " + SchemaArguments(entry.schema), "");
        std::ifstream setFile(set, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration.
        const std::string setBytes((std::istreambuf_iterator<char>(setFile)),
                                   std::istreambuf_iterator<char>());
        fs::remove(set);
        // The set holds one file: strip its wrapper (field 1 and the length) and the JSON
        // names, which the compiled record of the classes leaves out.
        std::string theirs = protoc.Run(
            "--decode=google.protobuf.FileDescriptorSet google/protobuf/descriptor.proto", setBytes);
        std::istringstream lines(theirs);
        std::string line;
        std::string unwrapped;
        while (std::getline(lines, line)) {
            // Just the wrapper's own lines stand at the margin. Closing braces of nested blocks
            // are indented, so they do not equal "}" and stay in.
            if (line == "file {" || line == "}" || line.find("json_name:") != std::string::npos) {
                continue;
            }
            // Removes the one level of indentation the wrapper added, two spaces, so that the
            // lines match the record decoded on its own.
            unwrapped += line.substr(2) + "\n";
        }
        EXPECT_EQ(ours, unwrapped);
    }
}

}  // namespace
