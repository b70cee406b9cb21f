#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

namespace Protogen {

// The field kinds the generated classes support: what the game's schemas use. Anything
// else is refused with an error that names the field.
enum class FieldKind {
    Int32,
    Int64,
    Bool,
    Enum,
    Float,
    Double,
    String,
    Message,
    RepeatedInt32,
    RepeatedFloat,
    RepeatedString,
    RepeatedMessage,
    Map,
};

// One field as the generator needs it: names, C++ types and tags.
struct FieldModel {
    const google::protobuf::FieldDescriptor* field = nullptr;
    FieldKind kind = FieldKind::Int32;
    std::string name;      // as the schema spells it: "limitTowerIDs"
    std::string property;  // the property: "LimitTowerIDs"
    std::string member;    // the data member: "LimitTowerIDs_"
    std::string jsonName;  // the JSON member name
    int number = 0;
    std::uint32_t tag = 0;          // the tag the field is written under
    std::uint32_t unpackedTag = 0;  // a repeated number's single-value tag, also read
    std::string valueType;          // scalar, enum, string or message type; element or map value type
    std::string keyType;            // map key type
    std::uint32_t keyTag = 0;
    bool stringKey = false;
    std::string enumName;  // enumeration type name (without namespace) for Enum fields

    bool IsRepeated() const;
    bool IsSingularMessage() const { return kind == FieldKind::Message; }
    // The C++ type of the data member.
    std::string MemberType() const;
};

struct MessageModel {
    const google::protobuf::Descriptor* descriptor = nullptr;
    std::string name;                         // the class name
    std::string qualified;                    // "::GameLib::Data::MapData"
    int index = 0;                            // descriptor index in the file
    std::vector<FieldModel> fields;           // declaration order
    std::vector<const FieldModel*> byNumber;  // ascending field number: the write order
    bool hasSingularMessage = false;
};

// Fails with std::runtime_error (message names the field) for kinds outside FieldKind.
FieldModel BuildFieldModel(const google::protobuf::FieldDescriptor* field, const std::string& className,
                           const std::string& cppNamespace);

MessageModel BuildMessageModel(const google::protobuf::Descriptor* message, const std::string& cppNamespace);

// The C++ condition under which a singular field of `owner` ("" or "other.") differs from
// its default, which is when it is written; for a list or map, that it is not empty.
std::string NotDefault(const FieldModel& field, const std::string& owner = "");

// The member that keeps a packed varint list's byte size from CalculateSize for the write.
std::string ByteSizeMember(const FieldModel& field);

// The tag's varint bytes.
std::vector<std::uint8_t> TagBytes(std::uint32_t tag);
// The statement that writes the tag to `output`.
std::string WriteTagStatement(std::uint32_t tag);

}  // namespace Protogen
