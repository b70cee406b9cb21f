/*
 * Checks that scenery components take their fields and references from a JSON template, and that
 * an object written out, loaded and written again gives the same JSON. A second test loads a
 * template with a wrong field name and reads the error text. Types are registered once for the
 * suite, before anything is parsed.
 */
#include "game/scenery/SceneryComponents.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "game/scenery/SimpleSyncPoint.hpp"
#include "game/scenery/UVAnimation.hpp"
#include "game/scenery/Whale.hpp"
#include "tests/game/scenery/SceneryTestSupport.hpp"

namespace GameLogic::Game {
namespace {

// Every scenery component by its template name, with fields that differ from the defaults.
const char* kEverything = R"({
  "name": "props",
  "components": [
    {"type": "Whale", "Interval": 40, "downTime": 12, "upTime": 24, "speed": 0.05, "ps": {"ref": "spout", "component": "ParticleSystem"}},
    {"type": "Seagull", "speed": 0.2},
    {"type": "Sky", "speed": -0.01, "startY": 45},
    {"type": "YFloatAnimation", "distance": 1, "y": 2},
    {"type": "YRotationAnimation", "angle": 6},
    {"type": "SimpleBillboard"},
    {"type": "SimpleSyncPoint", "target": {"ref": "spout"}, "offset": [0, 1, 0]},
    {"type": "SimpleScale", "scaleX": 0.2},
    {"type": "UVAnimation", "sizeX": 4, "sizeY": 2, "playType": 1, "isAutoStart": false,
     "mr": {"ref": "sheet", "component": "MeshRenderer"}}
  ],
  "children": [
    {"name": "spout", "components": [{"type": "ParticleSystem", "playOnAwake": false}]},
    {"name": "sheet", "components": [{"type": "MeshFilter", "mesh": "quad"}, {"type": "MeshRenderer"}]}
  ]
})";

class SceneryComponentsTest : public testing::SceneryWorld {
protected:
    static void SetUpTestSuite() {
        // The template also names ParticleSystem, MeshFilter and MeshRenderer, so the render types
        // are needed beside the scenery ones.
        engine::RegisterRenderComponents();
        RegisterSceneryComponents();
        RegisterSceneryComponents();  // twice is harmless
    }
    engine::RenderScene scene_;
};

TEST_F(SceneryComponentsTest, EveryComponentLoadsItsFieldsFromATemplateAndWritesThemBack) {
    auto props = engine::ObjectTemplate::Parse(kEverything, "props.json");
    engine::GameObject& root = props->Instantiate(world_);
    const Whale* whale = root.GetComponent<Whale>();
    ASSERT_NE(whale, nullptr);
    EXPECT_FLOAT_EQ(whale->Interval, 40.0f);
    // The pointers are compared, so the reference must lead to the component of this very
    // instance's child, not to some other copy.
    EXPECT_EQ(whale->ps.Get(),
              root.transform().Find("spout")->gameObject().GetComponent<engine::ParticleSystem>());
    // A reference that names no component resolves to the child's Transform.
    EXPECT_EQ(root.GetComponent<SimpleSyncPoint>()->target.Get(), root.transform().Find("spout"));
    const UVAnimation* sheet = root.GetComponent<UVAnimation>();
    EXPECT_EQ(sheet->sizeX, 4);
    EXPECT_EQ(sheet->playType, UVAnimation::kPlayLoop);
    EXPECT_NE(sheet->material(), nullptr) << "the referenced renderer's material";

    nlohmann::json written = engine::ObjectTemplate::Write(root);
    engine::GameObject& again =
        engine::ObjectTemplate::FromJson(written, "written.json")->Instantiate(world_);
    // Two written forms are compared, not the first one with the source text, so it does not
    // matter how the source is laid out or which defaults it omits.
    nlohmann::json rewritten = engine::ObjectTemplate::Write(again);
    // Instantiating adds "(Clone)" to the root's name, so the two root names would differ. The
    // children's names stay in the comparison.
    written.erase("name");
    rewritten.erase("name");
    EXPECT_EQ(rewritten, written);
}

TEST_F(SceneryComponentsTest, AnUnknownFieldIsALoadErrorNamingTheFileAndTheComponent) {
    // Field names are case-sensitive: the component has Interval, so interval is unknown to it.
    const char* bad =
        R"({"name": "island", "children": [{"name": "whale", "components": [{"type": "Whale", "interval": 3}]}]})";
    try {
        engine::ObjectTemplate::Parse(bad, "assets/gamelogic/res/prefab/scene/island.json");
        // Reached only if Parse returns, so the error has to come from parsing, before anything is
        // instantiated.
        FAIL() << "loaded";
    } catch (const engine::TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("island.json: object \"whale\": component Whale: unknown field \"interval\""),
                  std::string::npos)
            << message;
    }
}

}  // namespace
}  // namespace GameLogic::Game
