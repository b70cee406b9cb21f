#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/assets/ComponentRegistry.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/PointerEvents.hpp"
#include "engine/text/TextMesh.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/SoundName.hpp"
#include "game/map/GameMap.hpp"
#include "game/map/LevelBtn.hpp"
#include "game/map/MapComponents.hpp"
#include "tests/engine/audio/SoundBytes.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace MapTest {

using GameLogic::Game::GameMap;
using GameLogic::Game::LevelBtn;

inline std::string Bytes(const GameLib::Wire::IMessage& message) {
    const std::vector<std::uint8_t> bytes = message.ToByteArray();
    return {bytes.begin(), bytes.end()};
}

// A map table of maps 1 to `count`, in id order.
inline GameLib::Data::MapDatas Maps(std::int32_t count) {
    GameLib::Data::MapDatas maps;
    for (std::int32_t id = 1; id <= count; ++id) {
        GameLib::Data::MapData map;
        map.set_Id(id);
        map.set_Gold(300);
        map.set_Life(20);
        maps.Data().Set(id, std::move(map));
    }
    return maps;
}

// A level button as small as the logic needs: the number, three stars, a lock and a collider
// 3 x 2 x 3 around the button's foot.
inline constexpr const char* kButtonTemplate = R"({
  "name": "LevelBtn",
  "components": [
    {"type": "LevelBtn", "nameText": {"ref": "Name"},
     "stars": [{"ref": "Stars/Star0"}, {"ref": "Stars/Star1"}, {"ref": "Stars/Star2"}],
     "lockObj": {"ref": "Lock"}},
    {"type": "BoxCollider", "center": [0, 1, 0], "size": [3, 2, 3]}
  ],
  "children": [
    {"name": "Name", "components": [{"type": "TextMesh"}]},
    {"name": "Stars", "children": [{"name": "Star0"}, {"name": "Star1"}, {"name": "Star2"}]},
    {"name": "Lock"}
  ]
})";

inline constexpr const char* kSurfClip = "assets/gamelogic/res/audio/scene/hailangsheng.wav";

// The main scene as the level-select map sees it: the config holder with a map table, the
// button template in a content bundle, the progress model, the sound manager with the surf
// sound (a one-second clip on the null backend) and world-object pointer events whose rays
// fall straight down, so a tap at screen point (x, y) lands on the ground point (x, 0, y).
class MapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameLogic::Game::RegisterMapComponents();
        engine::ComponentRegistry::Register<engine::BoxCollider>("BoxCollider");
        engine::ComponentRegistry::Register<engine::TextMesh>("TextMesh");
        engine::Directories::Configure(data.path(), assets.path());
        wx_test::WriteFile(assets / "defaultConfig.bytes", "");
        GameLib::Data::DataManager::init(data.path(), assets.path());
        Publish(kButtonTemplate);

        holder = std::make_shared<GameLogic::Data::PBData>(data.path());
        GameLib::Data::DataManager::addData(holder);
        GameLogic::Data::GameGlobalData::setPBData(holder.get());

        GameLib::Audio::AudioManager::enableSound = true;
        GameLib::Audio::AudioManager::clipLoader = [](const std::string& path, engine::GameObject&) {
            return engine::AudioClip::Decode(path, engine::testing::Wav(8000, 1, 8000));
        };
        GameLib::Audio::AudioManager::init();

        engine::Input::SetSource(&input);
        engine::PointerEvents::For(world).SetRaySource(
            [](engine::Vector2 s, engine::Ray& ray, float& maxDistance, std::uint32_t& mask) {
                ray = engine::Ray({s.x, 50.0f, s.y}, engine::Vector3(0.0f, -1.0f, 0.0f));
                maxDistance = 100.0f;
                mask = 0xFFFFFFFFu;
                return true;
            });
    }

    // Packs the content: the config tables with the surf sound, the built-in map table (six maps
    // unless a test changes the holder's) and the button template.
    void Publish(const std::string& buttonTemplate) {
        GameLib::Data::Configs configs;
        GameLib::Data::AudioClipConfig surf;
        surf.set_Key(std::string(GameLogic::Data::SoundName::hailangsheng));
        surf.set_Volume(1.0f);
        surf.Files().push_back(kSurfClip);
        configs.AudioClipConfigs().Set(std::string(GameLogic::Data::SoundName::hailangsheng), surf);

        GameLib::Assets::AssetBundleLoader::Clear();
        wx_test::ContentTree tree(data.path());
        tree.Add({"config",
                  "bundles/config.ab",
                  {{std::string(GameLogic::Data::PBData::kConfigTablesPath), Bytes(configs)},
                   {std::string(GameLogic::Data::PBData::kBuiltInMapDataPath), Bytes(Maps(6))}},
                  {}});
        tree.Add({"map/levelbtn",
                  "bundles/map/levelbtn.ab",
                  {{"assets/gamelogic/res/prefab/map/levelbtn.json", buttonTemplate}},
                  {}});
        GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(tree.Write());
    }

    // The level-select map: five row parents at world (20, 0, 24 - 12 r) under one root.
    GameMap& MakeMap(std::size_t rows = GameMap::kRowCount) {
        engine::GameObject& root = world.CreateGameObject("gamemap");
        root.SetActive(false);
        GameMap& map = root.AddComponent<GameMap>();
        for (std::size_t r = 0; r < rows; ++r) {
            engine::GameObject& row = world.CreateGameObject("row" + std::to_string(r), &root.transform());
            row.transform().SetLocalPosition({20.0f, 0.0f, 24.0f - 12.0f * static_cast<float>(r)});
            map.BtnTransforms.emplace_back(&row.transform());
        }
        root.SetActive(true);
        return map;
    }
    // The map table of maps 1 to `count`, as the content ships them.
    void SetMaps(std::int32_t count) {
        holder->mapDatas = Maps(count);
        std::vector<std::int32_t> ids;
        for (std::int32_t id = 1; id <= count; ++id)
            ids.push_back(id);
        holder->SetBuiltInMapIdsForTests(std::move(ids));
    }

    // The button showing map `id`, or none.
    static LevelBtn* Button(const GameMap& map, std::int32_t id) {
        for (const auto& ref : map.btns)
            if (LevelBtn* button = ref.Get(); button && button->gameObject().activeSelf() && button->id == id)
                return button;
        return nullptr;
    }
    static int ShownStars(const LevelBtn& button) {
        int shown = 0;
        for (const auto& star : button.stars)
            shown += star && star->activeSelf();
        return shown;
    }

    // One rendered frame as the framework runs it: the world, then the sound manager.
    void Frame(float seconds = 1.0f / 30.0f) {
        clock.Advance(seconds);
        input.BeginFrame(clock.Seconds());
        world.Frame(seconds);
        GameLib::Audio::AudioManager::OnUpdate(seconds);
    }
    // A press and a release on the ground point (x, z).
    void Tap(float x, float z) {
        input.Push(engine::InputEvent::MouseDown({x, z}));
        Frame();
        input.Push(engine::InputEvent::MouseUp({x, z}));
        Frame();
    }
    void Tap(const LevelBtn& button) {
        const engine::Vector3 at = button.transform().position();
        Tap(at.x, at.z);
    }

    // Whether a voice is playing the surf now.
    static bool SurfPlaying() {
        for (const auto& voice : GameLib::Audio::AudioManager::voices()) {
            const auto* row = voice ? GameLib::Audio::AudioManager::rowOf(*voice) : nullptr;
            if (row && row->Key() == GameLogic::Data::SoundName::hailangsheng && voice->isPlaying())
                return true;
        }
        return false;
    }

    wx_test::TempDir data{"wx-map"};
    wx_test::TempDir assets{"wx-map-assets"};
    std::shared_ptr<GameLogic::Data::PBData> holder;
    engine::InputSource input;
    engine::ManualClock clock;
    engine::World world{clock};
};

}  // namespace MapTest
