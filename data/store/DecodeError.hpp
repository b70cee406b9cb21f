#pragma once

#include <stdexcept>
#include <string>

namespace GameLib::Data {

// Bytes that are not a valid save record: too short for a field, a bad length, a progress
// block that does not parse. The message names the field that failed.
class DecodeError final : public std::runtime_error {
public:
    explicit DecodeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace GameLib::Data
