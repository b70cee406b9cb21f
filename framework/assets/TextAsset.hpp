#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace GameLib::Assets {

// A bundle entry handed out as it is stored: the config tables and the built-in map data
// (binary), or any text.
class TextAsset final {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& name() const { return name_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace GameLib::Assets
