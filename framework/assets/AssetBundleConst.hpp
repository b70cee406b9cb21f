#pragma once

#include <string>
#include <string_view>

namespace GameLib::Assets {

// Where content comes from and where it is kept. A bundle's relative path is the same on the
// content server and under the persistent-data directory.
class AssetBundleConst final {
public:
    AssetBundleConst() = delete;

    // Set at start-up from the default-configuration key "editorLoadCND"; nothing reads it.
    static bool editorLoadAssetBundle;
    // The content server's base address, to which names are joined with "/": an http(s)
    // address, or a directory of the file system (the read-only assets directory when the
    // default configuration says "local"). Starts as the build's built-in address; start-up
    // replaces it, with the empty string when the configuration has no address.
    static std::string cdnPath;

    // The persistent-data directory, "/", name.
    static std::string getLocalPath(std::string_view name);
    // cdnPath, "/", name.
    static std::string getRemotePath(std::string_view name);

    // The update's own folder under the persistent-data directory (and the content root), the
    // platform's bundle folder "Android". Every bundle lies in it; the data stores' files and the
    // local list lie outside it.
    static std::string_view bundleFolder();
    // True for a path a file list may give a bundle: relative, inside bundleFolder(), one file
    // below it, with no empty, "." or ".." step, no backslash and no NUL.
    static bool isBundlePath(std::string_view path);

    // Settings of the build.
    static std::string_view builtInContentServer();
    static std::string_view userAgentProduct();
};

}  // namespace GameLib::Assets
