// The monster templates the content ships, as a player meets them: every one builds, plays its
// four animation states on its own model, stands on the ground (or flies above it) within the
// road's width, and the roster is drawn lined up from the battle camera into the build tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/GameComponents.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/monsters/kinds/FlyingMonsters.hpp"

namespace {

constexpr float kDelta = 1.0f / 30.0f;
const std::filesystem::path kMonsters = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles/monster";
const char* const kStates[] = {"idle", "walk", "attack", "dead"};

using wx_test::ReadText;

// Every shipped monster template by its id (the file name), in id order.
std::map<int, std::shared_ptr<const engine::ObjectTemplate>> ShippedMonsters() {
    std::map<int, std::shared_ptr<const engine::ObjectTemplate>> found;
    for (const auto& entry : std::filesystem::directory_iterator(kMonsters)) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string name = "monster/" + entry.path().filename().string();
        found[std::stoi(entry.path().stem().string())] =
            engine::ObjectTemplate::Parse(ReadText(entry.path()), name);
    }
    return found;
}

// The world-space box around every mesh of a model (the corners of each mesh's own bounds
// through its transform).
struct Extent {
    engine::Vector3 min{1e9f, 1e9f, 1e9f};
    engine::Vector3 max{-1e9f, -1e9f, -1e9f};
    std::string lowest;  // the part that reaches lowest, for the message
};

void Grow(const engine::Transform& t, Extent& e) {
    if (const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>(); filter && filter->mesh()) {
        const engine::Bounds& local = filter->mesh()->bounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 corner((i & 1) ? local.max().x : local.min().x,
                                         (i & 2) ? local.max().y : local.min().y,
                                         (i & 4) ? local.max().z : local.min().z);
            const engine::Vector3 p = t.TransformPoint(corner);
            if (p.y < e.min.y)
                e.lowest = t.gameObject().name();
            e.min = engine::Vector3::Min(e.min, p);
            e.max = engine::Vector3::Max(e.max, p);
        }
    }
    for (int i = 0; i < t.childCount(); ++i)
        Grow(*t.GetChild(i), e);
}

class MonsterRosterTest : public ::testing::Test {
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

TEST_F(MonsterRosterTest, EveryMonsterPlaysItsFourStatesOnItsOwnModelAndFitsTheRoad) {
    const auto monsters = ShippedMonsters();
    ASSERT_EQ(monsters.size(), 30u) << "a template for every row of the roster";
    for (const auto& [id, monster] : monsters) {
        SCOPED_TRACE(id);
        engine::LogCapture log;
        engine::GameObject& unit = monster->Instantiate(world);
        auto* enemy = unit.GetComponent<GameLogic::Map::Unit::Enemy>();
        ASSERT_NE(enemy, nullptr) << "a plain monster";
        EXPECT_EQ(enemy->AttackStartPos.Get(), unit.transform().Find("AttackStartPos"))
            << "attacks start from the model";
        // The model is shown here without a battle, so the monster itself does not start.
        enemy->SetEnabled(false);
        engine::Animator* animator = unit.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        auto* player = unit.GetComponent<GameLogic::Map::Unit::UnitAnimation>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->animator(), animator) << "the unit plays the template's states";
        EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) << "a new monster stands idle";
        for (const char* state : kStates) {
            EXPECT_TRUE(animator->HasState(0, state)) << state;
            animator->Play(state, 0, 0.0f);
            Frames(10);
        }
        // A track that names a part the model lacks, or a state that is missing, is warned about.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "states animate only the model's own parts";

        animator->Play("walk", 0, 0.0f);
        Frames(7);
        Extent walking;
        Grow(unit.transform(), walking);
        const float width = std::max(walking.max.x - walking.min.x, walking.max.z - walking.min.z);
        EXPECT_LT(width, 5.0f) << "a monster fits on a road five wide";
        EXPECT_GT(walking.max.y - walking.min.y, 0.5f) << "big enough to see from the battle camera";
        // The tap target covers the middle of the model.
        const auto* box = unit.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr) << "a monster is tapped for its info";
        const engine::Vector3 middle = (walking.min + walking.max) * 0.5f;
        const engine::Vector3 offset = middle - box->center();
        EXPECT_LT(std::abs(offset.y), box->size().y * 0.5f);
        EXPECT_LT(std::abs(offset.x), box->size().x * 0.5f);
        EXPECT_GT(walking.min.y, -0.15f) << walking.lowest << " sinks into the ground while walking";
        EXPECT_LT(walking.min.y, 3.5f);

        animator->Play("dead", 0, 0.0f);
        Frames(45);  // a death holds its last pose: the body has sunk and shrunk away
        Extent dead;
        Grow(unit.transform(), dead);
        EXPECT_LT(dead.max.y, walking.max.y * 0.6f) << "a dead monster lies on the ground";
        world.DestroyImmediate(unit);
    }
}

// Draws the roster from the battle camera (the game's preset: above and behind the field,
// looking down at 45 degrees with a 30-degree view), once walking in a line on a road and once
// close up, one row per animation state. The pictures stay in the build tree.
TEST_F(MonsterRosterTest, TheRosterLinedUpOnARoadFromTheBattleCamera) {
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
          {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [120, 1, 120]},
           "components": [{"type": "MeshFilter", "mesh": "box"},
                          {"type": "MeshRenderer", "material": {"_Color": "#6B9E55"}}]},
          {"name": "Road", "transform": {"position": [0, -0.48, -6], "scale": [80, 1, 16]},
           "components": [{"type": "MeshFilter", "mesh": "box"},
                          {"type": "MeshRenderer", "material": {"_Color": "#C9B08A"}}]}]})",
        "stage.json");
    stage->Instantiate(world);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(30.0f);

    const auto monsters = ShippedMonsters();
    const auto shoot = [&](const char* file) {
        Frames(1);
        scene.Render(*backend);
        const wx_test::Frame frame = wx_test::ReadFrame(*backend);
        // The monsters show as colours of their own, apart from the grass, the road and the sky.
        const engine::Color32 backdrop[] = {
            {0x6B, 0x9E, 0x55, 255}, {0xC9, 0xB0, 0x8A, 255}, {0x31, 0x4D, 0x7A, 255}};
        int drawn = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(frame.width) * frame.height; i += 7) {
            const engine::Color32 c =
                frame.At(static_cast<int>(i % frame.width), static_cast<int>(i / frame.width));
            drawn += std::none_of(
                         std::begin(backdrop), std::end(backdrop),
                         [&](engine::Color32 b) { return static_cast<bool>(wx_test::ColorNear(c, b, 35)); })
                         ? 1
                         : 0;
        }
        const int w = frame.width;
        const int h = frame.height;
        EXPECT_GT(drawn, w * h / 7 / 200)
            << file << ": the monsters cover at least half a percent of the picture";
#ifdef WX_TEST_OUTPUT_DIR
        engine::SaveScreenshot(*backend, std::string(WX_TEST_OUTPUT_DIR "/") + file);
#endif
    };

    // Walking toward the castle along the road, as a wave does, spaced by their size, in as many
    // files as the road's width takes; the flying kinds at the height they fly at.
    std::vector<engine::GameObject*> line;
    float x = -21.0f;
    float z = 0.0f;
    for (const auto& [id, monster] : monsters) {
        engine::GameObject& unit = monster->Instantiate(world);
        unit.GetComponent<GameLogic::Map::Unit::Enemy>()->SetEnabled(false);
        Extent b;
        Grow(unit.transform(), b);
        const float half = std::max(0.8f, (b.max.x - b.min.x) * 0.5f);
        if (x + 2.0f * half > 21.0f) {
            x = -21.0f;
            z -= 5.0f;
        }
        x += half;
        const bool flies = unit.GetComponent<GameLogic::Map::Unit::FeiLongMonster>() != nullptr ||
                           unit.GetComponent<GameLogic::Map::Unit::FeiTingMonster>() != nullptr ||
                           unit.GetComponent<GameLogic::Map::Unit::FeiXingQiuMonster>() != nullptr;
        unit.transform().SetPosition({x, flies ? GameLogic::Map::Unit::kFlightHeight : 0.0f, z});
        unit.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
        x += half + 1.2f;
        unit.GetComponent<engine::Animator>()->Play("walk", 0, static_cast<float>(id % 7) / 7.0f);
        line.push_back(&unit);
    }
    Frames(5);
    eye.transform().SetPosition({0.0f, 43.0f, -48.0f});
    eye.transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    shoot("monster_roster_battle.png");

    // Close up: one column per monster, one row per state, each caught in the middle of its pose.
    for (engine::GameObject* unit : line)
        world.DestroyImmediate(*unit);
    // The roster in two halves, each a block of four rows, the first half behind the second.
    const float rowTime[] = {0.3f, 0.25f, 0.4f, 0.45f};
    const std::size_t perBlock = (monsters.size() + 1) / 2;
    for (int row = 0; row < 4; ++row) {
        float cx = -25.0f;
        std::size_t n = 0;
        for (const auto& [id, monster] : monsters) {
            const std::size_t block = n++ / perBlock;
            if (n - 1 == perBlock)
                cx = -25.0f;
            engine::GameObject& unit = monster->Instantiate(world);
            unit.GetComponent<GameLogic::Map::Unit::Enemy>()->SetEnabled(false);
            Extent b;
            Grow(unit.transform(), b);
            const float half = std::max(0.8f, (b.max.x - b.min.x) * 0.5f);
            cx += half;
            const float cz = 14.0f - 5.0f * static_cast<float>(row) - 22.0f * static_cast<float>(block);
            unit.transform().SetPosition({cx, 0.0f, cz});
            unit.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
            cx += half + 0.4f;
            unit.GetComponent<engine::Animator>()->Play(kStates[row], 0, rowTime[row]);
        }
    }
    eye.transform().SetPosition({0.0f, 33.0f, -37.0f});
    eye.transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    camera.SetFieldOfView(52.0f);
    world.time().SetTimeScale(0.0f);
    shoot("monster_roster_states.png");
}

}  // namespace
