#pragma once

#include <stdexcept>
#include <string>

namespace GameLib::Wire {

// Bytes that are not a well-formed message of the expected type. The parse is abandoned
// as a whole; the caller decides what to do with the input (delete it, fall back, ...).
class ParseError final : public std::runtime_error {
public:
    explicit ParseError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace GameLib::Wire
