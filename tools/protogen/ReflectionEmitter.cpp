#include "tools/protogen/ReflectionEmitter.hpp"

#include <utility>

#include <google/protobuf/descriptor.pb.h>

#include "tools/protogen/Names.hpp"

namespace Protogen {

namespace {

// The record keeps the schema as written: JSON names are derived from the field names
// when the descriptor is built, as for any schema that does not set them.
void ClearJsonNames(google::protobuf::DescriptorProto& message) {
    for (auto& field : *message.mutable_field()) {
        field.clear_json_name();
    }
    for (auto& nested : *message.mutable_nested_type()) {
        ClearJsonNames(nested);
    }
}

}  // namespace

ReflectionEmitter::ReflectionEmitter(const google::protobuf::FileDescriptor* file,
                                     const std::vector<MessageModel>& messages, std::string className)
    : file_(file), messages_(messages), className_(std::move(className)) {}

void ReflectionEmitter::EmitEnumDeclarations(CodeWriter& out) const {
    for (int e = 0; e < file_->enum_type_count(); ++e) {
        const google::protobuf::EnumDescriptor* enumeration = file_->enum_type(e);
        const std::string& name = enumeration->name();
        out.Line("// The schema enumeration {}; a parsed number outside it is kept as it is.",
                 enumeration->full_name());
        out.Line("enum class {} : std::int32_t {{", name);
        for (int v = 0; v < enumeration->value_count(); ++v) {
            out.Line("    {} = {},", EnumMemberName(enumeration->value(v)->name()),
                     enumeration->value(v)->number());
        }
        out.Line("}};");
        out.Blank();
        out.Line("// The member name (\"{}\"), or empty for a number outside the enumeration.",
                 EnumMemberName(enumeration->value(0)->name()));
        out.Line("std::string_view {}MemberName({} value) noexcept;", name, name);
        out.Line("// The schema's name (\"{}\"), or empty for a number outside the enumeration.",
                 enumeration->value(0)->name());
        out.Line("std::string_view {}SchemaName({} value) noexcept;", name, name);
        out.Blank();
    }
}

void ReflectionEmitter::EmitHolderDeclaration(CodeWriter& out) const {
    out.Line("// The descriptor of the schema file {}.", file_->name());
    out.Line("class {} final {{", className_);
    out.Line("public:");
    out.Line("    {}() = delete;", className_);
    out.Line("    // Built once, at first use, from the compiled schema; read-only afterwards.");
    out.Line("    static const ::GameLib::Wire::FileDescriptor& Descriptor();");
    out.Line("}};");
    out.Blank();
}

void ReflectionEmitter::EmitDefinitions(CodeWriter& out) const {
    google::protobuf::FileDescriptorProto proto;
    file_->CopyTo(&proto);
    for (auto& message : *proto.mutable_message_type()) {
        ClearJsonNames(message);
    }
    std::string data;
    proto.SerializeToString(&data);

    out.Line("namespace {{");
    out.Blank();
    out.Line("// The compiled schema: the serialized file-descriptor record, {} bytes.", data.size());
    out.Line("constexpr std::uint8_t kDescriptorData[] = {{");
    for (std::size_t i = 0; i < data.size(); i += 16) {
        std::string line = "   ";
        for (std::size_t j = i; j < data.size() && j < i + 16; ++j) {
            line += fmt::format(" 0x{:02X},", static_cast<unsigned char>(data[j]));
        }
        out.Line("{}", line);
    }
    out.Line("}};");
    out.Blank();
    for (const MessageModel& message : messages_) {
        std::string names;
        for (const FieldModel& field : message.fields) {
            names += (names.empty() ? "\"" : ", \"") + field.property + "\"";
        }
        out.Line("constexpr std::string_view k{}Properties[] = {{{}}};", message.name, names);
    }
    for (int e = 0; e < file_->enum_type_count(); ++e) {
        const google::protobuf::EnumDescriptor* enumeration = file_->enum_type(e);
        std::string names;
        for (int v = 0; v < enumeration->value_count(); ++v) {
            names += (names.empty() ? "\"" : ", \"") + EnumMemberName(enumeration->value(v)->name()) + "\"";
        }
        out.Line("constexpr std::string_view k{}Members[] = {{{}}};", enumeration->name(), names);
    }
    out.Blank();
    for (int e = 0; e < file_->enum_type_count(); ++e) {
        const std::string& name = file_->enum_type(e)->name();
        out.Line("nlohmann::ordered_json {0}ToJson({0} value) {{", name);
        out.Line("    const std::string_view name = {}SchemaName(value);", name);
        out.Line("    if (name.empty()) {{");
        out.Line("        return static_cast<std::int32_t>(value);");
        out.Line("    }}");
        out.Line("    return std::string(name);");
        out.Line("}}");
        out.Blank();
    }
    out.Line("}}  // namespace");
    out.Blank();

    for (int e = 0; e < file_->enum_type_count(); ++e) {
        const google::protobuf::EnumDescriptor* enumeration = file_->enum_type(e);
        const std::string& name = enumeration->name();
        for (const bool member : {true, false}) {
            out.Line("std::string_view {0}{1}Name({0} value) noexcept {{", name,
                     member ? "Member" : "Schema");
            out.Line("    switch (value) {{");
            for (int v = 0; v < enumeration->value_count(); ++v) {
                const std::string& valueName = enumeration->value(v)->name();
                // Aliases share a number; the first name declared for it wins.
                if (enumeration->FindValueByNumber(enumeration->value(v)->number()) !=
                    enumeration->value(v)) {
                    continue;
                }
                out.Line("        case {}::{}:", name, EnumMemberName(valueName));
                out.Line("            return \"{}\";", member ? EnumMemberName(valueName) : valueName);
            }
            out.Line("    }}");
            out.Line("    return {{}};");
            out.Line("}}");
            out.Blank();
        }
    }

    out.Line("const ::GameLib::Wire::FileDescriptor& {}::Descriptor() {{", className_);
    out.Line("    static const std::unique_ptr<::GameLib::Wire::FileDescriptor> file = [] {{");
    out.Line("        const ::GameLib::Wire::GeneratedMessageInfo messages[] = {{");
    for (const MessageModel& message : messages_) {
        out.Line("            {{&{0}::Parser(), k{0}Properties}},", message.name);
    }
    out.Line("        }};");
    if (file_->enum_type_count() > 0) {
        out.Line("        const ::GameLib::Wire::GeneratedEnumInfo enums[] = {{");
        for (int e = 0; e < file_->enum_type_count(); ++e) {
            out.Line("            {{k{}Members}},", file_->enum_type(e)->name());
        }
        out.Line("        }};");
        out.Line(
            "        return ::GameLib::Wire::FileDescriptor::BuildFrom(kDescriptorData, messages, enums);");
    } else {
        out.Line(
            "        return ::GameLib::Wire::FileDescriptor::BuildFrom(kDescriptorData, messages, {{}});");
    }
    out.Line("    }}();");
    out.Line("    return *file;");
    out.Line("}}");
    out.Blank();
}

}  // namespace Protogen
