#pragma once

#include <string>

namespace GameLib::Wire {

class EnumDescriptor;
class MessageDescriptor;

// Field types as the schema's compiled descriptor numbers them.
enum class FieldType : int {
    Double = 1,
    Float = 2,
    Int64 = 3,
    UInt64 = 4,
    Int32 = 5,
    Fixed64 = 6,
    Fixed32 = 7,
    Bool = 8,
    String = 9,
    Group = 10,
    Message = 11,
    Bytes = 12,
    UInt32 = 13,
    Enum = 14,
    SFixed32 = 15,
    SFixed64 = 16,
    SInt32 = 17,
    SInt64 = 18,
};

// One field of a message type, as the compiled schema declares it.
class FieldDescriptor final {
public:
    // The name as the schema spells it ("limitTowerIDs").
    const std::string& Name() const noexcept { return name_; }
    // The name of the class's property ("LimitTowerIDs").
    const std::string& PropertyName() const noexcept { return propertyName_; }
    const std::string& JsonName() const noexcept { return jsonName_; }
    int Number() const noexcept { return number_; }
    FieldType Type() const noexcept { return type_; }
    // Position in the message's declaration order.
    int Index() const noexcept { return index_; }
    bool IsRepeated() const noexcept { return repeated_; }
    bool IsMap() const noexcept { return map_; }
    // A repeated number field written as one packed block.
    bool IsPacked() const noexcept { return packed_; }

    const MessageDescriptor& ContainingType() const noexcept { return *containingType_; }
    // The value type of a message field, the entry type of a map field; else none.
    const MessageDescriptor* MessageType() const noexcept { return messageType_; }
    const EnumDescriptor* EnumType() const noexcept { return enumType_; }

private:
    friend class FileDescriptor;

    std::string name_;
    std::string propertyName_;
    std::string jsonName_;
    std::string typeName_;
    int number_ = 0;
    FieldType type_ = FieldType::Int32;
    int index_ = 0;
    bool repeated_ = false;
    bool map_ = false;
    bool packed_ = false;
    bool packedOption_ = true;
    const MessageDescriptor* containingType_ = nullptr;
    const MessageDescriptor* messageType_ = nullptr;
    const EnumDescriptor* enumType_ = nullptr;
};

}  // namespace GameLib::Wire
