#pragma once

#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Readable names of component types, so log lines and the template registry agree on
// what a component is called. The component registry fills it.
class TypeNames final {
public:
    static void Register(std::type_index type, std::string_view name);
    // The registered name, or the compiler's demangled name when none was registered.
    static std::string Of(std::type_index type);
};

}  // namespace engine
