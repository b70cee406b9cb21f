#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/wire/EnumDescriptor.hpp"
#include "formats/wire/FieldDescriptor.hpp"
#include "formats/wire/MessageDescriptor.hpp"

namespace GameLib::Wire {

class InputStream;
class IMessageParser;

// What a generated descriptor holder registers for one top-level message of its file, in
// descriptor order: the class's parser and its property names in field declaration order.
struct GeneratedMessageInfo {
    const IMessageParser* parser = nullptr;
    std::span<const std::string_view> propertyNames;
};

// The member names of one top-level enumeration, in value declaration order.
struct GeneratedEnumInfo {
    std::span<const std::string_view> memberNames;
};

// A schema file's descriptor, built once from the file's serialized compiled descriptor
// (the standard FileDescriptorProto record). It serves the text form and reflection; the
// message classes parse and write without it.
class FileDescriptor final {
public:
    // Fails with std::logic_error when the record is malformed, names a type it does not
    // declare (files here import nothing) or does not match the registered classes.
    static std::unique_ptr<FileDescriptor> BuildFrom(std::span<const std::uint8_t> serialized,
                                                     std::span<const GeneratedMessageInfo> messages,
                                                     std::span<const GeneratedEnumInfo> enums);

    // The schema source's path as recorded ("Protobuf/ConfigProtobuf.proto").
    const std::string& Name() const noexcept { return name_; }
    const std::string& Package() const noexcept { return package_; }
    const std::string& Syntax() const noexcept { return syntax_; }

    // Top-level messages in descriptor order; the entry types of map fields are nested.
    const std::vector<const MessageDescriptor*>& MessageTypes() const noexcept { return messages_; }
    const std::vector<const EnumDescriptor*>& EnumTypes() const noexcept { return enums_; }

    // By full name ("ConfigProtobuf.MapData") or, for top-level types, by plain name.
    const MessageDescriptor* FindMessageTypeByName(std::string_view name) const noexcept;
    const EnumDescriptor* FindEnumTypeByName(std::string_view name) const noexcept;

    std::span<const std::uint8_t> SerializedData() const noexcept { return serialized_; }

private:
    FileDescriptor() = default;

    void Parse(InputStream& input);
    MessageDescriptor& ParseMessage(InputStream& input, const MessageDescriptor* containing);
    void ParseField(InputStream& input, MessageDescriptor& message);
    EnumDescriptor& ParseEnum(InputStream& input);
    void Link();
    void Register(std::span<const GeneratedMessageInfo> messages, std::span<const GeneratedEnumInfo> enums);

    std::string name_;
    std::string package_;
    std::string syntax_;
    std::vector<std::uint8_t> serialized_;
    std::vector<std::unique_ptr<MessageDescriptor>> allMessages_;
    std::vector<const MessageDescriptor*> messages_;
    std::vector<std::unique_ptr<EnumDescriptor>> allEnums_;
    std::vector<const EnumDescriptor*> enums_;
};

}  // namespace GameLib::Wire
