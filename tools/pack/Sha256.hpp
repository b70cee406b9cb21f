#pragma once

#include <string>
#include <string_view>

namespace ContentPack {

// The SHA-256 of some bytes as 64 lower-case hex digits: the hash the file list records.
std::string Sha256Hex(std::string_view bytes);

}  // namespace ContentPack
