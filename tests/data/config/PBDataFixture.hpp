#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/host/Directories.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/audio/AudioManager.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace PBDataTest {

inline std::string Bytes(const GameLib::Wire::IMessage& message) {
    const std::vector<std::uint8_t> bytes = message.ToByteArray();
    return {bytes.begin(), bytes.end()};
}

// A map table of the given map ids, each map's gold its id times ten.
inline GameLib::Data::MapDatas Maps(const std::vector<std::int32_t>& ids) {
    GameLib::Data::MapDatas maps;
    for (const std::int32_t id : ids) {
        GameLib::Data::MapData map;
        map.set_Id(id);
        map.set_Gold(id * 10);
        maps.Data().Set(id, std::move(map));
    }
    return maps;
}

// A small set of config tables: two texts, two sounds, one screen, one monster, one scenery part.
inline GameLib::Data::Configs Tables() {
    GameLib::Data::Configs configs;
    GameLib::Data::LanguageConfig hello;
    hello.set_Key("hello");
    hello.set_ZHCN("你好");
    hello.set_EN("Hello");
    hello.set_DE("Hallo");
    hello.set_ZHTW("妳好");
    configs.LanguageConfigs().Set("hello", hello);
    GameLib::Data::LanguageConfig untranslated;
    untranslated.set_Key("map_lable1");
    untranslated.set_ZHCN("金币不足");
    configs.LanguageConfigs().Set("map_lable1", untranslated);
    for (const char* key : {"openUI", "closeUI"}) {
        GameLib::Data::AudioClipConfig sound;
        sound.set_Key(key);
        sound.set_Volume(0.5f);
        configs.AudioClipConfigs().Set(key, sound);
    }
    GameLib::Data::UIPathConfig screen;
    screen.set_Key("mainui");
    screen.set_Path("assets/gamelogic/res/ui/mainui.json");
    configs.UIPathConfigs().Set("mainui", screen);
    GameLib::Data::MonsterConfig monster;
    monster.set_ID(2001);
    configs.MonsterConfigs().Set(2001, monster);
    GameLib::Data::MapPartConfig part;
    part.set_Key("tree1");
    part.set_Path("assets/gamelogic/res/map/tree1.json");
    configs.MapPartConfigs().Set("tree1", part);
    return configs;
}

// A data folder with the save store registered and one content bundle holding the config
// tables and the built-in map data (maps 1, 2 and 3), as the start-up leaves them when the
// config holder is created.
class PBDataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Directories::Configure(data.path(), assets.path());
        wx_test::WriteFile(assets / "defaultConfig.bytes", "");
        GameLib::Data::DataManager::init(data.path(), assets.path());
        SetContent(Bytes(Tables()), Bytes(Maps({1, 2, 3})));
    }
    // Packs the bundle anew with these bytes for the config tables and the built-in map data.
    // `more` adds further resources (path, bytes) to the same bundle.
    void SetContent(const std::string& tables, const std::string& builtInMaps,
                    const std::string& tablesPath = std::string(GameLogic::Data::PBData::kConfigTablesPath),
                    std::vector<std::pair<std::string, std::string>> more = {}) {
        GameLib::Assets::AssetBundleLoader::Clear();
        wx_test::ContentTree tree(data.path());
        more.insert(more.begin(), {{tablesPath, tables},
                                   {std::string(GameLogic::Data::PBData::kBuiltInMapDataPath), builtInMaps}});
        tree.Add({"config", "bundles/config.ab", std::move(more), {}});
        GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(tree.Write());
    }

    std::string MapFile() const { return data / "tmp/mapdatas.bytes"; }

    // Creates the holder and registers it, which runs its init.
    GameLogic::Data::PBData& Register() {
        holder = std::make_shared<GameLogic::Data::PBData>(data.path());
        GameLib::Data::DataManager::addData(holder);
        return *holder;
    }

    wx_test::TempDir data{"wx-pbdata"};
    wx_test::TempDir assets{"wx-pbdata-assets"};
    std::shared_ptr<GameLogic::Data::PBData> holder;
};

}  // namespace PBDataTest
