#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ContentPack {

struct ZipEntry {
    std::string name;
    std::string bytes;
};

// Writes a bundle archive (libzip) holding `entries` in the given order. Everything that could
// vary between builds is fixed: the entries' times (1980-01-01 00:00 in every time zone),
// their attributes and compression, so the same entries give the same file. Files that are
// compressed already (PNG, Ogg) are stored, the rest deflated. libzip writes to a temporary
// file beside `path` and renames it, so a failed write leaves the old file. Throws PackError.
void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries);

// Reads every entry of an archive held in memory, in archive order. Throws PackError for
// bytes that are no archive, an entry that cannot be read, or one larger than maxEntryBytes.
std::vector<ZipEntry> ReadZip(std::string_view archive, std::size_t maxEntryBytes = 256u << 20);

}  // namespace ContentPack
