#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "formats/wire/FieldDescriptor.hpp"

namespace GameLib::Wire {

class FileDescriptor;
class IMessageParser;

// One message type of a schema file: its fields in declaration order, its nested types
// (the entry types of its map fields) and the parser of its class.
class MessageDescriptor final {
public:
    const std::string& Name() const noexcept { return name_; }
    const std::string& FullName() const noexcept { return fullName_; }
    // Position among the file's top-level messages (or the containing type's nested ones).
    int Index() const noexcept { return index_; }
    const FileDescriptor& File() const noexcept { return *file_; }
    const MessageDescriptor* ContainingType() const noexcept { return containingType_; }
    bool IsMapEntry() const noexcept { return mapEntry_; }

    const std::vector<FieldDescriptor>& Fields() const noexcept { return fields_; }
    const std::vector<const MessageDescriptor*>& NestedTypes() const noexcept { return nested_; }

    // The parser of the generated class; none for a map's entry type, which has no class.
    const IMessageParser* Parser() const noexcept { return parser_; }

    const FieldDescriptor* FindFieldByNumber(int number) const noexcept {
        for (const FieldDescriptor& field : fields_) {
            if (field.Number() == number) {
                return &field;
            }
        }
        return nullptr;
    }

    const FieldDescriptor* FindFieldByName(std::string_view name) const noexcept {
        for (const FieldDescriptor& field : fields_) {
            if (field.Name() == name) {
                return &field;
            }
        }
        return nullptr;
    }

private:
    friend class FileDescriptor;

    std::string name_;
    std::string fullName_;
    int index_ = 0;
    bool mapEntry_ = false;
    const FileDescriptor* file_ = nullptr;
    const MessageDescriptor* containingType_ = nullptr;
    const IMessageParser* parser_ = nullptr;
    std::vector<FieldDescriptor> fields_;
    std::vector<const MessageDescriptor*> nested_;
};

}  // namespace GameLib::Wire
