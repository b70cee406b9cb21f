// libFuzzer target: arbitrary bytes as a default-configuration text. Every definition it keeps
// must be trimmed and free of the separator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/store/Config.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameLib::Data::Config config;
    config.parseText(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [key, value] : config.data) {
        if (GameLib::Data::Config::Trim(key) != key || GameLib::Data::Config::Trim(value) != value)
            std::abort();
        if (key.find('=') != std::string::npos || value.find('=') != std::string::npos)
            std::abort();
        if (key.find('\n') != std::string::npos || value.find('\n') != std::string::npos)
            std::abort();
    }
    return 0;
}
