/*
 * Joins relative content names to the persistent-data directory or to the content server's
 * address, and decides which paths a file list may use for bundles. cdnPath is shared mutable
 * state: it starts from a build setting, can be replaced at run time, and is read afresh by each
 * getRemotePath call. The joins check nothing, so names from a downloaded list have to pass
 * isBundlePath first.
 */
#include "framework/assets/AssetBundleConst.hpp"

#include "engine/assets/BundleManifest.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/host/Directories.hpp"

#ifndef WX_SETTING_CONTENT_SERVER_URL
#define WX_SETTING_CONTENT_SERVER_URL "http://127.0.0.1:8080/content"
#endif
#ifndef WX_SETTING_HTTP_USER_AGENT
#define WX_SETTING_HTTP_USER_AGENT "WuxingTD"
#endif

namespace GameLib::Assets {

bool AssetBundleConst::editorLoadAssetBundle = false;
std::string AssetBundleConst::cdnPath = WX_SETTING_CONTENT_SERVER_URL;

std::string AssetBundleConst::getLocalPath(std::string_view name) {
    std::string path = engine::Directories::persistentDataPath();
    path += '/';
    path += name;
    return path;
}

std::string AssetBundleConst::getRemotePath(std::string_view name) {
    std::string path = cdnPath;
    path += '/';
    path += name;
    return path;
}

std::string_view AssetBundleConst::bundleFolder() {
    return engine::BundleManifest::kPlatformFolder;
}

bool AssetBundleConst::isBundlePath(std::string_view path) {
    if (!engine::FileList::IsSafePath(path))
        return false;
    const std::string_view folder = bundleFolder();
    // The bare folder and "Android/" are too short, and "AndroidX/a" fails the separator test, so
    // sharing the prefix is not enough.
    if (path.size() <= folder.size() + 1 || !path.starts_with(folder) || path[folder.size()] != '/')
        return false;
    std::string_view rest = path.substr(folder.size() + 1);
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view step = rest.substr(0, slash);
        // The last step is tested before the loop returns, so "Android/ui/" fails on its empty
        // final step, as "Android//a" does on its first. A ".." step is not tested here; that
        // refusal rests on IsSafePath.
        if (step.empty() || step == ".")
            return false;
        if (slash == std::string_view::npos)
            return true;
        rest.remove_prefix(slash + 1);
    }
}

std::string_view AssetBundleConst::builtInContentServer() {
    return WX_SETTING_CONTENT_SERVER_URL;
}

std::string_view AssetBundleConst::userAgentProduct() {
    return WX_SETTING_HTTP_USER_AGENT;
}

}  // namespace GameLib::Assets

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::Assets::AssetBundleConst", [] {
        GameLib::Assets::AssetBundleConst::editorLoadAssetBundle = false;
        GameLib::Assets::AssetBundleConst::cdnPath = WX_SETTING_CONTENT_SERVER_URL;
    });

}  // namespace
