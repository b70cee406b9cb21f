#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace GameLib::Assets {

// SHA-256 digests in lower-case hex, the form the file lists carry as a bundle's hash.
class Sha256 final {
public:
    Sha256() = delete;

    static std::string Hex(std::span<const std::uint8_t> bytes);
    static std::string Hex(std::string_view bytes);
    // The digest of a whole file, read in blocks; none when it cannot be opened or read.
    static std::optional<std::string> FileHex(const std::string& path);
    // Hex digests compared without regard to letter case.
    static bool SameDigest(std::string_view a, std::string_view b);
};

}  // namespace GameLib::Assets
