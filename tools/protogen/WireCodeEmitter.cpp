#include "tools/protogen/WireCodeEmitter.hpp"

namespace Protogen {

WireCodeEmitter::WireCodeEmitter(const MessageModel& message) : message_(message) {}

void WireCodeEmitter::EmitMergeFromInput(CodeWriter& out) const {
    out.Line("void {}(::GameLib::Wire::InputStream& input) {{", message_.name + "::MergeFrom");
    out.Indent();
    out.Line("while (const std::uint32_t tag = input.ReadTag()) {{");
    out.Indent();
    if (message_.fields.empty()) {
        out.Line("input.SkipField(tag);");
    } else {
        out.Line("switch (tag) {{");
        out.Indent();
        for (const FieldModel* fieldPointer : message_.byNumber) {
            const FieldModel& field = *fieldPointer;
            const std::string& m = field.member;
            out.Line("case {}:", field.tag);
            out.Indent();
            switch (field.kind) {
                case FieldKind::Int32:
                    out.Line("{} = input.ReadInt32();", m);
                    break;
                case FieldKind::Int64:
                    out.Line("{} = input.ReadInt64();", m);
                    break;
                case FieldKind::Bool:
                    out.Line("{} = input.ReadBool();", m);
                    break;
                case FieldKind::Enum:
                    out.Line("{} = static_cast<{}>(input.ReadInt32());", m, field.valueType);
                    break;
                case FieldKind::Float:
                    out.Line("{} = input.ReadFloat();", m);
                    break;
                case FieldKind::Double:
                    out.Line("{} = input.ReadDouble();", m);
                    break;
                case FieldKind::String:
                    out.Line("input.ReadString({});", m);
                    break;
                case FieldKind::Message:
                    out.Line("input.ReadMessage(mutable_{}());", field.property);
                    break;
                case FieldKind::RepeatedInt32:
                    out.Line("input.ReadPackedInt32({}.Items());", m);
                    out.Line("break;");
                    out.Outdent();
                    out.Line("case {}:", field.unpackedTag);
                    out.Indent();
                    out.Line("{}.push_back(input.ReadInt32());", m);
                    break;
                case FieldKind::RepeatedFloat:
                    out.Line("input.ReadPackedFloat({}.Items());", m);
                    out.Line("break;");
                    out.Outdent();
                    out.Line("case {}:", field.unpackedTag);
                    out.Indent();
                    out.Line("{}.push_back(input.ReadFloat());", m);
                    break;
                case FieldKind::RepeatedString:
                    out.Line("input.ReadString({}.emplace_back());", m);
                    break;
                case FieldKind::RepeatedMessage:
                    out.Line("input.ReadMessage({}.emplace_back());", m);
                    break;
                case FieldKind::Map:
                    out.Line("{}.ParseEntry(input);", m);
                    break;
            }
            out.Line("break;");
            out.Outdent();
        }
        out.Line("default:");
        out.Line("    input.SkipField(tag);");
        out.Line("    break;");
        out.Outdent();
        out.Line("}}");
    }
    out.Outdent();
    out.Line("}}");
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

void WireCodeEmitter::EmitCalculateSize(CodeWriter& out) const {
    out.Line("std::size_t {}() const {{", message_.name + "::CalculateSize");
    out.Indent();
    out.Line("std::size_t size = 0;");
    for (const FieldModel* fieldPointer : message_.byNumber) {
        const FieldModel& field = *fieldPointer;
        const std::string& m = field.member;
        const std::size_t tagSize = TagBytes(field.tag).size();
        switch (field.kind) {
            case FieldKind::Int32:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {} + ::GameLib::Wire::Int32Size({});", tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::Int64:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {} + ::GameLib::Wire::Int64Size({});", tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::Enum:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {} + ::GameLib::Wire::Int32Size(static_cast<std::int32_t>({}));",
                         tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::Bool:
            case FieldKind::Float:
            case FieldKind::Double:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {};", tagSize + (field.kind == FieldKind::Bool    ? 1
                                                       : field.kind == FieldKind::Float ? 4
                                                                                        : 8));
                out.Line("}}");
                break;
            case FieldKind::String:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {} + ::GameLib::Wire::LengthDelimitedSize({}.size());", tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::Message:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    size += {} + ::GameLib::Wire::LengthDelimitedSize({}->CalculateSize());",
                         tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::RepeatedInt32:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    std::size_t data = 0;");
                out.Line("    for (const std::int32_t value : {}) {{", m);
                out.Line("        data += ::GameLib::Wire::Int32Size(value);");
                out.Line("    }}");
                out.Line("    {} = data;", ByteSizeMember(field));
                out.Line("    size += {} + ::GameLib::Wire::LengthDelimitedSize(data);", tagSize);
                out.Line("}}");
                break;
            case FieldKind::RepeatedFloat:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    size += {} + ::GameLib::Wire::LengthDelimitedSize(4 * {}.size());", tagSize, m);
                out.Line("}}");
                break;
            case FieldKind::RepeatedString:
                out.Line("size += {} * {}.size();", tagSize, m);
                out.Line("for (const std::string& value : {}) {{", m);
                out.Line("    size += ::GameLib::Wire::LengthDelimitedSize(value.size());");
                out.Line("}}");
                break;
            case FieldKind::RepeatedMessage:
                out.Line("size += {} * {}.size();", tagSize, m);
                out.Line("for (const auto& value : {}) {{", m);
                out.Line("    size += ::GameLib::Wire::LengthDelimitedSize(value.CalculateSize());");
                out.Line("}}");
                break;
            case FieldKind::Map:
                out.Line("size += {}.CalculateSize({});", m, tagSize);
                break;
        }
    }
    out.Line("cachedSize_ = size;");
    out.Line("return size;");
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

void WireCodeEmitter::EmitWrite(CodeWriter& out) const {
    out.Line("void {}(::GameLib::Wire::OutputStream& output) const {{",
             message_.name + "::WriteToWithCachedSizes");
    out.Indent();
    if (message_.fields.empty()) {
        out.Line("(void)output;");
    }
    for (const FieldModel* fieldPointer : message_.byNumber) {
        const FieldModel& field = *fieldPointer;
        const std::string& m = field.member;
        const std::string tag = WriteTagStatement(field.tag);
        switch (field.kind) {
            case FieldKind::Int32:
            case FieldKind::Int64:
            case FieldKind::Enum:
            case FieldKind::Bool:
            case FieldKind::Float:
            case FieldKind::Double:
            case FieldKind::String: {
                const char* writer = field.kind == FieldKind::Int32   ? "output.WriteInt32({});"
                                     : field.kind == FieldKind::Int64 ? "output.WriteInt64({});"
                                     : field.kind == FieldKind::Enum
                                         ? "output.WriteInt32(static_cast<std::int32_t>({}));"
                                     : field.kind == FieldKind::Bool   ? "output.WriteBool({});"
                                     : field.kind == FieldKind::Float  ? "output.WriteFloat({});"
                                     : field.kind == FieldKind::Double ? "output.WriteDouble({});"
                                                                       : "output.WriteString({});";
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    {}", tag);
                out.Line("    {}", fmt::format(fmt::runtime(writer), m));
                out.Line("}}");
                break;
            }
            case FieldKind::Message:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    {}", tag);
                out.Line("    output.WriteLength({}->CachedSize());", m);
                out.Line("    {}->WriteToWithCachedSizes(output);", m);
                out.Line("}}");
                break;
            case FieldKind::RepeatedInt32:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    {}", tag);
                out.Line("    output.WriteLength({});", ByteSizeMember(field));
                out.Line("    for (const std::int32_t value : {}) {{", m);
                out.Line("        output.WriteInt32(value);");
                out.Line("    }}");
                out.Line("}}");
                break;
            case FieldKind::RepeatedFloat:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    {}", tag);
                out.Line("    output.WriteLength(4 * {}.size());", m);
                out.Line("    for (const float value : {}) {{", m);
                out.Line("        output.WriteFloat(value);");
                out.Line("    }}");
                out.Line("}}");
                break;
            case FieldKind::RepeatedString:
                out.Line("for (const std::string& value : {}) {{", m);
                out.Line("    {}", tag);
                out.Line("    output.WriteString(value);");
                out.Line("}}");
                break;
            case FieldKind::RepeatedMessage:
                out.Line("for (const auto& value : {}) {{", m);
                out.Line("    {}", tag);
                out.Line("    output.WriteLength(value.CachedSize());");
                out.Line("    value.WriteToWithCachedSizes(output);");
                out.Line("}}");
                break;
            case FieldKind::Map:
                out.Line("{}.WriteTo(output, {}Codec.entryTag);", m, field.property);
                break;
        }
    }
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

}  // namespace Protogen
