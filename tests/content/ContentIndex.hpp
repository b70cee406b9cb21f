#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"

namespace ContentCheck {

// What is wrong with the content, one readable sentence each, naming the file, bundle, table
// or row at fault.
using Problems = std::vector<std::string>;

// The packed content of an assets directory, as the game sees it once its update is done.
struct ContentIndex {
    bool hasDefaultConfig = false;
    std::map<std::string, std::string> defaultConfig;
    engine::FileList fileList;
    engine::BundleManifest manifest;
    std::map<std::string, std::string> bundleOfResource;  // resource path -> bundle name
    std::map<std::string, std::string> resourceBytes;     // resource path -> its bytes

    // The bytes of an asset, looked up by its lower-cased path as the bundle loader does;
    // null when no bundle holds it.
    const std::string* Find(std::string_view assetPath) const;
};

// Reads "defaultConfig.bytes" text as the data layer does: lines split at line feeds, "#"
// lines and empty lines skipped, exactly one "=" per line, key and value trimmed, the last
// occurrence of a key wins.
std::map<std::string, std::string> ParseDefaultConfig(std::string_view text);

// Loads an assets directory and checks its structure: the default configuration exists; the
// file list parses; every bundle it names has a safe path, exists, has the listed SHA-256,
// is a readable archive whose entries are exactly the listed lower-case resources, and no
// resource is in two bundles; the manifest bundle is listed (name "Android", path
// "Android/Android", no resources), holds a manifest that names exactly the listed bundles,
// and has no dangling or circular dependency.
ContentIndex LoadContent(const std::filesystem::path& assetsDir, Problems& problems);

}  // namespace ContentCheck
