#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileList.hpp"

namespace ContentPack {

struct PackOptions {
    std::filesystem::path list;       // the bundle list
    std::filesystem::path sources;    // the folder the list's sources are relative to
    std::filesystem::path generated;  // the folder of "@build/..." sources
    std::filesystem::path out;        // the content root: the read-only assets directory
};

// Packs every bundle of the list into <out>/Android/<name>, writes the dependency manifest
// bundle <out>/Android/Android and the file list <out>/remoteFileListConfig.bytes (the
// manifest first, then the bundles in list order, each with the SHA-256 of its file and its
// resources in archive order). A file whose bytes did not change is left untouched, and
// files under <out>/Android that no bundle of the list owns any more are removed. Returns the
// file list that was written. Throws PackError.
engine::FileList Pack(const PackOptions& options);

// The file-list name on the content server.
inline constexpr const char* kRemoteFileListName = "remoteFileListConfig.bytes";

}  // namespace ContentPack
