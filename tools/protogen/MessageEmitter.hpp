#pragma once

#include <string>

#include "tools/protogen/CodeWriter.hpp"
#include "tools/protogen/FieldModel.hpp"

namespace Protogen {

// Writes one message class: its declaration with the inline properties into the header,
// and its operations into the source file (the wire operations through WireCodeEmitter).
class MessageEmitter final {
public:
    MessageEmitter(const MessageModel& message, std::string reflectionClass);

    void EmitDeclaration(CodeWriter& out) const;
    void EmitDefinition(CodeWriter& out) const;

private:
    void EmitConstants(CodeWriter& out) const;
    void EmitProperties(CodeWriter& out, const FieldModel& field) const;
    void EmitStatics(CodeWriter& out) const;
    void EmitCopy(CodeWriter& out) const;
    void EmitSubMessageSetters(CodeWriter& out) const;
    void EmitMergeFromMessage(CodeWriter& out, bool move) const;
    void EmitEquals(CodeWriter& out) const;
    void EmitHash(CodeWriter& out) const;
    void EmitJson(CodeWriter& out) const;

    std::string Scoped(const std::string& member) const { return message_.name + "::" + member; }

    const MessageModel& message_;
    std::string reflectionClass_;
};

}  // namespace Protogen
