/*
 * Looks names up in one function-local table that is built on first use, where a later
 * registration overwrites an earlier one.
 */
#include "engine/core/TypeNames.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace engine {
namespace {

std::unordered_map<std::type_index, std::string>& Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

}  // namespace

void TypeNames::Register(std::type_index type, std::string_view name) {
    Names()[type] = std::string(name);
}

std::string TypeNames::Of(std::type_index type) {
    auto it = Names().find(type);
    if (it != Names().end())
        return it->second;
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free. If it fails, the raw type.name() is
    // returned.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace engine
