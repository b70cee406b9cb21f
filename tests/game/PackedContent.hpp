#pragma once

#include <filesystem>
#include <memory>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/view/UIView.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace wx_test {

// The content as the build packs it: beside the tests' folder (the content_assets target).
inline std::filesystem::path PackedAssets() {
    return std::filesystem::path(WX_TEST_OUTPUT_DIR).parent_path() / "assets";
}

inline bool HasPackedAssets() {
    return std::filesystem::exists(PackedAssets() / "remoteFileListConfig.bytes");
}

// The data layer as start-up leaves it over a copy of the packed content in `data` (the game
// reads its bundles from its data folder, where the content update copies them): the data
// manager with a fresh progress, the bundle index and the config holder, registered.
inline std::shared_ptr<GameLogic::Data::PBData> UsePackedContent(const std::filesystem::path& data) {
    namespace fs = std::filesystem;
    using GameLib::Data::DataManager;
    fs::copy(PackedAssets(), data, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    engine::Directories::Configure(data, data);
    DataManager::init(data, data);
    DataManager::gd->gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(
        engine::FileList::ParseRemote(ReadFile((data / "remoteFileListConfig.bytes").string())));
    auto holder = std::make_shared<GameLogic::Data::PBData>(data);
    DataManager::addData(holder);
    GameLib::View::UIView::configDataLookup = [](std::string_view name) {
        return DataManager::getData(name);
    };
    return holder;
}

}  // namespace wx_test
