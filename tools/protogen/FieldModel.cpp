/*
 * Translates protobuf descriptors into plain models and refuses schemas outside the supported set
 * by throwing std::runtime_error. BuildMessageModel checks the message as a whole, then has
 * BuildFieldModel choose a kind, a C++ type and the wire tags for each field. The remaining
 * functions turn those models and tags into small pieces of C++ source text. The models keep raw
 * descriptor pointers, so the descriptors must outlive them.
 */
#include "tools/protogen/FieldModel.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <google/protobuf/descriptor.pb.h>

#include "tools/protogen/Names.hpp"

namespace Protogen {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;

// Wire types from the protobuf encoding, stored in the low three bits of a tag. kLength covers
// strings, sub-messages, packed lists and map entries.
constexpr std::uint32_t kVarint = 0;
constexpr std::uint32_t kFixed64 = 1;
constexpr std::uint32_t kLength = 2;
constexpr std::uint32_t kFixed32 = 5;

// Field 5 as a string gives 5 << 3 | 2 = 42.
std::uint32_t Tag(int number, std::uint32_t wireType) {
    return (static_cast<std::uint32_t>(number) << 3) | wireType;
}

// Operations every class declares; a property of the same name gets a trailing underscore.
constexpr std::array<std::string_view, 16> kReservedNames = {
    "Parser",      "Descriptor",    "GetDescriptor", "Clone",    "CloneMessage",
    "MergeFrom",   "CalculateSize", "CachedSize",    "WriteTo",  "WriteToWithCachedSizes",
    "ToByteArray", "Equals",        "GetHashCode",   "ToString", "ToJson",
    "IMessage",
};

// The leading "::" starts the lookup at the global namespace, so a nearer namespace of the same
// name cannot capture it. The namespace must already be written with "::" between its parts.
std::string QualifiedName(const std::string& cppNamespace, const std::string& name) {
    return "::" + cppNamespace + "::" + name;
}

// Names only the type and does not look inside it, so a message may contain itself.
std::string MessageTypeName(const Descriptor* message, const std::string& cppNamespace) {
    if (message->containing_type() != nullptr) {
        throw std::runtime_error("nested message type " + message->full_name() + " is not supported");
    }
    return QualifiedName(cppNamespace, message->name());
}

// For a map the text says "repeated message", because that is how protobuf describes a map field.
[[noreturn]] void Unsupported(const FieldDescriptor* field) {
    throw std::runtime_error(fmt::format("field {} has type {}{}, which protogen does not support",
                                         field->full_name(), field->is_repeated() ? "repeated " : "",
                                         field->type_name()));
}

}  // namespace

// A map counts as repeated, since its entries are written one by one under the same tag.
bool FieldModel::IsRepeated() const {
    return kind == FieldKind::RepeatedInt32 || kind == FieldKind::RepeatedFloat ||
           kind == FieldKind::RepeatedString || kind == FieldKind::RepeatedMessage || kind == FieldKind::Map;
}

std::string FieldModel::MemberType() const {
    switch (kind) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::Bool:
        case FieldKind::Enum:
        case FieldKind::Float:
        case FieldKind::Double:
        case FieldKind::String:
            return valueType;
        case FieldKind::Message:
            // A null pointer stands for an absent sub-message, which NotDefault relies on.
            return "std::unique_ptr<" + valueType + ">";
        case FieldKind::RepeatedInt32:
        case FieldKind::RepeatedFloat:
        case FieldKind::RepeatedString:
        case FieldKind::RepeatedMessage:
            return "::GameLib::Wire::RepeatedField<" + valueType + ">";
        case FieldKind::Map:
            return "::GameLib::Wire::MapField<" + keyType + ", " + valueType + ">";
    }
    return valueType;
}

// Fills in the names first, then the kind, type and tags. className is needed only to keep a
// property from having the name of its own class.
FieldModel BuildFieldModel(const FieldDescriptor* field, const std::string& className,
                           const std::string& cppNamespace) {
    FieldModel model;
    model.field = field;
    model.name = field->name();
    model.number = field->number();
    model.jsonName = field->json_name();
    model.property = PropertyName(field->name());
    // A field "clone" would give the property Clone, which the class already declares, so it
    // becomes Clone_.
    if (model.property == className ||
        std::find(kReservedNames.begin(), kReservedNames.end(), model.property) != kReservedNames.end()) {
        model.property += "_";
    }
    // Derived after the clash check, so the member still differs from the property.
    model.member = model.property + "_";

    // Maps must be handled before the switch. To protobuf a map is a repeated message of a nested
    // entry type, which MessageTypeName would refuse as nested.
    if (field->is_map()) {
        const FieldDescriptor* key = field->message_type()->map_key();
        const FieldDescriptor* value = field->message_type()->map_value();
        if (value->type() != FieldDescriptor::TYPE_MESSAGE) {
            Unsupported(field);
        }
        // In a map entry the key is field 1, so its tag is 8 for an int32 and 10 for a string.
        if (key->type() == FieldDescriptor::TYPE_INT32) {
            model.keyType = "std::int32_t";
            model.keyTag = Tag(1, kVarint);
        } else if (key->type() == FieldDescriptor::TYPE_STRING) {
            model.keyType = "std::string";
            model.keyTag = Tag(1, kLength);
            model.stringKey = true;
        } else {
            Unsupported(field);
        }
        model.kind = FieldKind::Map;
        model.valueType = MessageTypeName(value->message_type(), cppNamespace);
        model.tag = Tag(model.number, kLength);
        return model;
    }

    const bool repeated = field->is_repeated();
    switch (field->type()) {
        case FieldDescriptor::TYPE_INT32:
            model.valueType = "std::int32_t";
            if (repeated) {
                // Lists of numbers are written packed, as one length-delimited block, while the
                // unpacked tag lets a reader accept single values as well. Field 4 has tag 34
                // packed and 32 unpacked; for floats the unpacked tag is 37.
                model.kind = FieldKind::RepeatedInt32;
                model.tag = Tag(model.number, kLength);
                model.unpackedTag = Tag(model.number, kVarint);
            } else {
                model.kind = FieldKind::Int32;
                model.tag = Tag(model.number, kVarint);
            }
            break;
        case FieldDescriptor::TYPE_FLOAT:
            model.valueType = "float";
            if (repeated) {
                model.kind = FieldKind::RepeatedFloat;
                model.tag = Tag(model.number, kLength);
                model.unpackedTag = Tag(model.number, kFixed32);
            } else {
                model.kind = FieldKind::Float;
                model.tag = Tag(model.number, kFixed32);
            }
            break;
        case FieldDescriptor::TYPE_STRING:
            model.valueType = "std::string";
            // Strings and messages cannot be packed, so a list of them repeats this one tag and
            // unpackedTag stays 0.
            model.kind = repeated ? FieldKind::RepeatedString : FieldKind::String;
            model.tag = Tag(model.number, kLength);
            break;
        case FieldDescriptor::TYPE_MESSAGE:
            model.valueType = MessageTypeName(field->message_type(), cppNamespace);
            model.kind = repeated ? FieldKind::RepeatedMessage : FieldKind::Message;
            model.tag = Tag(model.number, kLength);
            break;
        case FieldDescriptor::TYPE_INT64:
        case FieldDescriptor::TYPE_BOOL:
        case FieldDescriptor::TYPE_ENUM:
        case FieldDescriptor::TYPE_DOUBLE:
            // FieldKind has no list form for these four types.
            if (repeated) {
                Unsupported(field);
            }
            if (field->type() == FieldDescriptor::TYPE_INT64) {
                model.kind = FieldKind::Int64;
                model.valueType = "std::int64_t";
                model.tag = Tag(model.number, kVarint);
            } else if (field->type() == FieldDescriptor::TYPE_BOOL) {
                model.kind = FieldKind::Bool;
                model.valueType = "bool";
                model.tag = Tag(model.number, kVarint);
            } else if (field->type() == FieldDescriptor::TYPE_ENUM) {
                // The type name is built from the enumeration's short name and the namespace
                // alone, which would not find one declared inside a message.
                if (field->enum_type()->containing_type() != nullptr) {
                    Unsupported(field);
                }
                model.kind = FieldKind::Enum;
                model.enumName = field->enum_type()->name();
                model.valueType = QualifiedName(cppNamespace, model.enumName);
                model.tag = Tag(model.number, kVarint);
            } else {
                model.kind = FieldKind::Double;
                model.valueType = "double";
                model.tag = Tag(model.number, kFixed64);
            }
            break;
        default:
            // Unsupported never returns, so no model leaves here with its kind still at the Int32
            // default.
            Unsupported(field);
    }
    return model;
}

// Checks the message before building any field, then fills the fields in declaration order and
// indexes them by number.
MessageModel BuildMessageModel(const Descriptor* message, const std::string& cppNamespace) {
    for (int i = 0; i < message->nested_type_count(); ++i) {
        // protoc adds a nested entry type for every map field; those are the only nested types let
        // through.
        if (!message->nested_type(i)->options().map_entry()) {
            throw std::runtime_error("nested message types in " + message->full_name() +
                                     " are not supported");
        }
    }
    // A proto3 "optional" field is refused here as well, because protobuf represents it as a oneof
    // with one member.
    if (message->enum_type_count() != 0 || message->oneof_decl_count() != 0) {
        throw std::runtime_error("nested enumerations and oneofs in " + message->full_name() +
                                 " are not supported");
    }
    MessageModel model;
    model.descriptor = message;
    model.name = message->name();
    model.qualified = QualifiedName(cppNamespace, model.name);
    model.index = message->index();
    model.fields.reserve(static_cast<std::size_t>(message->field_count()));
    for (int i = 0; i < message->field_count(); ++i) {
        model.fields.push_back(BuildFieldModel(message->field(i), model.name, cppNamespace));
        model.hasSingularMessage = model.hasSingularMessage || model.fields.back().IsSingularMessage();
    }
    // The pointers are taken only once fields is complete, because growing the vector could move
    // its elements. Moving a MessageModel keeps them valid, as the buffer moves along; a copy
    // would still point into the source's fields.
    for (const FieldModel& field : model.fields) {
        model.byNumber.push_back(&field);
    }
    // Fields declared with numbers 3, 1, 2 are listed here as 1, 2, 3, while fields keeps the
    // schema's order.
    std::sort(model.byNumber.begin(), model.byNumber.end(),
              [](const FieldModel* a, const FieldModel* b) { return a->number < b->number; });
    return model;
}

// Builds the text of a condition rather than evaluating one: an int32 field "id" with owner
// "other." gives "other.Id_ != 0".
std::string NotDefault(const FieldModel& field, const std::string& owner) {
    const std::string m = owner + field.member;
    switch (field.kind) {
        case FieldKind::Int32:
        case FieldKind::Int64:
            return m + " != 0";
        case FieldKind::Bool:
            return m;
        case FieldKind::Enum:
            return "static_cast<std::int32_t>(" + m + ") != 0";
        case FieldKind::Float:
            // Negative zero compares equal to 0.0f, so it counts as the default; the same holds
            // for doubles.
            return m + " != 0.0f";
        case FieldKind::Double:
            return m + " != 0.0";
        case FieldKind::Message:
            return m + " != nullptr";
        // Strings, lists and maps share the same emptiness test.
        default:
            return "!" + m + ".empty()";
    }
}

std::string ByteSizeMember(const FieldModel& field) {
    return field.property + "ByteSize_";
}

// Emits seven bits at a time, lowest first, with the top bit set on every byte but the last. Field
// 16 as a string has tag 130, which becomes 82 01 in hexadecimal; tag 0 would still give one byte.
std::vector<std::uint8_t> TagBytes(std::uint32_t tag) {
    std::vector<std::uint8_t> bytes;
    while (tag >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(tag | 0x80));
        tag >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(tag));
    return bytes;
}

// Fields 1 to 15 fit one byte and fields up to 2047 fit two, so their bytes are worked out now and
// written as constants. An int32 field 1 gives "output.WriteRawTag(0x08);".
std::string WriteTagStatement(std::uint32_t tag) {
    const std::vector<std::uint8_t> bytes = TagBytes(tag);
    if (bytes.size() == 1) {
        return fmt::format("output.WriteRawTag(0x{:02X});", bytes[0]);
    }
    if (bytes.size() == 2) {
        return fmt::format("output.WriteRawTag(0x{:02X}, 0x{:02X});", bytes[0], bytes[1]);
    }
    // Longer tags are encoded when the generated code runs: a string field 2048 gives
    // "output.WriteVarint32(16386u);".
    return fmt::format("output.WriteVarint32({}u);", tag);
}

}  // namespace Protogen
