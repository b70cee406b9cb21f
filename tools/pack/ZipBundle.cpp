/*
 * Converts between a list of named byte strings and a zip archive: WriteZip puts the list into a
 * file, ReadZip takes an archive in memory apart again. Both drive libzip through handles that
 * need explicit release, and who must free a source depends on whether libzip has accepted it.
 * Failed libzip calls become PackError, after the handles have been released. While writing,
 * nothing reaches the target path until zip_close succeeds.
 */
#include "tools/pack/ZipBundle.hpp"

#include <zip.h>

#include <ctime>
#include <memory>

#include "tools/pack/BundleList.hpp"

namespace ContentPack {
namespace {

// libzip turns a time into the archive's DOS time through the local time zone; asking for
// the local midnight of the DOS epoch makes the stored bytes the same wherever we build.
std::time_t FixedEntryTime() {
    std::tm local{};
    // tm_year counts from 1900, so 80 is 1980; the -1 below lets mktime work out whether daylight
    // saving applies.
    local.tm_year = 80;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// Matches the exact lower-case ending, so "a.PNG" would be deflated. The length test comes first
// because the subtraction would wrap for a name shorter than the suffix.
bool IsCompressedAlready(std::string_view name) {
    const auto endsWith = [&](std::string_view suffix) {
        return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
    };
    return endsWith(".png") || endsWith(".ogg");
}

std::string ErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

void WriteZip(const std::filesystem::path& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        throw PackError("cannot create the bundle '" + path.string() + "': " + ErrorText(code));
    const std::time_t entryTime = FixedEntryTime();
    const auto fail = [&](const std::string& what) {
        // The message is built first, since zip_strerror's text lives in the archive that
        // zip_discard frees.
        const std::string message = "bundle '" + path.string() + "': " + what + ": " + zip_strerror(archive);
        zip_discard(archive);
        throw PackError(message);
    };
    for (const ZipEntry& entry : entries) {
        // The entries' bytes outlive zip_close, which is when libzip reads them.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        if (!source)
            fail("cannot add '" + entry.name + "'");
        // On success the archive owns the source; on failure it still belongs to the caller, hence
        // the free below. No overwrite flag is given, so a second entry with the same name is an
        // error rather than a replacement.
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            fail("cannot add '" + entry.name + "'");
        }
        const auto at = static_cast<zip_uint64_t>(index);
        const bool stored = IsCompressedAlready(entry.name);
        // The Unix mode sits in the upper 16 bits of the external attributes: a regular file,
        // readable by everyone and writable by its owner.
        if (zip_set_file_compression(archive, at, stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 9) !=
                0 ||
            zip_file_set_mtime(archive, at, entryTime, 0) != 0 ||
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, 0100644u << 16) != 0)
            fail("cannot set the attributes of '" + entry.name + "'");
    }
    // A failed zip_close leaves the archive open, so fail can still read its error and discard it.
    if (zip_close(archive) != 0)
        fail("cannot write");
}

std::vector<ZipEntry> ReadZip(std::string_view bytes, std::size_t maxEntryBytes) {
    // libzip opens empty input as an empty archive; an archive has at least its 22-byte end
    // record, and an empty download must not pass for a bundle without assets.
    constexpr std::size_t kEndRecordBytes = 22;
    if (bytes.size() < kEndRecordBytes)
        throw PackError("not a zip archive: " + std::to_string(bytes.size()) + " bytes");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; it reads straight from the caller's bytes, which
    // must stay alive until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        zip_error_fini(&error);
        throw PackError("cannot read an archive from memory");
    }
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        const std::string message = std::string("not a readable zip archive: ") + zip_error_strerror(&error);
        // libzip takes over the source only when the open succeeds, so it is freed here and
        // nowhere later.
        zip_source_free(source);
        zip_error_fini(&error);
        throw PackError(message);
    }
    zip_error_fini(&error);
    // From here on a throw discards the archive. Each opened entry is held in the loop's scope and
    // is therefore closed before it.
    std::unique_ptr<zip_t, decltype(&zip_discard)> owned(archive, zip_discard);
    std::vector<ZipEntry> entries;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks in stat.valid which fields it filled in; name and size are used below only
        // once both bits are set.
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE))
            throw PackError("an archive entry without a name or size");
        // Checked against the declared size before the buffer is allocated. An entry of exactly
        // maxEntryBytes is accepted.
        if (stat.size > maxEntryBytes)
            throw PackError(std::string("the archive entry '") + stat.name + "' is larger than " +
                            std::to_string(maxEntryBytes) + " bytes");
        ZipEntry entry{stat.name, std::string(static_cast<std::size_t>(stat.size), '\0')};
        std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, index, 0),
                                                                zip_fclose);
        if (!file)
            throw PackError("cannot open the archive entry '" + entry.name + "'");
        const zip_int64_t read = zip_fread(file.get(), entry.bytes.data(), entry.bytes.size());
        // A count below the declared size is an error too, otherwise the entry would end in the
        // zero bytes the buffer was filled with. An empty entry reads 0 bytes and passes.
        if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size)
            throw PackError("cannot read the archive entry '" + entry.name + "'");
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace ContentPack
