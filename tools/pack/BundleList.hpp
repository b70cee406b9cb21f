#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ContentPack {

// A bundle list that cannot be packed; the message names the list's line and what to change.
class PackError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct BundleEntry {
    std::string resource;  // the lower-case asset path the game asks for
    std::string source;    // as written in the list: relative to the sources, or "@build/..."
    int line = 0;
};

struct BundleDefinition {
    std::string name;
    std::vector<std::string> needs;
    std::vector<BundleEntry> entries;  // sorted by resource path once parsed
    int line = 0;
};

// Which sources go into which bundle. The list's text:
//
//   # comment
//   bundle <name> [needs <name> ...]
//   <resource path> <source>
//
// Every entry line belongs to the "bundle" line above it. Names are lower case
// ([a-z0-9_.-], "/" between parts); resource paths are lower case and begin with "assets/";
// a resource may appear in one bundle only; a bundle needs at least one entry, since a bundle
// without resources is never loaded. Parsing checks all of that and throws PackError.
std::vector<BundleDefinition> ParseBundleList(std::string_view text, std::string_view listName);

// The source prefix for files the build makes instead of a person.
inline constexpr std::string_view kBuildSourcePrefix = "@build/";

}  // namespace ContentPack
