#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The comma-separated, space-trimmed fields of the content's text lists (the file lists and
// the bundle manifest).
std::string_view TrimSpace(std::string_view text);
std::vector<std::string> SplitCommaFields(std::string_view line);

}  // namespace engine
