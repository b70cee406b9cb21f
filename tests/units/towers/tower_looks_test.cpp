// The tower templates the content ships, as a player sees them: each stands on a tower base, and
// the whole set is drawn from the battle camera, by element line and level, into the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/GameComponents.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/towers/Tower.hpp"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
const std::filesystem::path kBundles = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles";

using wx_test::ReadText;

std::shared_ptr<const engine::ObjectTemplate> Load(const std::filesystem::path& file,
                                                   const std::string& name) {
    return engine::ObjectTemplate::Parse(ReadText(file), name);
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

// The world-space box around the meshes of the active parts of a model.
struct Extent {
    engine::Vector3 min{1e9f, 1e9f, 1e9f};
    engine::Vector3 max{-1e9f, -1e9f, -1e9f};
    float height() const { return max.y - min.y; }
    float width() const { return std::max(max.x - min.x, max.z - min.z); }
};

void Grow(const engine::Transform& t, Extent& e) {
    if (!t.gameObject().activeSelf())
        return;
    if (const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>(); filter && filter->mesh()) {
        for (const engine::Vector3& vertex : filter->mesh()->vertices()) {
            const engine::Vector3 p = t.TransformPoint(vertex);
            e.min = engine::Vector3::Min(e.min, p);
            e.max = engine::Vector3::Max(e.max, p);
        }
    }
    for (int i = 0; i < t.childCount(); ++i)
        Grow(*t.GetChild(i), e);
}

// What each shipped id carries: its kind, and the template fields that kind reads besides the
// tower's own (turning parts, muzzles, launch points).
struct TowerLook {
    int id;
    const char* kind;
    std::vector<const char*> parts;
};

const std::vector<TowerLook>& ShippedLooks() {
    static const std::vector<TowerLook> looks{
        {10011, "BeamTower", {}},
        {10012, "BeamTower", {}},
        {10013, "FeiJianTower", {"attackPos"}},
        {10014, "ReflectionDamageTower", {}},
        {10015, "JinPuppetTower", {}},
        {10021, "ArrowTower", {"arrowTransform"}},
        {10022, "ArrowTower", {"arrowTransform"}},
        {10023, "ThornsTower", {"arrowTransform"}},
        {10024, "VineTower", {"arrowTransform1", "arrowTransform2", "attackStartPos1", "attackStartPos2"}},
        {10025,
         "MusketeerTower",
         {"arrowTransform1", "arrowTransform2", "attackStartPos1", "attackStartPos2"}},
        {10031, "WizardTower", {"paoTransform"}},
        {10032, "HolyWaterTower", {}},
        {10033, "IceTower", {}},
        {10034, "BlackWaterTower", {"paoTransform"}},
        {10035, "IcemanTower", {}},
        {10041, "CannonTower", {}},
        {10042, "CannonTower", {}},
        {10043, "MissileTower", {"rotationT", "missileAttackPos"}},
        {10044, "FlamesTower", {"rotationT"}},
        {10045, "GatlingTower", {"rotationT", "muzzleT"}},
        // The barracks turn nothing and shoot nothing: their soldiers fight.
        {10051, "TuTower", {}},
        {10052, "TuTower", {}},
        {10053, "BarbarianTower", {}},
        {10054, "MagicianTower", {}},
        {10055, "PaladinTower", {}},
        {10061, "BlackTower", {}},
        {10062, "WhiteTower", {}},
    };
    return looks;
}

// The kind's component entry of a tower template.
nlohmann::json KindEntry(int id) {
    const nlohmann::json tree =
        nlohmann::json::parse(ReadText(kBundles / "tower" / (std::to_string(id) + ".json")));
    for (const auto& component : tree.at("components"))
        if (component.at("type").get<std::string>().find("Tower") != std::string::npos)
            return component;
    return nullptr;
}

TEST_F(TowerLooksTest, EveryTowerCarriesItsKindWithItsPartsRangeDiscAndTapTarget) {
    const auto towers = ShippedTowers();
    ASSERT_EQ(towers.size(), ShippedLooks().size()) << "every shipped id, and no other";
    std::map<int, Extent> sizes;
    for (const TowerLook& look : ShippedLooks()) {
        SCOPED_TRACE(look.id);
        ASSERT_TRUE(towers.count(look.id));
        engine::GameObject& made = towers.at(look.id)->Instantiate(world);
        auto* tower = made.GetComponent<GameLogic::Map::Unit::Tower>();
        ASSERT_NE(tower, nullptr);
        const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(*tower)));
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name, look.kind);

        // Shots start from a point of the model, above the base.
        ASSERT_NE(tower->AttackStartPos.Get(), nullptr);
        EXPECT_GT(tower->AttackStartPos->position().y, 1.5f);
        // The range disc: hidden, flat, one unit across at scale 1 once the tower sizes it.
        engine::Transform* disc = tower->FieldOfViewTransform.Get();
        ASSERT_NE(disc, nullptr);
        EXPECT_FALSE(disc->gameObject().activeSelf()) << "the disc shows only while the tower is held";
        disc->SetLocalScale({10.0f, 10.0f, 1.0f});
        disc->gameObject().SetActive(true);
        Extent range;
        Grow(*disc, range);
        EXPECT_NEAR(range.max.x - range.min.x, 10.0f, 0.1f);
        EXPECT_NEAR(range.max.z - range.min.z, 10.0f, 0.1f);
        EXPECT_LT(range.height(), 0.2f);
        disc->gameObject().SetActive(false);

        // Turning parts are parts of the model, and each muzzle turns with its part.
        const nlohmann::json entry = KindEntry(look.id);
        for (const char* field : look.parts) {
            SCOPED_TRACE(field);
            ASSERT_TRUE(entry.contains(field));
            if (entry.at(field).is_array()) {
                EXPECT_GE(entry.at(field).size(), 4u) << "launch points for every level of the skill";
                continue;
            }
            const std::string part = entry.at(field).at("ref").get<std::string>();
            EXPECT_FALSE(part.empty()) << "the root does not turn";
            EXPECT_NE(made.transform().Find(part), nullptr);
        }
        for (const char* pair : {"1", "2"}) {
            if (!entry.contains(std::string("attackStartPos") + pair))
                continue;
            const std::string muzzle = entry.at(std::string("attackStartPos") + pair).at("ref");
            const std::string part = entry.at(std::string("arrowTransform") + pair).at("ref");
            EXPECT_EQ(muzzle.rfind(part + "/", 0), 0u) << muzzle << " turns with " << part;
        }

        Extent model;
        Grow(made.transform(), model);
        EXPECT_LT(model.width(), 3.6f) << "a tower stands on its base";
        EXPECT_GT(model.min.y, 0.45f) << "a tower stands on the top of its base";
        // The tap target covers the middle of the model.
        const auto* box = made.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << "a tower is tapped to select it";
        const engine::Vector3 middle = (model.min + model.max) * 0.5f;
        EXPECT_LT(std::abs(middle.y - box->center().y), box->size().y * 0.5f);
        sizes[look.id] = model;
        world.DestroyImmediate(made);
    }
    // Each level of a line is bigger than the one before: level 2 over level 1, and every level 3
    // over level 2.
    for (int line : {1, 2, 3, 4, 5}) {
        const int base = 10000 + line * 10;
        SCOPED_TRACE(base);
        EXPECT_GT(sizes[base + 2].height(), sizes[base + 1].height() * 1.1f)
            << sizes[base + 2].height() << " over " << sizes[base + 1].height();
        for (int branch = 3; branch <= 5; ++branch)
            EXPECT_GT(sizes[base + branch].height() * sizes[base + branch].width(),
                      sizes[base + 2].height() * sizes[base + 2].width())
                << base + branch << " is a level-3 tower: " << sizes[base + branch].height() << " x "
                << sizes[base + branch].width() << " over " << sizes[base + 2].height() << " x "
                << sizes[base + 2].width();
    }
}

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
    ASSERT_EQ(towers.size(), 27u);
    // One row per element line (metal, wood, water, fire, earth, the lasers), levels from left to
    // right.
    std::map<int, std::vector<int>> rows;
    for (const auto& [id, tower] : towers)
        rows[id / 10 % 100].push_back(id);
    const auto place = [&](float spacing, float rowSpacing) {
        std::vector<engine::GameObject*> made;
        int row = 0;
        for (const auto& [line, ids] : rows) {
            for (std::size_t i = 0; i < ids.size(); ++i) {
                const engine::Vector3 at{(static_cast<float>(i) - 2.0f) * spacing, 0.0f,
                                         (2.5f - static_cast<float>(row)) * rowSpacing};
                engine::GameObject& base = holder->Instantiate(world);
                base.transform().SetPosition(at);
                engine::GameObject& tower = towers.at(ids[i])->Instantiate(world);
                // The model is shown here without a battle, so the tower itself does not start.
                tower.GetComponent<GameLogic::Map::Unit::Tower>()->SetEnabled(false);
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
    eye.transform().SetPosition({0.0f, 31.0f, -31.0f});
    eye.transform().SetLocalEulerAngles({42.0f, 0.0f, 0.0f});
    shoot("tower_looks_closeup.png");
}

// Every shipped effect, shots seen from the side and the explosions, beams and markers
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

    // The shipped ones: every path of the table whose template is bundled, from its source.
    std::vector<std::filesystem::path> files;
    for (const std::string_view path : GameLogic::Map::Unit::EffectPath::kChecked)
        files.push_back(kBundles / path.substr(std::string_view("assets/gamelogic/res/prefab/").size()));
    ASSERT_GE(files.size(), 20u);
    // Shells once in flight and once landed, their explosion shown.
    struct Shown {
        std::filesystem::path file;
        bool landed;
    };
    std::vector<Shown> shown;
    for (const auto& file : files)
        shown.push_back({file, false});
    for (const auto& file : files)
        if (ReadText(file).find("\"Explosion\"") != std::string::npos)
            shown.push_back({file, true});
    constexpr int kColumns = 8;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto effect = Load(shown[i].file, "effect/" + shown[i].file.filename().string());
        engine::GameObject& made = effect->Instantiate(world);
        const engine::Vector3 at{(static_cast<float>(i % kColumns) - 3.5f) * 3.8f, 1.2f,
                                 (2.5f - static_cast<float>(i / kColumns)) * 4.0f};
        made.transform().SetPosition(at);
        // Shots fly across the picture, as they cross a battle.
        made.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        if (shown[i].landed) {
            made.transform().SetPosition({at.x, 0.0f, at.z});
            made.transform().Find("Explosion")->gameObject().SetActive(true);
            for (const char* shell : {"Shell"})
                if (engine::Transform* part = made.transform().Find(shell))
                    part->gameObject().SetActive(false);
        }
        for (engine::LineRenderer* line : made.GetComponentsInChildren<engine::LineRenderer>())
            if (line->useWorldSpace())
                line->SetPositions(
                    {at + engine::Vector3(-1.5f, 0.0f, 0.0f), at + engine::Vector3(1.5f, 0.0f, 0.0f)});
    }
    Frames(12);
    camera.SetFieldOfView(45.0f);
    eye.transform().SetPosition({0.0f, 22.0f, -22.0f});
    eye.transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    scene.Render(*backend);
    EXPECT_EQ(wx_test::ReadFrame(*backend).width, kWidth);
#ifdef WX_TEST_OUTPUT_DIR
    engine::SaveScreenshot(*backend, WX_TEST_OUTPUT_DIR "/tower_looks_effects.png");
#endif
}

}  // namespace
