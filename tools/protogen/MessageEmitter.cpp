#include "tools/protogen/MessageEmitter.hpp"

#include <utility>

#include "tools/protogen/WireCodeEmitter.hpp"

namespace Protogen {

namespace {

// The JSON value of one scalar of the field's kind held in `expression`.
std::string JsonScalar(const FieldModel& field, const std::string& expression) {
    switch (field.kind) {
        case FieldKind::Int64:
            return "JsonText::FromInt64(" + expression + ")";
        case FieldKind::Float:
        case FieldKind::RepeatedFloat:
            return "JsonText::FromFloat(" + expression + ")";
        case FieldKind::Double:
            return "JsonText::FromDouble(" + expression + ")";
        case FieldKind::Enum:
            return field.enumName + "ToJson(" + expression + ")";
        case FieldKind::Message:
        case FieldKind::RepeatedMessage:
        case FieldKind::Map:
            return expression + ".ToJson()";
        default:
            return expression;
    }
}

}  // namespace

MessageEmitter::MessageEmitter(const MessageModel& message, std::string reflectionClass)
    : message_(message), reflectionClass_(std::move(reflectionClass)) {}

void MessageEmitter::EmitDeclaration(CodeWriter& out) const {
    const std::string& name = message_.name;
    out.Line("// The schema message {}.", message_.descriptor->full_name());
    out.Line("class {} final : public ::GameLib::Wire::IMessage {{", name);
    out.Line("public:");
    out.Indent();
    out.Line("static const ::GameLib::Wire::MessageParser<{}>& Parser();", name);
    out.Line("static const ::GameLib::Wire::MessageDescriptor& Descriptor();");
    out.Blank();
    EmitConstants(out);
    out.Line("{}() = default;", name);
    out.Line("{0}(const {0}& other);", name);
    out.Line("{0}({0}&& other) noexcept = default;", name);
    out.Line("{0}& operator=(const {0}& other);", name);
    out.Line("{0}& operator=({0}&& other) noexcept = default;", name);
    out.Line("~{}() override = default;", name);
    out.Blank();
    for (const FieldModel& field : message_.fields) {
        EmitProperties(out, field);
    }
    out.Line("const ::GameLib::Wire::MessageDescriptor& GetDescriptor() const override;");
    out.Line("// A deep copy: it shares nothing with this message.");
    out.Line("{0} Clone() const {{ return {0}(*this); }}", name);
    out.Line("std::unique_ptr<::GameLib::Wire::IMessage> CloneMessage() const override;");
    out.Line("// Set scalars and strings of the other overwrite, sub-messages merge, lists append;");
    out.Line("// a map key already present fails with \"Key already exists in map\".");
    out.Line("void MergeFrom(const {}& other);", name);
    out.Line("void MergeFrom({}&& other);", name);
    out.Line("void MergeFrom(::GameLib::Wire::InputStream& input) override;");
    out.Line("std::size_t CalculateSize() const override;");
    out.Line("std::size_t CachedSize() const noexcept {{ return cachedSize_; }}");
    out.Line("void WriteToWithCachedSizes(::GameLib::Wire::OutputStream& output) const override;");
    out.Line("bool Equals(const ::GameLib::Wire::IMessage& other) const override;");
    out.Line("bool Equals(const {}& other) const;", name);
    out.Line("std::size_t GetHashCode() const override;");
    out.Line("std::string ToString() const override;");
    out.Line("nlohmann::ordered_json ToJson() const;");
    out.Line("friend bool operator==(const {0}& a, const {0}& b) {{ return a.Equals(b); }}", name);
    out.Outdent();
    out.Blank();
    out.Line("private:");
    out.Indent();
    for (const FieldModel& field : message_.fields) {
        out.Line("{} {}{{}};", field.MemberType(), field.member);
        if (field.kind == FieldKind::RepeatedInt32) {
            out.Line("mutable std::size_t {} = 0;", ByteSizeMember(field));
        }
    }
    out.Line("mutable std::size_t cachedSize_ = 0;");
    out.Outdent();
    out.Line("}};");
    out.Blank();
}

void MessageEmitter::EmitConstants(CodeWriter& out) const {
    for (const FieldModel& field : message_.fields) {
        out.Line("static constexpr int {}FieldNumber = {};", field.property, field.number);
        if (field.kind == FieldKind::Map) {
            out.Line("static constexpr ::GameLib::Wire::MapCodec {}Codec{{{}, {}, 18}};", field.property,
                     field.tag, field.keyTag);
        } else if (field.IsRepeated()) {
            out.Line("static constexpr ::GameLib::Wire::RepeatedCodec {}Codec{{{}}};", field.property,
                     field.tag);
        }
    }
    out.Blank();
}

void MessageEmitter::EmitProperties(CodeWriter& out, const FieldModel& field) const {
    const std::string& p = field.property;
    const std::string& m = field.member;
    const std::string& t = field.valueType;
    switch (field.kind) {
        case FieldKind::Int32:
        case FieldKind::Int64:
        case FieldKind::Bool:
        case FieldKind::Enum:
        case FieldKind::Float:
        case FieldKind::Double:
            out.Line("{} {}() const noexcept {{ return {}; }}", t, p, m);
            out.Line("void set_{}({} value) noexcept {{ {} = value; }}", p, t, m);
            break;
        case FieldKind::String:
            out.Line("const std::string& {}() const noexcept {{ return {}; }}", p, m);
            out.Line("void set_{}(std::string value) noexcept {{ {} = std::move(value); }}", p, m);
            out.Line("// A null text is refused with std::invalid_argument(\"value\").");
            out.Line("void set_{}(const char* value) {{ {} = ::GameLib::Wire::CheckedText(value); }}", p, m);
            break;
        case FieldKind::Message:
            out.Line("bool has_{}() const noexcept {{ return {} != nullptr; }}", p, m);
            out.Line("// None while absent.");
            out.Line("const {}* {}() const noexcept {{ return {}.get(); }}", t, p, m);
            out.Line("{}* {}() noexcept {{ return {}.get(); }}", t, p, m);
            out.Line("// The sub-message, made empty first while absent.");
            out.Line("{}& mutable_{}();", t, p);
            out.Line("// None makes the field absent.");
            out.Line("void set_{}(std::unique_ptr<{}> value) noexcept {{ {} = std::move(value); }}", p, t, m);
            out.Line("void set_{}({} value);", p, t);
            out.Line("void clear_{}() noexcept {{ {}.reset(); }}", p, m);
            break;
        case FieldKind::RepeatedInt32:
        case FieldKind::RepeatedFloat:
        case FieldKind::RepeatedString:
        case FieldKind::RepeatedMessage:
        case FieldKind::Map:
            out.Line("{}& {}() noexcept {{ return {}; }}", field.MemberType(), p, m);
            out.Line("const {}& {}() const noexcept {{ return {}; }}", field.MemberType(), p, m);
            break;
    }
    out.Blank();
}

void MessageEmitter::EmitDefinition(CodeWriter& out) const {
    out.Line("// {}", std::string(96, '-'));
    out.Line("// {}", message_.name);
    out.Blank();
    EmitStatics(out);
    EmitCopy(out);
    EmitSubMessageSetters(out);
    EmitMergeFromMessage(out, false);
    EmitMergeFromMessage(out, true);
    const WireCodeEmitter wire(message_);
    wire.EmitMergeFromInput(out);
    wire.EmitCalculateSize(out);
    wire.EmitWrite(out);
    EmitEquals(out);
    EmitHash(out);
    EmitJson(out);
}

void MessageEmitter::EmitStatics(CodeWriter& out) const {
    const std::string& name = message_.name;
    out.Line("const ::GameLib::Wire::MessageParser<{0}>& {0}::Parser() {{", name);
    out.Line("    static const ::GameLib::Wire::MessageParser<{0}> parser([] {{ return {0}(); }});", name);
    out.Line("    return parser;");
    out.Line("}}");
    out.Blank();
    out.Line("const ::GameLib::Wire::MessageDescriptor& {}() {{", Scoped("Descriptor"));
    out.Line("    return *{}::Descriptor().MessageTypes()[{}];", reflectionClass_, message_.index);
    out.Line("}}");
    out.Blank();
    out.Line("const ::GameLib::Wire::MessageDescriptor& {}() const {{", Scoped("GetDescriptor"));
    out.Line("    return Descriptor();");
    out.Line("}}");
    out.Blank();
    out.Line("std::unique_ptr<::GameLib::Wire::IMessage> {}() const {{", Scoped("CloneMessage"));
    out.Line("    return std::make_unique<{}>(*this);", name);
    out.Line("}}");
    out.Blank();
    out.Line("std::string {}() const {{", Scoped("ToString"));
    out.Line("    return ::GameLib::Wire::JsonText::Dump(ToJson());");
    out.Line("}}");
    out.Blank();
    out.Line("bool {}(const ::GameLib::Wire::IMessage& other) const {{", Scoped("Equals"));
    out.Line("    const auto* typed = dynamic_cast<const {}*>(&other);", name);
    out.Line("    return typed != nullptr && Equals(*typed);");
    out.Line("}}");
    out.Blank();
}

void MessageEmitter::EmitCopy(CodeWriter& out) const {
    const std::string& name = message_.name;
    if (!message_.hasSingularMessage) {
        out.Line("{0}::{0}(const {0}& other) = default;", name);
        out.Line("{0}& {0}::operator=(const {0}& other) = default;", name);
        out.Blank();
        return;
    }
    // Sub-messages are owned through pointers, so the copy clones each present one.
    out.Line("{0}::{0}(const {0}& other)", name);
    out.Line("    : ::GameLib::Wire::IMessage(other),");
    for (std::size_t i = 0; i < message_.fields.size(); ++i) {
        const FieldModel& field = message_.fields[i];
        const char* separator = i + 1 < message_.fields.size() ? "," : " {}";
        if (field.kind == FieldKind::Message) {
            out.Line("      {0}(other.{0} != nullptr ? std::make_unique<{1}>(*other.{0}) : nullptr){2}",
                     field.member, field.valueType, separator);
        } else {
            out.Line("      {0}(other.{0}){1}", field.member, separator);
        }
    }
    out.Blank();
    out.Line("{0}& {0}::operator=(const {0}& other) {{", name);
    out.Line("    if (this != &other) {{");
    out.Line("        *this = {}(other);", name);
    out.Line("    }}");
    out.Line("    return *this;");
    out.Line("}}");
    out.Blank();
}

void MessageEmitter::EmitSubMessageSetters(CodeWriter& out) const {
    for (const FieldModel& field : message_.fields) {
        if (field.kind != FieldKind::Message) {
            continue;
        }
        out.Line("{}& {}() {{", field.valueType, Scoped("mutable_" + field.property));
        out.Line("    if ({} == nullptr) {{", field.member);
        out.Line("        {} = std::make_unique<{}>();", field.member, field.valueType);
        out.Line("    }}");
        out.Line("    return *{};", field.member);
        out.Line("}}");
        out.Blank();
        out.Line("void {}({} value) {{", Scoped("set_" + field.property), field.valueType);
        out.Line("    {} = std::make_unique<{}>(std::move(value));", field.member, field.valueType);
        out.Line("}}");
        out.Blank();
    }
}

void MessageEmitter::EmitMergeFromMessage(CodeWriter& out, bool move) const {
    const std::string& name = message_.name;
    out.Line("void {}({} other) {{", Scoped("MergeFrom"), move ? name + "&&" : "const " + name + "&");
    out.Indent();
    if (message_.fields.empty()) {
        out.Line("(void)other;");
    }
    for (const FieldModel& field : message_.fields) {
        const std::string& m = field.member;
        const std::string value = move ? "std::move(other." + m + ")" : "other." + m;
        switch (field.kind) {
            case FieldKind::Int32:
            case FieldKind::Int64:
            case FieldKind::Bool:
            case FieldKind::Enum:
            case FieldKind::Float:
            case FieldKind::Double:
            case FieldKind::String: {
                out.Line("if ({}) {{", NotDefault(field, "other."));
                out.Line("    {} = {};", m, field.kind == FieldKind::String ? value : "other." + m);
                out.Line("}}");
                break;
            }
            case FieldKind::Message:
                out.Line("if (other.{} != nullptr) {{", m);
                if (move) {
                    out.Line("    if ({} == nullptr) {{", m);
                    out.Line("        {0} = std::move(other.{0});", m);
                    out.Line("    }} else {{");
                    out.Line("        {0}->MergeFrom(std::move(*other.{0}));", m);
                    out.Line("    }}");
                } else {
                    out.Line("    mutable_{}().MergeFrom(*other.{});", field.property, m);
                }
                out.Line("}}");
                break;
            case FieldKind::RepeatedInt32:
            case FieldKind::RepeatedFloat:
            case FieldKind::RepeatedString:
            case FieldKind::RepeatedMessage:
                out.Line("{}.Append({});", m, value);
                break;
            case FieldKind::Map:
                out.Line("{}.MergeFrom({});", m, value);
                break;
        }
    }
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

void MessageEmitter::EmitEquals(CodeWriter& out) const {
    out.Line("bool {}(const {}& other) const {{", Scoped("Equals"), message_.name);
    out.Indent();
    out.Line("if (this == &other) {{");
    out.Line("    return true;");
    out.Line("}}");
    if (message_.fields.empty()) {
        out.Line("return true;");
    }
    for (std::size_t i = 0; i < message_.fields.size(); ++i) {
        const FieldModel& field = message_.fields[i];
        const std::string& m = field.member;
        std::string test;
        switch (field.kind) {
            case FieldKind::Message:
                test = "::GameLib::Wire::SubMessageEquals(" + m + ", other." + m + ")";
                break;
            case FieldKind::RepeatedInt32:
            case FieldKind::RepeatedFloat:
            case FieldKind::RepeatedString:
            case FieldKind::RepeatedMessage:
            case FieldKind::Map:
                test = m + ".Equals(other." + m + ")";
                break;
            default:
                test = m + " == other." + m;
                break;
        }
        const bool first = i == 0;
        const bool last = i + 1 == message_.fields.size();
        out.Line("{}{}{}", first ? "return " : "       && ", test, last ? ";" : "");
    }
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

void MessageEmitter::EmitHash(CodeWriter& out) const {
    out.Line("std::size_t {}() const {{", Scoped("GetHashCode"));
    out.Indent();
    out.Line("std::size_t hash = 1;");
    for (const FieldModel& field : message_.fields) {
        const std::string& m = field.member;
        switch (field.kind) {
            case FieldKind::Message:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    hash ^= {}->GetHashCode();", m);
                out.Line("}}");
                break;
            case FieldKind::Enum:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    hash ^= ::GameLib::Wire::HashValue(static_cast<std::int32_t>({}));", m);
                out.Line("}}");
                break;
            case FieldKind::RepeatedInt32:
            case FieldKind::RepeatedFloat:
            case FieldKind::RepeatedString:
            case FieldKind::RepeatedMessage:
            case FieldKind::Map:
                out.Line("hash ^= {}.GetHashCode();", m);
                break;
            default:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    hash ^= ::GameLib::Wire::HashValue({});", m);
                out.Line("}}");
                break;
        }
    }
    out.Line("return hash;");
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

void MessageEmitter::EmitJson(CodeWriter& out) const {
    out.Line("nlohmann::ordered_json {}() const {{", Scoped("ToJson"));
    out.Indent();
    out.Line("namespace JsonText = ::GameLib::Wire::JsonText;");
    out.Line("JsonText::Json json = JsonText::Json::object();");
    for (const FieldModel& field : message_.fields) {
        const std::string& m = field.member;
        switch (field.kind) {
            case FieldKind::RepeatedInt32:
            case FieldKind::RepeatedFloat:
            case FieldKind::RepeatedString:
            case FieldKind::RepeatedMessage:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    JsonText::Json list = JsonText::Json::array();");
                out.Line("    for (const auto& value : {}) {{", m);
                out.Line("        list.push_back({});", JsonScalar(field, "value"));
                out.Line("    }}");
                out.Line("    JsonText::AppendMember(json, \"{}\", std::move(list));", field.jsonName);
                out.Line("}}");
                break;
            case FieldKind::Map:
                out.Line("if (!{}.empty()) {{", m);
                out.Line("    JsonText::Json object = JsonText::Json::object();");
                out.Line("    for (const auto& [key, value] : {}) {{", m);
                out.Line("        JsonText::AppendMember(object, {}, value.ToJson());",
                         field.stringKey ? "key" : "std::to_string(key)");
                out.Line("    }}");
                out.Line("    JsonText::AppendMember(json, \"{}\", std::move(object));", field.jsonName);
                out.Line("}}");
                break;
            case FieldKind::Message:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    JsonText::AppendMember(json, \"{}\", {}->ToJson());", field.jsonName, m);
                out.Line("}}");
                break;
            default:
                out.Line("if ({}) {{", NotDefault(field));
                out.Line("    JsonText::AppendMember(json, \"{}\", {});", field.jsonName,
                         JsonScalar(field, m));
                out.Line("}}");
                break;
        }
    }
    out.Line("return json;");
    out.Outdent();
    out.Line("}}");
    out.Blank();
}

}  // namespace Protogen
