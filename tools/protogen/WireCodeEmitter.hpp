#pragma once

#include "tools/protogen/CodeWriter.hpp"
#include "tools/protogen/FieldModel.hpp"

namespace Protogen {

// Writes a message class's wire operations: the parse loop (one case per accepted tag),
// the size computation that records nested sizes, and the write in field-number order.
class WireCodeEmitter final {
public:
    explicit WireCodeEmitter(const MessageModel& message);

    void EmitMergeFromInput(CodeWriter& out) const;
    void EmitCalculateSize(CodeWriter& out) const;
    void EmitWrite(CodeWriter& out) const;

private:
    const MessageModel& message_;
};

}  // namespace Protogen
