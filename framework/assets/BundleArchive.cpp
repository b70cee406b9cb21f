/*
 * Reads entries out of one zip bundle through libzip. Open makes the handle, the other methods use
 * it through archive_, and the destructor gives it up. Read finds an entry by name, checks its
 * recorded size, then reads it whole, so a caller gets either the full content or an
 * AssetLoadError. Names are matched exactly, letter case included, so callers pass them already
 * lower-cased.
 */
#include "framework/assets/BundleArchive.hpp"

#include <zip.h>

#include <fmt/format.h>

#include "framework/assets/AssetLoadError.hpp"

namespace GameLib::Assets {
namespace {

// Closes the entry on every way out of Read, the throws included.
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The text belongs to the zip_error_t, so it is copied into a string before zip_error_fini frees
// it.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

std::unique_ptr<BundleArchive> BundleArchive::Open(const std::string& filePath) {
    int code = 0;
    zip_t* archive = zip_open(filePath.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr)
        throw AssetLoadError(
            fmt::format("the content bundle '{}' cannot be opened: {}", filePath, ZipErrorText(code)));
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<BundleArchive>(new BundleArchive(filePath, archive));
}

BundleArchive::~BundleArchive() {
    zip_discard(archive_);
}

bool BundleArchive::Contains(std::string_view entryName) const {
    // A string_view need not end in a zero byte, which libzip's C interface relies on, hence the
    // copy.
    const std::string name(entryName);
    return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

std::vector<std::uint8_t> BundleArchive::Read(std::string_view entryName) const {
    const std::string name(entryName);
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0)
        throw AssetLoadError(fmt::format("the content bundle '{}' has no entry '{}'", filePath_, name));
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        throw AssetLoadError(fmt::format("the entry '{}' of the content bundle '{}' cannot be read: {}", name,
                                         filePath_, zip_strerror(archive_)));
    // Checked before the buffer below is allocated. The limit is 256 * 1048576 = 268435456 bytes;
    // an entry of exactly that size is still accepted.
    if (stat.size > kMaxEntryBytes)
        throw AssetLoadError(fmt::format("the entry '{}' of the content bundle '{}' is too large ({} bytes)",
                                         name, filePath_, stat.size));
    std::unique_ptr<zip_file_t, FileCloser> file(
        zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0));
    if (!file)
        throw AssetLoadError(fmt::format("the entry '{}' of the content bundle '{}' cannot be opened: {}",
                                         name, filePath_, zip_strerror(archive_)));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const zip_int64_t n = zip_fread(file.get(), bytes.data() + got, bytes.size() - got);
        // Zero means the data ended early and a negative value an error; both leave the loop and
        // are reported by the check below.
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A short read, or a checksum failure that libzip reports at the end, means a damaged file.
    std::uint8_t extra = 0;
    // The one-byte read must return 0: 1 would mean more data than the recorded size, -1 a
    // failure.
    if (got != bytes.size() || zip_fread(file.get(), &extra, 1) != 0)
        throw AssetLoadError(fmt::format("the entry '{}' of the content bundle '{}' is damaged: {}", name,
                                         filePath_, zip_file_strerror(file.get())));
    return bytes;
}

std::vector<std::string> BundleArchive::EntryNames() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    // An entry whose name libzip cannot give is skipped, so the list may be shorter than the entry
    // count.
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0))
            names.emplace_back(name);
    return names;
}

}  // namespace GameLib::Assets
