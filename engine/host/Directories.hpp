#pragma once

#include <functional>
#include <string>

namespace engine {

// Where the game keeps what it writes (saves, downloaded content, crash reports) and where it
// reads its packed content from. The host resolves both once at start-up:
//   persistent data: --data-dir, else $XDG_DATA_HOME/wuxing-td (when absolute), else
//                    ~/.local/share/wuxing-td;
//   assets:          --assets-dir, else the installed share/wuxing-td/assets beside the
//                    executable's bin folder when it exists, else the build tree's assets.
class Directories final {
public:
    static constexpr const char* kAppId = "wuxing-td";

    // Resolves both from the overrides (empty: none), the environment and the executable's
    // location. Creates nothing.
    static void Configure(const std::string& dataOverride, const std::string& assetsOverride);

    // Without Configure these resolve with no overrides on first use.
    static const std::string& persistentDataPath();
    static const std::string& assetsPath();
    // Creates the persistent-data directory (and its parents) if needed; false, logged, when it
    // cannot be made. Code that writes there calls this first.
    static bool EnsurePersistentDataPath();

    // The rules above as pure functions (null for an unset variable).
    static std::string ResolveDataDir(const std::string& overridePath, const char* xdgDataHome,
                                      const char* home);
    static std::string ResolveAssetsDir(const std::string& overridePath, const std::string& installed,
                                        const std::string& build,
                                        const std::function<bool(const std::string&)>& isDirectory);
};

}  // namespace engine
