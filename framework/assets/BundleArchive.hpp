#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace GameLib::Assets {

// One content bundle file: a zip archive whose entry names are the full lower-cased resource
// paths. The file stays open while the archive lives, so replacing the file on disk (the
// content update renames a new copy over it) does not disturb a loaded bundle. Main thread only.
class BundleArchive final {
public:
    // An entry larger than this is refused rather than read into memory.
    static constexpr std::size_t kMaxEntryBytes = std::size_t{256} << 20;

    // Throws AssetLoadError naming the file when it is missing or not a readable zip archive.
    static std::unique_ptr<BundleArchive> Open(const std::string& filePath);

    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;
    ~BundleArchive();

    bool Contains(std::string_view entryName) const;
    // The entry's bytes. Throws AssetLoadError naming the entry and the file when it is missing,
    // too large, or fails its checksum.
    std::vector<std::uint8_t> Read(std::string_view entryName) const;
    std::vector<std::string> EntryNames() const;
    const std::string& filePath() const { return filePath_; }

private:
    BundleArchive(std::string filePath, zip* archive) : filePath_(std::move(filePath)), archive_(archive) {}

    std::string filePath_;
    zip* archive_;
};

}  // namespace GameLib::Assets
