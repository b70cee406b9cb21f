#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/host/Directories.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/ScreenComponents.hpp"
#include "tests/engine/ui/UiTestScene.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace ScreenTest {

using GameLib::Data::DataManager;
using GameLib::View::UIManager;

inline std::string Bytes(const GameLib::Wire::IMessage& message) {
    const std::vector<std::uint8_t> bytes = message.ToByteArray();
    return {bytes.begin(), bytes.end()};
}

// A text row whose Chinese, English, German and Arabic columns tell the language and the key
// ("en:setui_lable1"), so a label shows which language it was filled in.
inline GameLib::Data::LanguageConfig TextRow(const std::string& key) {
    GameLib::Data::LanguageConfig row;
    row.set_Key(key);
    row.set_ZHCN("zh:" + key);
    row.set_EN("en:" + key);
    row.set_DE("de:" + key);
    row.set_AR("ar:" + key);
    return row;
}

// The content of a test: the texts every screen of this folder names, the screen rows of the
// given layouts, the two screen sounds, and `maps` map records.
struct TestContent {
    std::vector<std::pair<std::string, std::string>> layouts;  // screen key, layout JSON
    std::vector<std::int32_t> maps{1, 2, 3};
    // Full map records, besides the empty records of `maps`.
    std::vector<GameLib::Data::MapData> mapRecords;
    // Other object templates: full asset path, JSON.
    std::vector<std::pair<std::string, std::string>> templates;
};

// A world with a 1280 x 720 screen canvas and an event system, the data layer as start-up
// leaves it (save store in a temporary data folder, config holder registered and serving
// texts, screen paths and sounds), the screen manager's root, and the screen components
// registered. The test runner resets the statics after each test.
class ScreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        engine::RegisterUiComponents();
        GameLib::UI::RegisterFrameworkComponents();
        GameLogic::RegisterGameComponents();
        RegisterScreenComponents();
        engine::Directories::Configure(data.path(), assets.path());
        wx_test::WriteFile(assets / "defaultConfig.bytes", "gameProVersion=1\n");
        DataManager::init(data.path(), assets.path());
        // The controller makes a progress at start-up; the save record cannot be written without.
        DataManager::gd->gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
        GameLib::View::UIView::configDataLookup = [](std::string_view name) {
            return DataManager::getData(name);
        };
        UIManager::languageKeySetter = [](const std::string& key) { DataManager::langKey = key; };
        UIManager::init();
    }

    // Packs the content into one bundle of tables and one of layouts, and registers the config
    // holder, which reads them.
    void Load(const TestContent& content) {
        GameLib::Data::Configs configs;
        for (int i = 1; i <= 6; ++i) {
            const std::string key = "mainUI_Btn" + std::to_string(i) + "Name";
            configs.LanguageConfigs().Set(key, TextRow(key));
        }
        for (int i = 1; i <= 6; ++i) {
            const std::string key = "setui_lable" + std::to_string(i);
            configs.LanguageConfigs().Set(key, TextRow(key));
        }
        std::vector<std::pair<std::string, std::string>> entries;
        for (const auto& [key, layout] : content.layouts) {
            const std::string path = "assets/gamelogic/res/prefab/ui/" + key + ".json";
            GameLib::Data::UIPathConfig row;
            row.set_Key(key);
            row.set_Path(path);
            configs.UIPathConfigs().Set(key, row);
            entries.emplace_back(path, layout);
        }
        for (const char* key : {"openUI", "closeUI"}) {
            GameLib::Data::AudioClipConfig sound;
            sound.set_Key(key);
            sound.set_Volume(1.0f);
            sound.Files().push_back("assets/gamelogic/res/audio/ui/" + std::string(key) + ".wav");
            configs.AudioClipConfigs().Set(key, sound);
        }
        ExtendTables(configs);

        GameLib::Data::MapDatas maps;
        for (const std::int32_t id : content.maps) {
            GameLib::Data::MapData map;
            map.set_Id(id);
            maps.Data().Set(id, std::move(map));
        }
        for (const GameLib::Data::MapData& map : content.mapRecords)
            maps.Data().Set(map.Id(), map);
        // Bundles hold their resources by lower-case path.
        for (const auto& [path, json] : content.templates) {
            std::string lower = path;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            entries.emplace_back(lower, json);
        }
        wx_test::ContentTree tree(data.path());
        tree.Add({"config",
                  "bundles/config.ab",
                  {{std::string(GameLogic::Data::PBData::kConfigTablesPath), Bytes(configs)},
                   {std::string(GameLogic::Data::PBData::kBuiltInMapDataPath), Bytes(maps)}},
                  {}});
        tree.Add({"ui", "bundles/ui.ab", entries, {}});
        GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(tree.Write());
        holder = std::make_shared<GameLogic::Data::PBData>(data.path());
        DataManager::addData(holder);
    }

    // More rows for a test's own needs.
    virtual void ExtendTables(GameLib::Data::Configs& configs) { (void)configs; }

    void Step(int frames = 1) { ui.Step(frames); }

    // A pointer click at the middle of a widget.
    void ClickOn(const engine::GameObject& widget) {
        const engine::Rect rect = widget.GetComponent<engine::RectTransform>()->WorldRect();
        const engine::Vector2 centre(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
        ui.Click(centre - engine::Vector2(kWidth / 2.0f, kHeight / 2.0f));
    }

    static engine::GameObject& Child(const engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        if (found == nullptr)
            throw std::runtime_error("no object at " + path + " under " + root.name());
        return found->gameObject();
    }
    static std::string TextOf(const engine::GameObject& root, const std::string& path) {
        return Child(root, path).GetComponent<engine::Text>()->text();
    }

    wx_test::TempDir data{"wx-screens"};
    wx_test::TempDir assets{"wx-screens-assets"};
    engine::test::UiTestScene ui{kWidth, kHeight};
    std::shared_ptr<GameLogic::Data::PBData> holder;
};

}  // namespace ScreenTest
