#pragma once

#include <string>

#include <google/protobuf/descriptor.h>

namespace Protogen {

// A schema field name as a property: first letter upper-cased, underscores dropped with
// the letter after one upper-cased ("limitTowerIDs" -> "LimitTowerIDs", "id" -> "Id").
std::string PropertyName(const std::string& fieldName);

// An enumeration value in member form: "MOBILE" -> "Mobile", "SOME_VALUE" -> "SomeValue".
std::string EnumMemberName(const std::string& valueName);

// The C++ namespace of a file's classes: its namespace option with dots as "::"
// ("GameLib.Data" -> "GameLib::Data"), else its package.
std::string CppNamespace(const google::protobuf::FileDescriptor* file);

// The file's base name without extension: "Protobuf/ConfigProtobuf.proto" -> "ConfigProtobuf".
std::string FileBaseName(const google::protobuf::FileDescriptor* file);

// The generated files' path without extension: "Protobuf/ConfigProtobuf".
std::string FileStem(const google::protobuf::FileDescriptor* file);

}  // namespace Protogen
