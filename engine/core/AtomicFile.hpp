#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// Replacing files so that a crash, a kill or a power cut at any moment leaves either the old
// content or the new one, never a mix or nothing. Every file the game writes goes through here.
class AtomicFile final {
public:
    AtomicFile() = delete;

    // Replaces the file at `path` with `bytes`: writes a temporary file beside it (same folder,
    // so the rename cannot cross file systems), flushes it to the disk, renames it over `path`,
    // then flushes the folder so the rename itself survives a power cut. A replaced file keeps
    // its permission bits; a new one gets 0644. On failure throws std::system_error naming the
    // path; the old file is then untouched and the temporary file removed. The folder must exist.
    static void Write(const std::string& path, std::span<const std::uint8_t> bytes);
    static void Write(const std::string& path, std::string_view text);

    // The name a file that could not be read is kept under: NAME.bad.
    static std::string BadPath(const std::string& path);

    // Moves a file that failed to decode out of the way as NAME.bad, replacing an earlier one
    // (the latest is kept), so the user's data is never silently deleted. Returns the error, if
    // any; the caller logs it.
    static std::error_code MoveAsideAsBad(const std::string& path);

    // The prefix of the temporary files Write makes beside `path` ("NAME.tmp-"); one is left
    // behind only when the process dies in the middle of a write.
    static std::string TemporaryPrefix(const std::string& path);

    // Removes the temporary files that writes of `path` left behind when their process died
    // (regular files named by TemporaryPrefix and the six letters or digits mkstemp adds;
    // nothing else). Returns how many went; a folder that cannot be read removes nothing.
    static int RemoveLeftovers(const std::string& path);
};

}  // namespace engine
