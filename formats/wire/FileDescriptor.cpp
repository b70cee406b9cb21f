/*
 * Builds a linked descriptor tree from a serialized schema record. BuildFrom runs three passes in
 * a fixed order: Parse reads names, numbers and type names, Link turns the type names into
 * pointers, and Register adds what the generated classes supply. The allMessages_ and allEnums_
 * lists own the descriptors; the other lists and links are plain pointers into them, so they are
 * valid only while the FileDescriptor lives.
 */
#include "formats/wire/FileDescriptor.hpp"

#include <cctype>
#include <stdexcept>

#include "formats/wire/InputStream.hpp"
#include "formats/wire/ParseError.hpp"
#include "formats/wire/WireFormat.hpp"

namespace GameLib::Wire {

namespace {

constexpr std::uint32_t Tag(std::uint32_t number, WireType type) {
    return MakeTag(number, type);
}
constexpr WireType kLength = WireType::LengthDelimited;
constexpr WireType kVarint = WireType::Varint;

// Runs `body` for every tag of the length-delimited record that starts at the input.
template <class Body>
void ForEachField(InputStream& input, Body&& body) {
    // The limit makes ReadTag return 0 at the end of this record instead of running into the bytes
    // after it. The body has to consume the value of each tag it is given, by reading or skipping
    // it, or the next ReadTag would start in the middle of a value. Records nest, so the outer
    // limit is put back afterwards.
    const std::size_t length = input.ReadLength();
    const std::uint8_t* outer = input.PushLimit(length);
    input.EnterNested();
    while (const std::uint32_t tag = input.ReadTag()) {
        body(tag);
    }
    input.LeaveNested();
    input.PopLimit(outer);
}

std::string UpperFirst(const std::string& name) {
    std::string result = name;
    if (!result.empty()) {
        // toupper is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    }
    return result;
}

// The JSON name the schema compiler derives: underscores dropped, the letter after one upper-cased.
std::string JsonNameOf(const std::string& name) {
    std::string result;
    // "limit_tower_ids" becomes "limitTowerIds". An underscore only sets the flag, so several in a
    // row act as one and a trailing one just disappears.
    bool upperNext = false;
    for (const char c : name) {
        if (c == '_') {
            upperNext = true;
        } else if (upperNext) {
            result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            upperNext = false;
        } else {
            result += c;
        }
    }
    return result;
}

// Packing joins bare numbers into one block; these four types have values that need their own
// length or end marker, so they cannot be packed.
bool IsPackableType(FieldType type) {
    return type != FieldType::String && type != FieldType::Bytes && type != FieldType::Message &&
           type != FieldType::Group;
}

}  // namespace

std::unique_ptr<FileDescriptor> FileDescriptor::BuildFrom(std::span<const std::uint8_t> serialized,
                                                          std::span<const GeneratedMessageInfo> messages,
                                                          std::span<const GeneratedEnumInfo> enums) {
    std::unique_ptr<FileDescriptor> file(new FileDescriptor());
    // The descriptor keeps its own copy, which SerializedData hands out later, so the caller's
    // bytes need not outlive this call.
    file->serialized_.assign(serialized.begin(), serialized.end());
    try {
        InputStream input(file->serialized_);
        file->Parse(input);
    } catch (const ParseError& error) {
        // The record is compiled into the program, so bad bytes count as a programming error and
        // not as bad input.
        throw std::logic_error(std::string("malformed compiled schema descriptor: ") + error.what());
    }
    // Link comes first because Register overwrites the property names Link derives and uses the
    // full names in its error texts.
    file->Link();
    file->Register(messages, enums);
    return file;
}

void FileDescriptor::Parse(InputStream& input) {
    while (const std::uint32_t tag = input.ReadTag()) {
        if (tag == Tag(1, kLength)) {
            input.ReadString(name_);
        } else if (tag == Tag(2, kLength)) {
            input.ReadString(package_);
        } else if (tag == Tag(4, kLength)) {
            MessageDescriptor& message = ParseMessage(input, nullptr);
            // The size before the push is the position the message is about to take, so the first
            // one gets 0.
            message.index_ = static_cast<int>(messages_.size());
            messages_.push_back(&message);
        } else if (tag == Tag(5, kLength)) {
            EnumDescriptor& enumeration = ParseEnum(input);
            enumeration.index_ = static_cast<int>(enums_.size());
            enums_.push_back(&enumeration);
        } else if (tag == Tag(12, kLength)) {
            input.ReadString(syntax_);
        } else {
            input.SkipField(tag);
        }
    }
    // A record leaves the syntax out for proto2. Link compares this text when it decides on
    // packing.
    if (syntax_.empty()) {
        syntax_ = "proto2";
    }
}

MessageDescriptor& FileDescriptor::ParseMessage(InputStream& input, const MessageDescriptor* containing) {
    // The message is held through a unique_ptr, so this reference survives the growth of
    // allMessages_ when nested messages are added. It is also appended before its nested messages,
    // an order Link relies on.
    auto& message = *allMessages_.emplace_back(new MessageDescriptor());
    message.file_ = this;
    message.containingType_ = containing;
    ForEachField(input, [&](std::uint32_t tag) {
        if (tag == Tag(1, kLength)) {
            input.ReadString(message.name_);
        } else if (tag == Tag(2, kLength)) {
            ParseField(input, message);
        } else if (tag == Tag(3, kLength)) {
            MessageDescriptor& nested = ParseMessage(input, &message);
            nested.index_ = static_cast<int>(message.nested_.size());
            message.nested_.push_back(&nested);
        } else if (tag == Tag(7, kLength)) {
            // Field 7 holds the message's options, and option 7 in it is map_entry, the mark of an
            // entry type generated for a map field.
            ForEachField(input, [&](std::uint32_t optionTag) {
                if (optionTag == Tag(7, kVarint)) {
                    message.mapEntry_ = input.ReadBool();
                } else {
                    input.SkipField(optionTag);
                }
            });
        } else {
            input.SkipField(tag);
        }
    });
    return message;
}

void FileDescriptor::ParseField(InputStream& input, MessageDescriptor& message) {
    // The reference points into the vector itself and would dangle if another field were appended.
    // That does not happen before this call returns.
    FieldDescriptor& field = message.fields_.emplace_back();
    field.index_ = static_cast<int>(message.fields_.size() - 1);
    ForEachField(input, [&](std::uint32_t tag) {
        if (tag == Tag(1, kLength)) {
            input.ReadString(field.name_);
        } else if (tag == Tag(3, kVarint)) {
            field.number_ = input.ReadInt32();
        } else if (tag == Tag(4, kVarint)) {
            // The label is 1 for optional, 2 for required and 3 for repeated.
            field.repeated_ = input.ReadInt32() == 3;
        } else if (tag == Tag(5, kVarint)) {
            field.type_ = static_cast<FieldType>(input.ReadInt32());
        } else if (tag == Tag(6, kLength)) {
            // Just the name is kept for now: the type may be declared further on in the record, so
            // Link looks it up once everything is parsed.
            input.ReadString(field.typeName_);
        } else if (tag == Tag(10, kLength)) {
            input.ReadString(field.jsonName_);
        } else if (tag == Tag(8, kLength)) {
            ForEachField(input, [&](std::uint32_t optionTag) {
                // Option 2 is packed. When it is absent packedOption_ stays true, which leaves the
                // decision to the other conditions in Link.
                if (optionTag == Tag(2, kVarint)) {
                    field.packedOption_ = input.ReadBool();
                } else {
                    input.SkipField(optionTag);
                }
            });
        } else {
            input.SkipField(tag);
        }
    });
}

EnumDescriptor& FileDescriptor::ParseEnum(InputStream& input) {
    auto& enumeration = *allEnums_.emplace_back(new EnumDescriptor());
    enumeration.file_ = this;
    ForEachField(input, [&](std::uint32_t tag) {
        if (tag == Tag(1, kLength)) {
            input.ReadString(enumeration.name_);
        } else if (tag == Tag(2, kLength)) {
            EnumValueDescriptor& value = enumeration.values_.emplace_back();
            ForEachField(input, [&](std::uint32_t valueTag) {
                if (valueTag == Tag(1, kLength)) {
                    input.ReadString(value.name);
                } else if (valueTag == Tag(2, kVarint)) {
                    value.number = input.ReadInt32();
                } else {
                    input.SkipField(valueTag);
                }
            });
            // Set after the loop, when the name has been read. It is a default that Register
            // replaces with the generated member name.
            value.memberName = value.name;
        } else {
            input.SkipField(tag);
        }
    });
    return enumeration;
}

void FileDescriptor::Link() {
    const std::string prefix = package_.empty() ? std::string() : package_ + ".";
    // A containing message stands before its nested ones in allMessages_, so its full name is
    // ready when theirs are built: package "A", message "B" and nested "C" give "A.B" and then
    // "A.B.C".
    for (const auto& message : allMessages_) {
        message->fullName_ = message->containingType_ != nullptr
                                 ? message->containingType_->fullName_ + "." + message->name_
                                 : prefix + message->name_;
    }
    for (const auto& enumeration : allEnums_) {
        enumeration->fullName_ = prefix + enumeration->name_;
    }
    // A separate pass, because the lookups below compare full names and a field may refer to a
    // message that comes later in the list.
    for (const auto& message : allMessages_) {
        for (FieldDescriptor& field : message->fields_) {
            field.containingType_ = message.get();
            field.propertyName_ = UpperFirst(field.name_);
            if (field.jsonName_.empty()) {
                field.jsonName_ = JsonNameOf(field.name_);
            }
            // Compiled records write fully qualified names with a leading dot, while fullName_ has
            // none: ".ConfigProtobuf.MapData" is looked up as "ConfigProtobuf.MapData".
            const std::string_view typeName =
                std::string_view(field.typeName_).substr(field.typeName_.starts_with('.') ? 1 : 0);
            if (field.type_ == FieldType::Message || field.type_ == FieldType::Group) {
                field.messageType_ = FindMessageTypeByName(typeName);
                if (field.messageType_ == nullptr) {
                    throw std::logic_error("schema descriptor names an unknown message type " +
                                           field.typeName_);
                }
                // On the wire a map is a repeated message of key and value entries, so both
                // conditions together identify one.
                field.map_ = field.repeated_ && field.messageType_->IsMapEntry();
            } else if (field.type_ == FieldType::Enum) {
                field.enumType_ = FindEnumTypeByName(typeName);
                if (field.enumType_ == nullptr) {
                    throw std::logic_error("schema descriptor names an unknown enumeration " +
                                           field.typeName_);
                }
            }
            // In a proto3 file a repeated Int32 without options is packed, while a repeated
            // String, or an Int32 with packed set to false, is not.
            field.packed_ =
                field.repeated_ && IsPackableType(field.type_) && field.packedOption_ && syntax_ == "proto3";
        }
    }
}

void FileDescriptor::Register(std::span<const GeneratedMessageInfo> messages,
                              std::span<const GeneratedEnumInfo> enums) {
    // The spans are matched to the descriptors by position alone, so the counts have to agree
    // before the loops index both sides.
    if (messages.size() != messages_.size() || enums.size() != enums_.size()) {
        throw std::logic_error("generated classes do not match the schema descriptor of " + name_);
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // The public list holds const pointers, but ParseMessage created the objects as non-const,
        // so casting the const away is well defined.
        auto& message = const_cast<MessageDescriptor&>(*messages_[i]);
        if (messages[i].propertyNames.size() != message.fields_.size()) {
            throw std::logic_error("generated properties do not match the fields of " + message.fullName_);
        }
        message.parser_ = messages[i].parser;
        // Only top-level messages are covered here; nested ones keep the names that Link made with
        // UpperFirst.
        for (std::size_t f = 0; f < message.fields_.size(); ++f) {
            message.fields_[f].propertyName_ = std::string(messages[i].propertyNames[f]);
        }
    }
    for (std::size_t i = 0; i < enums.size(); ++i) {
        auto& enumeration = const_cast<EnumDescriptor&>(*enums_[i]);
        if (enums[i].memberNames.size() != enumeration.values_.size()) {
            throw std::logic_error("generated members do not match the values of " + enumeration.fullName_);
        }
        for (std::size_t v = 0; v < enumeration.values_.size(); ++v) {
            enumeration.values_[v].memberName = std::string(enums[i].memberNames[v]);
        }
    }
}

const MessageDescriptor* FileDescriptor::FindMessageTypeByName(std::string_view name) const noexcept {
    for (const auto& message : allMessages_) {
        // A nested message matches by full name only, as its plain name may occur in several
        // containers. The first match in record order wins.
        if (message->fullName_ == name || (message->containingType_ == nullptr && message->name_ == name)) {
            return message.get();
        }
    }
    return nullptr;
}

const EnumDescriptor* FileDescriptor::FindEnumTypeByName(std::string_view name) const noexcept {
    for (const auto& enumeration : allEnums_) {
        if (enumeration->fullName_ == name || enumeration->name_ == name) {
            return enumeration.get();
        }
    }
    return nullptr;
}

}  // namespace GameLib::Wire
