/*
 * Loads the main scene's island template from the content folder and checks it in two ways. One
 * test walks the object tree and holds the renderers' bounds against the areas that must stay
 * free; the other draws the island offscreen from a camera placed above its front and reads single
 * pixels back. Component types are registered once for the suite, before a template is parsed,
 * because templates name their components by type. The drawing test also saves two pictures in the
 * test output folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/TextComponents.hpp"
#include "game/scenery/SceneryComponents.hpp"
#include "game/scenery/Seagull.hpp"
#include "game/scenery/Sky.hpp"
#include "game/scenery/Whale.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace GameLogic::Game {
namespace {

constexpr const char* kIslandPath = "scenes/main/island.json";

// The template's source in the content folder.
std::string IslandSource() {
    // A file that cannot be opened gives an empty string here, which SetUp turns into a failure.
    const std::filesystem::path root = WX_SOURCE_ROOT;
    std::ifstream in(root / "content/scenes/main/island.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The search starts at the object itself, so the object that bears the name counts as under it
// too.
bool Under(const engine::Transform& t, const char* ancestorName) {
    for (const engine::Transform* p = &t; p; p = p->parent())
        if (p->gameObject().name() == ancestorName)
            return true;
    return false;
}

class IslandSceneTest : public testing::SceneryWorld {
protected:
    static void SetUpTestSuite() {
        engine::RegisterRenderComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterTextComponents();
        RegisterSceneryComponents();
    }
    void SetUp() override {
        const std::string source = IslandSource();
        // A fatal failure in SetUp keeps gtest from running the test body, so no test meets a null
        // island_.
        ASSERT_FALSE(source.empty()) << "content/scenes/main/island.json";
        island_ = engine::ObjectTemplate::Parse(source, kIslandPath);
    }

    // As a member of the derived fixture, the scene is made after the base's world and destroyed
    // before it.
    engine::RenderScene scene_;
    std::shared_ptr<const engine::ObjectTemplate> island_;
};

TEST_F(IslandSceneTest, HasItsAnimalsAndSkyAndLeavesTheButtonGroundFlatAndClear) {
    engine::GameObject& root = island_->Instantiate(world_);
    const Whale* whales = root.GetComponentInChildren<Whale>();
    ASSERT_NE(whales, nullptr);
    EXPECT_NE(whales->ps.Get(), nullptr) << "the whale blows its own spout";
    int gulls = 0, skies = 0;
    std::vector<engine::MeshRenderer*> renderers;
    // A walk with its own stack instead of recursion. The order of the visits does not matter,
    // since it only counts animals and skies and gathers renderers.
    std::vector<engine::Transform*> walk{&root.transform()};
    while (!walk.empty()) {
        engine::Transform* t = walk.back();
        walk.pop_back();
        gulls += t->gameObject().GetComponent<Seagull>() ? 1 : 0;
        skies += t->gameObject().GetComponent<Sky>() ? 1 : 0;
        if (auto* renderer = t->gameObject().GetComponent<engine::MeshRenderer>())
            renderers.push_back(renderer);
        for (engine::Transform* child : t->children())
            walk.push_back(child);
    }
    EXPECT_GE(gulls, 2);
    EXPECT_LE(gulls, 3);
    EXPECT_EQ(skies, 1);

    // The plateau's top is the ground at y = 0, reaching about 60 from the centre.
    const engine::Transform* plateau = root.transform().Find("Island/Plateau");
    ASSERT_NE(plateau, nullptr);
    const engine::Bounds top = plateau->gameObject().GetComponent<engine::MeshRenderer>()->bounds();
    EXPECT_NEAR(top.max().y, 0.0f, 1e-4f);
    // Extents are half the size, so 60 is the reach from the centre and the plateau is about 120
    // wide.
    EXPECT_NEAR(top.extents.x, 60.0f, 2.0f);

    // Above y = 0, nothing of the island stands where the level buttons go or the hero stands.
    // The buttons stand in three tiers: two rows side by side in front, two in the middle, one
    // at the back (each box: the tier's pedestals with their stars and numbers).
    const engine::Bounds buttonTiers[] = {
        engine::Bounds(engine::Vector3(10.0f, 5.0f, 46.0f), engine::Vector3(57.0f, 9.9f, 5.0f)),
        engine::Bounds(engine::Vector3(13.5f, 5.0f, 22.0f), engine::Vector3(69.0f, 9.9f, 7.0f)),
        engine::Bounds(engine::Vector3(6.5f, 5.0f, -16.0f), engine::Vector3(46.8f, 9.9f, 7.5f))};
    // A box takes its centre and its full size, so this one covers x and z from -6 to 6. A height
    // of 9.9 about y = 5 runs from 0.05 to 9.95, which keeps the ground at y = 0 from touching it;
    // the tiers use the same heights.
    const engine::Bounds hero(engine::Vector3(0.0f, 5.0f, 0.0f), engine::Vector3(12.0f, 9.9f, 12.0f));
    for (const engine::MeshRenderer* renderer : renderers) {
        if (Under(renderer->transform(), "Sky") || Under(renderer->transform(), "Seagulls"))
            continue;  // far off or high above
        // The check is by bounding box, so a mesh fails when its box reaches into a tier, even if
        // its surface stays outside.
        const engine::Bounds b = renderer->bounds();
        for (const engine::Bounds& tier : buttonTiers)
            EXPECT_FALSE(b.Intersects(tier))
                << renderer->gameObject().name() << " stands among the level buttons at x " << b.center.x
                << ", z " << b.center.z;
        EXPECT_FALSE(b.Intersects(hero)) << renderer->gameObject().name() << " stands on the hero's spot";
    }
}

TEST_F(IslandSceneTest, SeenFromTheMainCameraItShowsSkySeaAndGrassWhereTheyBelong) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    OffscreenGl gl(kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    auto backend = engine::GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    // Set before the first Render, because the pixels are read back after it.
    backend->SetPreserveFrames(true);
    scene_.SetScreenSize(kWidth, kHeight);

    // Capture begins before the island is instantiated, so the count at the end covers errors from
    // loading, from all the frames and from both drawings.
    engine::LogCapture log;
    engine::GameObject& eye = world_.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition({0.0f, 30.0f, 110.0f});
    // The yaw of 180 turns the camera from +z to -z, so from z = 110 it looks back at the island
    // round the origin, tilted 15 degrees down.
    eye.transform().SetEulerAngles({15.0f, 180.0f, 0.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    island_->Instantiate(world_);
    Frames(12);
    scene_.Render(*backend);
    wx_test::Frame frame = wx_test::ReadFrame(*backend);
    const std::string picture = std::string(WX_TEST_OUTPUT_DIR) + "/island.png";
    EXPECT_TRUE(engine::SaveRgbaPng(picture, frame.width, frame.height, frame.rgba)) << picture;

    auto at = [&](engine::Vector3 world) {
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        return frame.AtClamped(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Colours are compared channel against channel, not with exact values, so a change of light or
    // shade does not fail the test as long as the hue holds.
    const engine::Color32 grass = at({12.0f, 0.0f, 0.0f});
    EXPECT_GT(grass.g, grass.r) << "the button ground is grass";
    EXPECT_GT(grass.g, grass.b);
    const engine::Color32 sea = at({110.0f, -3.2f, -40.0f});
    EXPECT_GT(sea.b, sea.r) << "open sea beside the island";
    // Rows count from the bottom, so height - 3 lies just under the top edge.
    const engine::Color32 sky = frame.At(40, frame.height - 3);
    EXPECT_GT(sky.b, sky.r) << "sky along the top";

    // Half a minute on, the whale has been down and up again and blows its spout.
    Frames(30 * 30 - 12 + 8);
    // The 896 frames just run and the 12 before the first picture make 908, about 30.3 s, so the
    // spout is checked shortly after the half minute. Changing either count moves that moment. The
    // instantiated root carries "(Clone)" after its template name.
    const Whale* whale = world_.Find("island(Clone)")->GetComponentInChildren<Whale>();
    ASSERT_NE(whale, nullptr);
    EXPECT_GT(whale->ps->particleCount(), 0);
    scene_.Render(*backend);
    frame = wx_test::ReadFrame(*backend);
    EXPECT_TRUE(engine::SaveRgbaPng(std::string(WX_TEST_OUTPUT_DIR) + "/island_spout.png", frame.width,
                                    frame.height, frame.rgba));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace GameLogic::Game
