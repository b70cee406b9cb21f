/*
 * Decides where the game keeps its data and finds its assets, and holds both paths for the whole
 * process. Configure works them out from overrides, the environment and the executable's location;
 * the getters call it without overrides if nobody has yet. To take effect from the start,
 * overrides must therefore be configured before the first getter call.
 */
#include "engine/host/Directories.hpp"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>
#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/Log.hpp"

#ifndef WX_BUILD_ASSETS_DIR
#define WX_BUILD_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

struct Resolved {
    std::string data;
    std::string assets;
};

// Empty until Configure has run. A function-local static is built on first use, so it also works
// during the start-up of other globals.
std::optional<Resolved>& State() {
    static std::optional<Resolved> state;
    return state;
}

// An unset or empty HOME falls back to the user database; the result is empty if that fails too.
std::string HomeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

// <prefix>/share/wuxing-td/assets for an executable in <prefix>/bin.
std::string InstalledAssetsDir() {
    char* base = SDL_GetBasePath();
    if (!base)
        return {};
    const std::filesystem::path bin(base);
    SDL_free(base);
    // SDL's path ends in a separator, so the first parent_path only strips that: "/usr/bin/" gives
    // "/usr/bin", then "/usr".
    return (bin.parent_path().parent_path() / "share" / Directories::kAppId / "assets").string();
}

bool IsDirectory(const std::string& path) {
    // With an error code, a missing or unreadable path yields false instead of an exception.
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

const Resolved& Current() {
    if (!State())
        Directories::Configure({}, {});
    return *State();
}

}  // namespace

std::string Directories::ResolveDataDir(const std::string& overridePath, const char* xdgDataHome,
                                        const char* home) {
    if (!overridePath.empty())
        return overridePath;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    if (xdgDataHome && xdgDataHome[0] == '/')
        return (std::filesystem::path(xdgDataHome) / kAppId).string();
    // With no home either, the result is a path relative to the working directory, starting at
    // ".local".
    const std::string base = home && *home ? home : "";
    return (std::filesystem::path(base) / ".local" / "share" / kAppId).string();
}

// An override is taken unchecked, the installed directory only if it exists, and the build
// directory is the unchecked last resort.
std::string Directories::ResolveAssetsDir(const std::string& overridePath, const std::string& installed,
                                          const std::string& build,
                                          const std::function<bool(const std::string&)>& isDirectory) {
    if (!overridePath.empty())
        return overridePath;
    if (!installed.empty() && isDirectory(installed))
        return installed;
    return build;
}

void Directories::Configure(const std::string& dataOverride, const std::string& assetsOverride) {
    const std::string home = HomeDirectory();
    Resolved resolved;
    resolved.data = ResolveDataDir(dataOverride, std::getenv("XDG_DATA_HOME"), home.c_str());
    resolved.assets =
        ResolveAssetsDir(assetsOverride, InstalledAssetsDir(), WX_BUILD_ASSETS_DIR, IsDirectory);
    // Missing assets are only logged; the path is stored all the same.
    if (!IsDirectory(resolved.assets))
        Log::Debug(fmt::format("the assets directory '{}' does not exist (yet)", resolved.assets));
    // Calling again overwrites the strings in place, so references handed out by the getters then
    // show the new paths.
    State() = std::move(resolved);
}

const std::string& Directories::persistentDataPath() {
    return Current().data;
}

const std::string& Directories::assetsPath() {
    return Current().assets;
}

bool Directories::EnsurePersistentDataPath() {
    const std::string& path = persistentDataPath();
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // The return value of create_directories is no help, being false for a directory that already
    // exists; the error code and a fresh look at the path decide.
    if (error || !IsDirectory(path)) {
        Log::Error(fmt::format("cannot create the data directory '{}': {}; choose another with --data-dir",
                               path, error ? error.message() : "it is not a directory"));
        return false;
    }
    return true;
}

}  // namespace engine
