// The built-in maps as the build packs them, drawn from the battle camera: the road ribbons from
// the road template and its builder, the tower bases, spawn markers and scenery pieces from their
// templates, on a ground plane of the map's colour. Each map is left as battle_mapNN.png in the
// test output folder for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/Texture2D.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/TemplatePath.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/game/PackedContent.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace GameLogic::UI::MapEditorUI {
namespace {

namespace fs = std::filesystem;
using GameLib::Data::DataManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::TemplatePath;

// Takes each built-in map from its packed record to pixels and checks that the road's colour
// differs clearly from the ground's. SetUp installs the packed content and a texture loader, Build
// turns a record into world objects and a camera, and the test then runs one world frame, renders
// it and reads the picture back into frame. PixelAt needs the camera and the frame to belong to
// the same map. The world is reused from map to map, so the old scene is unloaded before the next
// Build.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using wx_test::PackedAssets;

// The channels go over unchanged, so the record's values must already be in the engine's colour
// scale.
engine::Color ColorOf(const GameLib::Data::MapColor& c) {
    return {c.R(), c.G(), c.B(), c.A()};
}

// The colour is set in this renderer's own property block and not in a material, so objects from
// one template can differ in colour. The object must carry a MeshRenderer.
void Tint(engine::GameObject& object, const engine::Color& color) {
    engine::MaterialPropertyBlock block;
    block.SetColor("_BaseColor", color);
    object.GetComponent<engine::MeshRenderer>()->SetPropertyBlock(block);
}

class BattleMapOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!wx_test::HasPackedAssets())
            GTEST_SKIP() << "no packed content at " << PackedAssets();
        GameLogic::RegisterGameComponents();
        scene.SetScreenSize(kWidth, kHeight);
        holder = wx_test::UsePackedContent(data.path());
        // A texture that fails to load gives null instead of an exception that would end the test;
        // the count of logged warnings at the end is there to catch it.
        engine::RenderAssets::SetTextureLoader(
            [](const std::string& path) -> std::shared_ptr<engine::Texture2D> {
                try {
                    return GameLib::Assets::AssetBundleLoader::Load<engine::Texture2D>(nullptr, path);
                } catch (const GameLib::Assets::AssetLoadError&) {
                    return nullptr;
                }
            });
        // Set last, so a skipped SetUp leaves it false. GoogleTest runs TearDown after a skip too,
        // and there is then nothing to undo.
        started = true;
    }

    void TearDown() override {
        if (!started)
            return;
        // The loader, the data tables and the bundle cache are static and outlast the fixture, so
        // each is put back for the tests that follow.
        engine::RenderAssets::SetTextureLoader(nullptr);
        DataManager::clear();
        DataManager::sd.reset();
        DataManager::gd.reset();
        GameLib::Assets::AssetBundleLoader::Clear();
    }

    // What the battle builds of a map record that this side of the game owns.
    void Build(const GameLib::Data::MapData& map) {
        engine::GameObject& sun = world.CreateGameObject("Sun");
        sun.transform().SetEulerAngles({55.0f, -35.0f, 0.0f});
        auto& light = sun.AddComponent<engine::Light>();
        light.SetColor(engine::Color(1.0f, 0.96f, 0.88f, 1.0f));
        light.SetIntensity(0.7f);
        light.SetAmbient(engine::Color(0.55f, 0.58f, 0.64f, 1.0f));

        // The ground a little below the roads, so the ribbons never fight it for depth.
        engine::GameObject& ground =
            engine::Primitives::CreatePrimitive(engine::PrimitiveType::Plane, "mapPlane");
        ground.transform().SetPosition({0.0f, -0.05f, 0.0f});
        ground.transform().SetLocalScale({14.0f, 1.0f, 10.0f});
        // The colour is an optional part of the record and null when absent; the plane then keeps
        // its material's own colour.
        if (map.MapBgColor())
            Tint(ground, ColorOf(*map.MapBgColor()));

        for (std::size_t i = 0; i < map.Road().size(); ++i) {
            const auto& road = map.Road()[i];
            auto& ribbon = GameControl::CreateFromTemplate<CurveMeshBuilder>("road" + std::to_string(i),
                                                                             TemplatePath::road);
            // The record's Y is the ground's z throughout. The nodes must be in the list before
            // BuildMesh, which makes the ribbon from them.
            for (const auto& p : road.Curve())
                ribbon.nodeList.emplace_back(p.X(), p.Y());
            EXPECT_TRUE(ribbon.BuildMesh());
            if (map.RoadColor())
                Tint(ribbon.gameObject(), ColorOf(*map.RoadColor()));
            ribbons.push_back(&ribbon);

            // Lane 1 is the road's centre line. The marker needs at least two lanes, and two
            // points in this one.
            const auto& centre = road.Waypoints()[1].Points();
            auto& marker =
                GameControl::CreateFromTemplate<engine::Transform>("startPos", TemplatePath::startPos);
            // Halfway between the first two points: (-20, 10) and (-16, 10) put it at x -18, z 10.
            // It is placed before LookAt, because the direction to the second point depends on
            // where it stands.
            marker.SetPosition(
                {(centre[0].X() + centre[1].X()) / 2.0f, 0.0f, (centre[0].Y() + centre[1].Y()) / 2.0f});
            marker.LookAt({centre[1].X(), 0.0f, centre[1].Y()});
        }
        for (const auto& p : map.TowerPos())
            GameControl::CreateFromTemplate<engine::Transform>("towerHolder", TemplatePath::towerholder)
                .SetPosition({p.X(), 0.0f, p.Y()});
        for (const auto& part : map.Parts()) {
            const auto* row = holder->getMapPartConfig(part.Key());
            ASSERT_NE(row, nullptr) << part.Key();
            auto& piece = GameControl::CreateFromTemplate<engine::Transform>(part.Key(), row->Path());
            piece.SetPosition({part.X(), 0.0f, part.Y()});
            // Only the turn about the vertical axis comes from the record; the template's own tilt
            // stays. A template at (270, 0, 0) with Ry 45 ends at (270, 45, 0).
            const engine::Vector3 angles = piece.eulerAngles();
            piece.SetEulerAngles({angles.x, part.Ry(), angles.z});
            // A height or depth scale of zero, which is also what an unset number reads as, falls
            // back to the x scale: Sx 2, Sy 0, Sz 3 gives (2, 2, 3).
            piece.SetLocalScale({part.Sx(), part.Sy() > 0.0f ? part.Sy() : part.Sx(),
                                 part.Sz() > 0.0f ? part.Sz() : part.Sx()});
        }

        engine::GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = std::string(engine::Camera::kMainCameraTag);
        eye.transform().SetPosition({0.0f, 43.0f, -48.0f});
        // Looking down at 45 degrees from height 43 and z -48, the middle of the view meets the
        // ground at z -48 + 43 = -5.
        eye.transform().SetEulerAngles({45.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetFieldOfView(30.0f);
        camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1.0f));
    }

    // Projects with the current camera and reads the last frame. A point outside the picture gives
    // the nearest edge pixel instead of failing.
    engine::Color32 PixelAt(engine::Vector3 worldPoint) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(worldPoint);
        return frame.AtClamped(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    wx_test::TempDir data{"wx-battle-maps"};
    // Declared before the backend, so the GL context exists when the backend is made and is still
    // there when the backend is destroyed.
    OffscreenGl gl{kWidth, kHeight};
    std::unique_ptr<engine::GlRenderBackend> backend = wx_test::PreservingBackend();
    engine::RenderScene scene;
    engine::ManualClock clock;
    engine::World world{clock};
    std::shared_ptr<GameLogic::Data::PBData> holder;
    std::vector<CurveMeshBuilder*> ribbons;
    engine::Camera* camera = nullptr;
    wx_test::Frame frame;
    bool started = false;
};

float Distance(float x, float z, const GameLib::Data::Point& p) {
    return std::hypot(x - p.X(), z - p.Y());
}

// A ground point in the middle of the view with no road, base or piece near it.
engine::Vector3 OpenGround(const GameLib::Data::MapData& map) {
    // Tries whole-unit grid points row by row from z -15 and returns the first that fits, so the
    // same map gives the same point on each run.
    for (float z = -15.0f; z <= 20.0f; z += 1.0f)
        for (float x = -18.0f; x <= 18.0f; x += 1.0f) {
            bool open = true;
            // Distance is taken to the centre lane's points, not to the segments between them; six
            // units keep clear of the ribbon's width as well.
            for (const auto& road : map.Road())
                for (const auto& p : road.Waypoints()[1].Points())
                    open = open && Distance(x, z, p) > 6.0f;
            for (const auto& p : map.TowerPos())
                open = open && Distance(x, z, p) > 4.0f;
            for (const auto& part : map.Parts())
                open = open && std::hypot(x - part.X(), z - part.Y()) > 5.0f;
            // The height is that of the ground plane in Build, so the projected point lies on the
            // plane's surface.
            if (open)
                return {x, -0.05f, z};
        }
    // FAIL and ASSERT cannot be used in a function that returns a value, so the failure is
    // recorded and the origin is handed back.
    ADD_FAILURE() << "no open ground";
    return {};
}

// Sums the three colour channels and leaves out alpha: (200, 180, 140) against (90, 140, 70) gives
// 110 + 40 + 70 = 220.
int Difference(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST_F(BattleMapOffscreenTest, EveryBuiltInMapShowsItsRoadsOnItsGroundFromTheBattleCamera) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_NE(backend, nullptr);
    ASSERT_GE(holder->mapDatas.Data().size(), 10u);
    for (std::size_t m = 0; m < holder->mapDatas.Data().size(); ++m) {
        const auto& map = holder->mapDatas.Data().EntryAt(m).second;
        SCOPED_TRACE("map " + std::to_string(map.Id()));
        // Made anew for each map and before the build, so the counts at the end cover this map's
        // loading, building and drawing only.
        engine::LogCapture log;
        world.UnloadScene();
        ribbons.clear();
        Build(map);
        // One frame runs before the drawing, so the components just created get their first
        // update.
        clock.Advance(1.0 / 30);
        world.Frame(1.0f / 30);
        scene.Render(*backend);
        frame = wx_test::ReadFrame(*backend);
        ASSERT_FALSE(frame.rgba.empty());
        char name[32];
        // Two digits keep the files in map order: map 7 becomes battle_map07.png. Even the longest
        // int fits the 32 bytes.
        std::snprintf(name, sizeof name, "battle_map%02d.png", map.Id());
        EXPECT_TRUE(engine::SaveRgbaPng((fs::path(WX_TEST_OUTPUT_DIR) / name).string(), frame.width,
                                        frame.height, frame.rgba));

        // The ribbon's kerb-free middle on a straight stretch, against open ground far from any road.
        const auto& centre = map.Road()[0].Waypoints()[1].Points();
        // Integer division picks the middle point: of 41 points, index 20.
        const auto& mid = centre[centre.size() / 2];
        const engine::Color32 road = PixelAt({mid.X(), 0.0f, mid.Y()});
        // The comparison needs the map's own ground colour, so a map without one stops the test
        // here.
        ASSERT_NE(map.MapBgColor(), nullptr);
        const engine::Color32 ground = PixelAt(OpenGround(map));
        EXPECT_GT(Difference(road, ground), 40) << "the road stands out from the ground";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "every template and the road's texture load";
    }
}

}  // namespace
}  // namespace GameLogic::UI::MapEditorUI
