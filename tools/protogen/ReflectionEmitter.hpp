#pragma once

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

#include "tools/protogen/CodeWriter.hpp"
#include "tools/protogen/FieldModel.hpp"

namespace Protogen {

// Writes a schema file's enumerations and its descriptor holder: the class whose
// Descriptor() builds the file's descriptor from the embedded compiled schema record and
// registers each message's parser and property names.
class ReflectionEmitter final {
public:
    ReflectionEmitter(const google::protobuf::FileDescriptor* file, const std::vector<MessageModel>& messages,
                      std::string className);

    void EmitEnumDeclarations(CodeWriter& out) const;
    void EmitHolderDeclaration(CodeWriter& out) const;
    void EmitDefinitions(CodeWriter& out) const;

    const std::string& ClassName() const { return className_; }

private:
    const google::protobuf::FileDescriptor* file_;
    const std::vector<MessageModel>& messages_;
    std::string className_;
};

}  // namespace Protogen
