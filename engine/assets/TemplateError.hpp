#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A template or clone that cannot be built. The message names the file, the object path
// and the field, so whoever edits the content knows where to look.
class TemplateError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
