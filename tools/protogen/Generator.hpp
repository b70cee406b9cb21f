#pragma once

#include <string>

#include <google/protobuf/compiler/code_generator.h>

namespace Protogen {

// The protoc plugin that makes the game's message classes: for each schema file
// "Dir/Name.proto" it writes "Dir/Name.pb.hpp" and "Dir/Name.pb.cpp" on the wire runtime
// in formats/wire. Parameter: include_prefix=<path/> (the folder the generated header is
// included from, e.g. "formats/" for #include "formats/Protobuf/ConfigProtobuf.pb.hpp").
//
// The C++ shape of a generated class T (namespace = the file's namespace option, dots as ::):
// - `final`, derived from GameLib::Wire::IMessage; value semantics: copying copies deeply,
//   moving is cheap; Clone() returns a deep copy.
// - Static Parser() (ParseFrom(bytes) -> T, throws Wire::ParseError) and Descriptor().
// - For each field, in schema order, `static constexpr int <Property>FieldNumber`, and for a
//   list or map field a constexpr codec constant `<Property>Codec` holding its tags.
// - Properties are named after the field with the first letter upper-cased ("limitTowerIDs"
//   -> LimitTowerIDs, "id" -> Id):
//     scalar / enum:  <P>() const and set_<P>(value)
//     string:         const std::string& <P>() const, set_<P>(std::string) and
//                     set_<P>(const char*), which refuses null with std::invalid_argument("value")
//     sub-message:    has_<P>(), <P>() -> pointer or null when absent, mutable_<P>() (creates it
//                     empty when absent), set_<P>(std::unique_ptr<M>) (null = absent),
//                     set_<P>(M), clear_<P>()
//     list / map:     <P>() -> the owned Wire::RepeatedField / Wire::MapField itself, for
//                     filling or reading in place; no setter.
//   A property that would clash with an operation or the class name gets a trailing "_".
// - Operations: MergeFrom(const T&), MergeFrom(T&&), MergeFrom(Wire::InputStream&),
//   CalculateSize(), WriteTo / ToByteArray (from IMessage), Equals, operator==,
//   GetHashCode(), ToString() (one-line JSON) and ToJson().
// Supported field types: int32, int64, bool, enum, float, double, string, message,
// repeated int32 / float / string / message and map<int32 or string, message>; files must
// import nothing and messages must not nest types other than map entries.
class Generator final : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
};

}  // namespace Protogen
