// The descriptor holders: the names the compiled schemas record, their message order and
// the property names each class registers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "formats/net/protobuf/ProtobufProtocol.pb.hpp"

namespace {

using GameLib::Wire::FieldType;
using GameLib::Wire::FileDescriptor;
using GameLib::Wire::MessageDescriptor;

// Names of the file's top-level messages in the order the descriptor holds them. Nested types such
// as map entries are not among them.
std::vector<std::string> MessageNames(const FileDescriptor& file) {
    std::vector<std::string> names;
    for (const MessageDescriptor* message : file.MessageTypes()) {
        names.push_back(message->Name());
    }
    return names;
}

// Collects the names used on the class, which can differ from the schema's field names:
// findTargetType in the schema is FindTargetType here.
std::vector<std::string> PropertyNames(const MessageDescriptor& message) {
    std::vector<std::string> names;
    for (const auto& field : message.Fields()) {
        names.push_back(field.PropertyName());
    }
    return names;
}

// The files that the last test walks through. A further schema has to be added here, and its
// messages to the total checked there.
const std::vector<const FileDescriptor*>& AllFiles() {
    // Built on the first call and not at program start, so it does not depend on the order in
    // which other source files set up their static objects. The pointers refer to the descriptors
    // themselves and not to copies.
    static const std::vector<const FileDescriptor*> files = {
        &GameLib::Data::ConfigProtobufReflection::Descriptor(),
        &GameLogic::Data::SaveDataProtobufReflection::Descriptor(),
        &GameLib::Net::ProtobufProtocol::ProtobufProtocolReflection::Descriptor(),
    };
    return files;
}

// The recorded path and package are independent of the C++ names: the package tutorial, for one,
// belongs to the namespace GameLib::Net::ProtobufProtocol.
TEST(Descriptors, FilesRecordTheirSchemaPathAndPackage) {
    const auto& config = GameLib::Data::ConfigProtobufReflection::Descriptor();
    EXPECT_EQ(config.Name(), "Protobuf/ConfigProtobuf.proto");
    EXPECT_EQ(config.Package(), "ConfigProtobuf");
    EXPECT_EQ(config.Syntax(), "proto3");
    const auto& save = GameLogic::Data::SaveDataProtobufReflection::Descriptor();
    EXPECT_EQ(save.Name(), "Protobuf/SaveDataProtobuf.proto");
    EXPECT_EQ(save.Package(), "SaveDataProtobuf");
    const auto& socket = GameLib::Net::ProtobufProtocol::ProtobufProtocolReflection::Descriptor();
    EXPECT_EQ(socket.Name(), "protobuf/ProtobufProtocol.proto");
    EXPECT_EQ(socket.Package(), "tutorial");
}

// Whole lists are compared, so a message that is added, removed or moved in a schema fails here.
// The order matters because a message's index in its file depends on it.
TEST(Descriptors, MessagesStandInDescriptorOrder) {
    EXPECT_EQ(MessageNames(GameLib::Data::ConfigProtobufReflection::Descriptor()),
              (std::vector<std::string>{"Configs",
                                        "MapDatas",
                                        "MapData",
                                        "Road",
                                        "Waypoints",
                                        "Point",
                                        "Waves",
                                        "WaveMonster",
                                        "WaveConfig",
                                        "MapPart",
                                        "MapColor",
                                        "ActivityConfig",
                                        "Card",
                                        "PayInfoConfig",
                                        "ShopInfoConfig",
                                        "WeekRewardConfig",
                                        "ItemCompositeConfig",
                                        "LanguageConfig",
                                        "MapPartConfig",
                                        "MonsterConfig",
                                        "RuleConfig",
                                        "SkillConfig",
                                        "TechnologyConfig",
                                        "SoldierConfig",
                                        "SoldierFightConfig",
                                        "AudioClipConfig",
                                        "DailyTaskConfig",
                                        "TowerConfig",
                                        "HeroConfig",
                                        "UIPathConfig"}));
    EXPECT_EQ(MessageNames(GameLogic::Data::SaveDataProtobufReflection::Descriptor()),
              (std::vector<std::string>{"GameProgressInfo", "TechnologySD", "LevelSD", "HeroSD", "WuXingSD",
                                        "BuffStatus", "ShopInfoSD"}));
    EXPECT_EQ(MessageNames(GameLib::Net::ProtobufProtocol::ProtobufProtocolReflection::Descriptor()),
              (std::vector<std::string>{"ProtobufGameMsg"}));
}

TEST(Descriptors, ClassesRegisterTheirPropertiesInDeclarationOrder) {
    EXPECT_EQ(
        PropertyNames(GameLib::Data::MapData::Descriptor()),
        (std::vector<std::string>{"Id", "Road", "Waves", "TowerPos", "Gold", "Life", "LimitTowerLv",
                                  "LimitTowerIDs", "UnlockMonsterIds", "Parts", "MapBgColor", "RoadColor"}));
    // One property for each table. The size is asserted first, because front() and back() need a
    // list that is not empty.
    const std::vector<std::string> tables = PropertyNames(GameLib::Data::Configs::Descriptor());
    ASSERT_EQ(tables.size(), 19u);
    EXPECT_EQ(tables.front(), "ActivityConfigs");
    EXPECT_EQ(tables.back(), "UIPathConfigs");
    const MessageDescriptor& progress = GameLogic::Data::GameProgressInfo::Descriptor();
    EXPECT_EQ(progress.Fields().front().Name(), "version");
    // The first declared field has number 1001, which shows that Fields() follows the declaration
    // and is not sorted by number.
    EXPECT_EQ(progress.Fields().front().Number(), 1001);
    // Looks up by field number, not by position in the list.
    EXPECT_EQ(progress.FindFieldByNumber(14)->PropertyName(), "GetFreeGoldTimestamp");
    EXPECT_EQ(GameLib::Data::SkillConfig::Descriptor().FindFieldByName("findTargetType")->PropertyName(),
              "FindTargetType");
}

TEST(Descriptors, MapFieldsHaveNestedEntryTypes) {
    const MessageDescriptor& configs = GameLib::Data::Configs::Descriptor();
    const auto* sounds = configs.FindFieldByName("AudioClipConfigs");
    // The field is used through this pointer from here on, so the test stops if the name is not
    // found.
    ASSERT_NE(sounds, nullptr);
    EXPECT_TRUE(sounds->IsMap());
    ASSERT_NE(sounds->MessageType(), nullptr);
    // Protobuf stores a map as a repeated nested message with the key in field 1 and the value in
    // field 2. The schema compiler makes that message and names it after the field:
    // AudioClipConfigs gives AudioClipConfigsEntry.
    const MessageDescriptor& entry = *sounds->MessageType();
    EXPECT_EQ(entry.FullName(), "ConfigProtobuf.Configs.AudioClipConfigsEntry");
    EXPECT_TRUE(entry.IsMapEntry());
    // Entries have no class of their own, so there is nothing to parse them into.
    EXPECT_EQ(entry.Parser(), nullptr);
    EXPECT_EQ(entry.FindFieldByNumber(1)->Name(), "key");
    EXPECT_EQ(entry.FindFieldByNumber(1)->Type(), FieldType::String);
    // Compares addresses: the value type must be the one descriptor that the class itself returns.
    EXPECT_EQ(entry.FindFieldByNumber(2)->MessageType(), &GameLib::Data::AudioClipConfig::Descriptor());
    // Equal to the number of properties of Configs checked above, one entry type for each map.
    EXPECT_EQ(configs.NestedTypes().size(), 19u);
    EXPECT_EQ(GameLib::Data::MapDatas::Descriptor().NestedTypes().at(0)->Name(), "DataEntry");
}

TEST(Descriptors, FieldKindsAreRecorded) {
    const MessageDescriptor& map = GameLib::Data::MapData::Descriptor();
    // Proto3 packs repeated numeric fields by default, writing the values together behind one tag.
    EXPECT_TRUE(map.FindFieldByName("limitTowerIDs")->IsPacked());
    EXPECT_TRUE(map.FindFieldByName("road")->IsRepeated());
    // A map is also a repeated message on the wire, so a plain list of messages has to be told
    // apart by IsMap.
    EXPECT_FALSE(map.FindFieldByName("road")->IsMap());
    EXPECT_EQ(map.FindFieldByName("waves")->MessageType(), &GameLib::Data::Waves::Descriptor());
    EXPECT_EQ(GameLib::Data::SkillConfig::Descriptor().FindFieldByNumber(13)->Type(), FieldType::Double);
    // The JSON name is formed by removing underscores and capitalising the letter after each; this
    // name has none and stays as it is.
    EXPECT_EQ(GameLib::Data::MapData::Descriptor().FindFieldByName("limitTowerIDs")->JsonName(),
              "limitTowerIDs");
}

TEST(Descriptors, SocketEnumerationHasItsValuesAndMemberNames) {
    const auto& socket = GameLib::Net::ProtobufProtocol::ProtobufProtocolReflection::Descriptor();
    ASSERT_EQ(socket.EnumTypes().size(), 1u);
    // A reference and not a copy, since the last check of this test compares its address.
    const auto& enumeration = *socket.EnumTypes()[0];
    EXPECT_EQ(enumeration.FullName(), "tutorial.GameMsgType");
    ASSERT_EQ(enumeration.Values().size(), 3u);
    EXPECT_EQ(enumeration.Values()[1].name, "HOME");
    // The schema's HOME becomes Home as a member name; both spellings are kept side by side.
    EXPECT_EQ(enumeration.Values()[1].memberName, "Home");
    // Searches by the enumeration's number, while Values() above is indexed by position.
    EXPECT_EQ(enumeration.FindValueByNumber(2)->memberName, "Work");
    const auto& field = GameLib::Net::ProtobufProtocol::ProtobufGameMsg::Descriptor().Fields().at(0);
    EXPECT_EQ(field.PropertyName(), "MsgType");
    // The message's field must lead to the same enumeration object that the file lists.
    EXPECT_EQ(field.EnumType(), &enumeration);
}

// Every registered class: its descriptor is the entry at its index, and its parser makes
// a fresh message that writes nothing, reads back equal and clones equal.
TEST(Descriptors, EveryRegisteredClassParsesWritesAndClonesAFreshMessage) {
    int classes = 0;
    for (const FileDescriptor* file : AllFiles()) {
        for (const MessageDescriptor* type : file->MessageTypes()) {
            // Adds the message's full name to any failure in this round, as the checks themselves
            // do not say which class they ran on.
            SCOPED_TRACE(type->FullName());
            // Must hold before the parser is used on the next line. Only top-level messages come
            // by here, so map entries, which have none, do not trip it.
            ASSERT_NE(type->Parser(), nullptr);
            // Empty input is a valid message in which every field has its default value.
            const auto message = type->Parser()->ParseMessage({});
            // Compares addresses, which ties the class made by the parser to the entry it was
            // found under.
            EXPECT_EQ(&message->GetDescriptor(), type);
            // Proto3 does not write plain fields that hold their default, so a fresh message takes
            // no bytes.
            EXPECT_EQ(message->CalculateSize(), 0u);
            EXPECT_TRUE(message->ToByteArray().empty());
            EXPECT_TRUE(message->CloneMessage()->Equals(*message));
            // Equal messages must have equal hash codes, or hashed containers would not find a
            // clone.
            EXPECT_EQ(message->CloneMessage()->GetHashCode(), message->GetHashCode());
            EXPECT_EQ(message->ToString(), "{}");
            ++classes;
        }
    }
    // 30 messages in the configuration file, 7 in the save data and 1 in the socket protocol. The
    // total also guards against loops that pass because a list was empty.
    EXPECT_EQ(classes, 38);
}

}  // namespace
