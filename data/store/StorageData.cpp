/*
 * Moves one record between memory and its save file. init must run first: it builds the path,
 * clears the remains of interrupted saves and decodes the file into the record behind BinEncoding;
 * save encodes that record and replaces the file. keepCopy works on the file's bytes alone and
 * does not decode them. The path doubles as the started flag, so clear, which empties it, makes
 * save and keepCopy throw until init runs again.
 */
#include "data/store/StorageData.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/host/Directories.hpp"

namespace GameLib::Data {
namespace {

// Reads errno, so it has to run straight after the failed call, before a close can overwrite the
// value.
std::system_error ReadFailure(const std::string& path) {
    return std::system_error(errno, std::generic_category(), fmt::format("cannot read the save '{}'", path));
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw ReadFailure(path);
    std::vector<std::uint8_t> bytes;
    // Zeroed, so that when fstat fails S_ISDIR is false and errno keeps fstat's own error.
    struct stat status {};
    // open with O_RDONLY succeeds on a directory, so one is caught here and reported as EISDIR.
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        if (S_ISDIR(status.st_mode))
            errno = EISDIR;
        const std::system_error failure = ReadFailure(path);
        ::close(fd);
        throw failure;
    }
    std::uint8_t chunk[16384];
    while (true) {
        // A read may return fewer bytes than asked for, so only a count of 0 means the end: a
        // 40000-byte save takes at least three reads, and one more that returns 0.
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count == 0)
            break;
        if (count < 0) {
            // A signal interrupted the read before any byte came; nothing is lost by asking again.
            if (errno == EINTR)
                continue;
            const std::system_error failure = ReadFailure(path);
            ::close(fd);
            throw failure;
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
    ::close(fd);
    return bytes;
}

}  // namespace

StorageData::StorageData(std::string name, std::string fileName)
    : _name(std::move(name)), _fileName(std::move(fileName)) {}

StorageData::StorageData(std::string name, std::string fileName, std::string persistentDataPath)
    : _name(std::move(name)),
      _fileName(std::move(fileName)),
      persistentDataPath_(std::move(persistentDataPath)) {}

std::string StorageData::FolderPath() const {
    const std::string& base =
        persistentDataPath_ ? *persistentDataPath_ : engine::Directories::persistentDataPath();
    return base + "/tmp";
}

void StorageData::init() {
    // Checked before the disk is touched, so a store without a record leaves no folder behind.
    if (!BinEncoding)
        throw std::logic_error(fmt::format("the store '{}' has no record to read its file into", _name));
    const std::string folder = FolderPath();
    _path = folder + "/" + _fileName;
    engine::Log::Debug(_path);
    std::filesystem::create_directories(folder);
    // A save is written to a temporary file that is renamed over the save; a process killed in
    // between leaves the temporary file, which nothing else would ever remove.
    engine::AtomicFile::RemoveLeftovers(_path);
    // No file yet, as on a first start: the record keeps the values it already has.
    if (!std::filesystem::exists(_path))
        return;
    // Stays outside the try block: a file that cannot be read is an error for the caller, and must
    // not be moved aside like one that does not decode.
    const std::vector<std::uint8_t> bytes = ReadWholeFile(_path);
    try {
        BinEncoding->UnmarshalBinary(bytes);
    } catch (const std::exception& error) {
        // Keep the unreadable save for a person to look at; the next save writes a whole new one.
        const std::error_code moved = engine::AtomicFile::MoveAsideAsBad(_path);
        if (moved)
            engine::Log::Error(fmt::format("the save '{}' does not decode ({}) and cannot be moved aside: {}",
                                           _path, error.what(), moved.message()));
        else
            engine::Log::Warning(fmt::format("the save '{}' does not decode ({}); kept as '{}'", _path,
                                             error.what(), engine::AtomicFile::BadPath(_path)));
    }
}

std::string StorageData::keepCopy(const std::string& suffix) {
    if (_path.empty())
        throw std::logic_error(fmt::format("the store '{}' keeps copies only after init", _name));
    const std::vector<std::uint8_t> bytes = ReadWholeFile(_path);
    for (int number = 1;; ++number) {
        // With a path ending in save.dat and the suffix .old, the names tried are save.dat.old,
        // save.dat.old.~2~, save.dat.old.~3~ and so on.
        const std::string kept =
            number == 1 ? _path + suffix : fmt::format("{}{}.~{}~", _path, suffix, number);
        // Any entry of that name counts, a dangling link too: a kept copy is never written over.
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(kept, error)))
            continue;
        // A missing entry may be reported through error too, and means the name is free. After
        // another error that is unknown, so the search stops without writing.
        if (error && error != std::errc::no_such_file_or_directory)
            throw std::system_error(error, fmt::format("cannot look for a kept save at '{}'", kept));
        engine::AtomicFile::Write(kept, bytes);
        return kept;
    }
}

void StorageData::clear() {
    _path.clear();
    BinEncoding = nullptr;
}

void StorageData::save() {
    if (_path.empty() || !BinEncoding)
        throw std::logic_error(fmt::format("the store '{}' saves only after init", _name));
    // Encoded before the file is touched, so a record that cannot be encoded costs nothing.
    const std::vector<std::uint8_t> bytes = BinEncoding->MarshalBinary();
    // The folder may have been removed since init.
    std::filesystem::create_directories(std::filesystem::path(_path).parent_path());
    engine::AtomicFile::Write(_path, bytes);
}

}  // namespace GameLib::Data
