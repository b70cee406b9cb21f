/*
 * Replaces a file's content by way of a temporary file in the same folder, and clears up what
 * interrupted replacements leave behind. Write runs create, fill, set mode, fsync, close, rename
 * and folder fsync in that order, and an exception before the rename lets TemporaryFile remove the
 * unfinished file. MoveAsideAsBad uses the same rename and folder flush. TemporaryPrefix links
 * writing to clearing up: Write names its files with it and RemoveLeftovers searches by it.
 */
#include "engine/core/AtomicFile.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// The code comes in by value, so close and unlink calls made during unwinding cannot alter what is
// reported.
std::system_error Failure(int error, std::string_view what, const std::string& path) {
    return std::system_error(error, std::generic_category(), fmt::format("{} '{}'", what, path));
}

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// Makes a rename in `folder` durable. Some file systems cannot sync a folder (EINVAL); the
// rename has happened by then, so that is worth a warning, not a failure.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning(fmt::format("cannot open the folder '{}' to flush it: {}", folder,
                                 std::generic_category().message(errno)));
        return;
    }
    if (::fsync(fd) != 0 && errno != EINVAL)
        Log::Warning(
            fmt::format("cannot flush the folder '{}': {}", folder, std::generic_category().message(errno)));
    ::close(fd);
}

// Owns the temporary file until it has been renamed into place.
class TemporaryFile final {
public:
    explicit TemporaryFile(const std::string& target) {
        std::string pattern = AtomicFile::TemporaryPrefix(target) + "XXXXXX";
        // mkostemp replaces the six X characters in place, so it needs a writable, null-terminated
        // copy.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        fd_ = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd_ < 0)
            throw Failure(errno, "cannot create a temporary file beside", target);
        path_.assign(name.data());
    }
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Closes the descriptor, reporting a late write error that close may carry.
    int Close() {
        const int result = ::close(fd_);
        // Cleared even if close failed, so the destructor does not close a number that may have
        // been reused.
        fd_ = -1;
        return result;
    }
    // After the rename there is nothing left to remove.
    void Release() { path_.clear(); }

private:
    int fd_ = -1;
    std::string path_;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& target) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw Failure(errno, "cannot write the new content of", target);
        }
        // write may take only part of the data: if 4096 of 10000 bytes went, the next call starts
        // at offset 4096 with 5904 left.
        done += static_cast<std::size_t>(written);
    }
}

// Picks the mode bits for the new file; the mask drops the file type, so 0100600 becomes 0600. A
// path that is missing or not a regular file gives 0644.
mode_t ModeFor(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return 0644;
}

}  // namespace

void AtomicFile::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
    TemporaryFile temporary(path);
    WriteAll(temporary.fd(), bytes, path);
    // mkostemp creates the file readable and writable by its owner only, so the mode is set here,
    // before the rename shows it under the final name.
    if (::fchmod(temporary.fd(), ModeFor(path)) != 0)
        throw Failure(errno, "cannot set the permissions of the new content of", path);
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on incomplete content.
    if (::fsync(temporary.fd()) != 0)
        throw Failure(errno, "cannot flush the new content of", path);
    if (temporary.Close() != 0)
        throw Failure(errno, "cannot close the new content of", path);
    if (::rename(temporary.path().c_str(), path.c_str()) != 0)
        throw Failure(errno, "cannot put the new content in place of", path);
    temporary.Release();
    SyncFolder(FolderOf(path));
}

void AtomicFile::Write(const std::string& path, std::string_view text) {
    Write(path,
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string AtomicFile::BadPath(const std::string& path) {
    return path + ".bad";
}

std::error_code AtomicFile::MoveAsideAsBad(const std::string& path) {
    if (::rename(path.c_str(), BadPath(path).c_str()) != 0)
        return {errno, std::generic_category()};
    SyncFolder(FolderOf(path));
    return {};
}

std::string AtomicFile::TemporaryPrefix(const std::string& path) {
    return path + ".tmp-";
}

int AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::filesystem::path file(path);
    // Directory entries are compared by file name alone, so "saves/a.dat" gives the prefix
    // "a.dat.tmp-".
    const std::string prefix = TemporaryPrefix(file.filename().string());
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // For "a.dat.tmp-" (10 characters) a match has exactly 16, the last six being letters or
        // digits.
        const bool named = name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
                           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code statusError;
        // is_regular_file follows links, so a link to a regular file is ruled out by the separate
        // is_symlink test.
        if (!named || !entry->is_regular_file(statusError) || entry->is_symlink(statusError))
            continue;
        std::error_code removeError;
        // remove returns false without an error when the file is already gone; that is neither
        // counted nor logged.
        if (std::filesystem::remove(entry->path(), removeError)) {
            ++removed;
            Log::Debug(fmt::format("removed '{}', left by a write that was interrupted", name));
        } else if (removeError) {
            Log::Warning(fmt::format("cannot remove '{}', left by a write that was interrupted: {}", name,
                                     removeError.message()));
        }
    }
    if (error)
        Log::Warning(fmt::format("cannot look for the temporary files of interrupted writes in '{}': {}",
                                 folder.string(), error.message()));
    return removed;
}

}  // namespace engine
