#pragma once

#include <string>
#include <vector>

namespace GameLib::Wire {

class FileDescriptor;

// One value of an enumeration: its schema name ("MOBILE") and its member name ("Mobile").
struct EnumValueDescriptor {
    std::string name;
    std::string memberName;
    int number = 0;
};

class EnumDescriptor final {
public:
    const std::string& Name() const noexcept { return name_; }
    const std::string& FullName() const noexcept { return fullName_; }
    int Index() const noexcept { return index_; }
    const FileDescriptor& File() const noexcept { return *file_; }
    const std::vector<EnumValueDescriptor>& Values() const noexcept { return values_; }

    // The first value declared with the number, or none.
    const EnumValueDescriptor* FindValueByNumber(int number) const noexcept {
        for (const EnumValueDescriptor& value : values_) {
            if (value.number == number) {
                return &value;
            }
        }
        return nullptr;
    }

private:
    friend class FileDescriptor;

    std::string name_;
    std::string fullName_;
    int index_ = 0;
    const FileDescriptor* file_ = nullptr;
    std::vector<EnumValueDescriptor> values_;
};

}  // namespace GameLib::Wire
