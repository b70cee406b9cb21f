// The tower templates the content ships, as a player sees them: each stands on a tower base, and
// the whole set is drawn from the battle camera, by element line and level, into the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/GameComponents.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
const std::filesystem::path kBundles = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops the component entries whose type is not registered yet (the tower kinds come with
// their own branch).
void DropUnknown(nlohmann::json& node) {
    if (auto it = node.find("components"); it != node.end()) {
        nlohmann::json kept = nlohmann::json::array();
        for (auto& c : *it)
            if (engine::ComponentRegistry::Find(c.at("type").get<std::string>()))
                kept.push_back(c);
        *it = kept;
    }
    if (auto it = node.find("children"); it != node.end())
        for (auto& child : *it)
            DropUnknown(child);
}

std::shared_ptr<const engine::ObjectTemplate> Load(const std::filesystem::path& file,
                                                   const std::string& name) {
    nlohmann::json tree = nlohmann::json::parse(ReadText(file));
    DropUnknown(tree);
    return engine::ObjectTemplate::Parse(tree.dump(), name);
}

// Every shipped tower template by its id (the file name), in id order.
std::map<int, std::shared_ptr<const engine::ObjectTemplate>> ShippedTowers() {
    std::map<int, std::shared_ptr<const engine::ObjectTemplate>> found;
    for (const auto& entry : std::filesystem::directory_iterator(kBundles / "tower")) {
        if (entry.path().extension() != ".json")
            continue;
        found[std::stoi(entry.path().stem().string())] =
            Load(entry.path(), "tower/" + entry.path().filename().string());
    }
    return found;
}

class TowerLooksTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { GameLogic::RegisterGameComponents(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(TowerLooksTest, EveryTowerOnItsBaseFromTheBattleCamera) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok())
        GTEST_SKIP() << gl.error();
    engine::RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    auto backend = wx_test::PreservingBackend();
    ASSERT_NE(backend, nullptr);

    const auto stage = engine::ObjectTemplate::Parse(
        R"({"name": "stage", "children": [
          {"name": "Sun", "transform": {"rotation": [52, 160, 0]},
           "components": [{"type": "Light", "color": "#FFF3DC", "intensity": 0.62, "ambient": "#8593A6"}]},
          {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [160, 1, 160]},
           "components": [{"type": "MeshFilter", "mesh": "box"},
                          {"type": "MeshRenderer", "material": {"_Color": "#6B9E55"}}]}]})",
        "stage.json");
    stage->Instantiate(world);
    const auto holder = Load(kBundles / "map/towerholder.json", "map/towerholder.json");
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();

    const auto towers = ShippedTowers();
    ASSERT_EQ(towers.size(), 22u);
    // One row per element line (metal, wood, water, fire, the lasers), levels from left to right.
    std::map<int, std::vector<int>> rows;
    for (const auto& [id, tower] : towers)
        rows[id / 10 % 100].push_back(id);
    const auto place = [&](float spacing, float rowSpacing) {
        std::vector<engine::GameObject*> made;
        int row = 0;
        for (const auto& [line, ids] : rows) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const engine::Vector3 at{(static_cast<float>(i) - 2.0f) * spacing, 0.0f,
                                         (2.0f - static_cast<float>(row)) * rowSpacing};
                engine::GameObject& base = holder->Instantiate(world);
                base.transform().SetPosition(at);
                engine::GameObject& tower = towers.at(ids[i])->Instantiate(world);
                tower.transform().SetPosition(at);
                // Facing the camera, a little turned, as a player sees one after aiming.
                tower.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
                // One range disc held open, sized as a tower of range 6 sizes it.
                if (ids[i] == 10033) {
                    engine::Transform* disc = tower.transform().Find("FieldOfView");
                    EXPECT_NE(disc, nullptr);
                    if (disc) {
                        disc->SetLocalScale({12.0f, 12.0f, 1.0f});
                        disc->gameObject().SetActive(true);
                    }
                }
                made.push_back(&base);
                made.push_back(&tower);
            }
            ++row;
        }
        return made;
    };
    const auto shoot = [&](const char* file) {
        Frames(20);
        scene.Render(*backend);
        const wx_test::Frame frame = wx_test::ReadFrame(*backend);
        EXPECT_EQ(frame.width, kWidth);
#ifdef WX_TEST_OUTPUT_DIR
        engine::SaveScreenshot(*backend, std::string(WX_TEST_OUTPUT_DIR "/") + file);
#endif
    };

    // As in a battle: the battle camera's height and pitch, bases five units apart.
    auto made = place(5.0f, 5.5f);
    camera.SetFieldOfView(30.0f);
    eye.transform().SetPosition({0.0f, 43.0f, -43.0f});
    eye.transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    shoot("tower_looks_battle.png");

    // Close up, every tower large enough to judge its parts.
    for (engine::GameObject* o : made)
        world.DestroyImmediate(*o);
    place(4.4f, 5.4f);
    camera.SetFieldOfView(40.0f);
    eye.transform().SetPosition({0.0f, 27.0f, -27.0f});
    eye.transform().SetLocalEulerAngles({42.0f, 0.0f, 0.0f});
    shoot("tower_looks_closeup.png");
}

// Every shipped effect template, shots seen from the side and the explosions, beams and markers
// as they play, in a grid on the grass.
TEST_F(TowerLooksTest, EveryEffectFromTheSide) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok())
        GTEST_SKIP() << gl.error();
    engine::RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    auto backend = wx_test::PreservingBackend();
    ASSERT_NE(backend, nullptr);
    const auto stage = engine::ObjectTemplate::Parse(
        R"({"name": "stage", "children": [
          {"name": "Sun", "transform": {"rotation": [52, 160, 0]},
           "components": [{"type": "Light", "color": "#FFF3DC", "intensity": 0.62, "ambient": "#8593A6"}]},
          {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [160, 1, 160]},
           "components": [{"type": "MeshFilter", "mesh": "box"},
                          {"type": "MeshRenderer", "material": {"_Color": "#6B9E55"}}]}]})",
        "stage.json");
    stage->Instantiate(world);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(40.0f);

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kBundles / "effect"))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 28u);
    constexpr int kColumns = 7;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto effect = Load(files[i], "effect/" + files[i].filename().string());
        engine::GameObject& made = effect->Instantiate(world);
        const engine::Vector3 at{(static_cast<float>(i % kColumns) - 3.0f) * 4.2f, 1.2f,
                                 (1.5f - static_cast<float>(i / kColumns)) * 4.6f};
        made.transform().SetPosition(at);
        // Shots fly across the picture, as they cross a battle.
        made.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // Explosions and strikes show as they do once a shell lands.
        if (engine::Transform* blast = made.transform().Find("Explosion"))
            blast->gameObject().SetActive(true);
        for (engine::LineRenderer* line : made.GetComponentsInChildren<engine::LineRenderer>())
            if (line->useWorldSpace())
                line->SetPositions(
                    {at + engine::Vector3(-1.6f, 0.0f, 0.0f), at + engine::Vector3(1.6f, 0.0f, 0.0f)});
    }
    Frames(12);
    eye.transform().SetPosition({0.0f, 19.0f, -21.0f});
    eye.transform().SetLocalEulerAngles({42.0f, 0.0f, 0.0f});
    scene.Render(*backend);
    EXPECT_EQ(wx_test::ReadFrame(*backend).width, kWidth);
#ifdef WX_TEST_OUTPUT_DIR
    engine::SaveScreenshot(*backend, WX_TEST_OUTPUT_DIR "/tower_looks_effects.png");
#endif
}

}  // namespace
