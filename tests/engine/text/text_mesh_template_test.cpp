/*
 * Checks TextMesh as a component loaded from a JSON template, from parsed fields to rendered
 * pixels. Two tests share one label: one instantiates it, compares its fields and writes it back,
 * the other renders a frame off screen and sorts the lit pixels by their side of the projected
 * origin. A third parses a bad anchor and inspects the error text. The component types must be
 * registered before Parse runs, which the fixture does once for the suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/text/TextComponents.hpp"
#include "engine/text/TextMesh.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// A level-button number: yellow, one world unit per em, its lower-left corner on the object.
const char* kLabel = R"({
  "name": "button",
  "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "backgroundColor": "#000000"}]},
    {"name": "number", "transform": {"position": [0, 0, 0]},
     "components": [{"type": "TextMesh", "text": "12", "color": "#FFFF00", "characterSize": 1.5,
                     "anchor": "LowerLeft", "style": {"fontSize": 48, "bold": true}}]}
  ]
})";

class TextMeshTemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterRenderComponents();
        RegisterTextComponents();
    }

    // Order matters: world_ is built from clock_, so the clock comes first, and destruction in
    // reverse removes the world while the clock and scene still exist.
    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

TEST_F(TextMeshTemplateTest, ReadsItsFieldsAndWritesThemBack) {
    GameObject& root = ObjectTemplate::Parse(kLabel, "button.json")->Instantiate(world_);
    TextMesh& mesh = *root.transform().Find("number")->gameObject().GetComponent<TextMesh>();
    EXPECT_EQ(mesh.text(), "12");
    EXPECT_EQ(mesh.color(), Color(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(mesh.pivot(), Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(mesh.style().fontSize, 48.0f);
    EXPECT_TRUE(mesh.style().bold);
    // characterSize is the world height of one em and fontSize its height in pixels, so the scale
    // is 1.5 / 48 = 0.03125 units per pixel.
    EXPECT_FLOAT_EQ(mesh.worldUnitsPerPixel(), 1.5f / 48.0f);
    // An em of 1.5 units: the text is about that tall.
    EXPECT_GT(mesh.worldSize().y, 1.2f);
    EXPECT_LT(mesh.worldSize().y, 3.0f);

    // Child 0 is the camera, so index 1 is the label. Its anchor became the pivot (0, 0) on
    // reading, and the writer has to turn that back into a name.
    const nlohmann::json written = ObjectTemplate::Write(root)["children"][1]["components"][0];
    EXPECT_EQ(written["anchor"], "LowerLeft");
    EXPECT_EQ(written["text"], "12");
    EXPECT_FLOAT_EQ(written["characterSize"].get<float>(), 1.5f);

    // Code keeps its API: a new number and colour, and a direct scale that drops the em size.
    mesh.SetText("5");
    mesh.SetColor(Color::red);
    mesh.SetWorldUnitsPerPixel(0.01f);
    EXPECT_EQ(mesh.text(), "5");
    EXPECT_FLOAT_EQ(mesh.characterSize(), 0.0f);
    EXPECT_FLOAT_EQ(mesh.worldUnitsPerPixel(), 0.01f);
    EXPECT_EQ(TextMesh().pivot(), Vector2(0.5f, 0.5f)) << "centred unless told";
}

TEST_F(TextMeshTemplateTest, AnUnknownAnchorIsALoadErrorNamingTheFile) {
    const char* bad = R"({"name": "b", "components": [{"type": "TextMesh", "anchor": "Middle"}]})";
    try {
        ObjectTemplate::Parse(bad, "assets/gamelogic/res/prefab/map/levelbtn.json");
        FAIL() << "loaded";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("levelbtn.json"), std::string::npos) << message;
        EXPECT_NE(message.find("field \"anchor\""), std::string::npos) << message;
        // The bad value is just "Middle", so finding this longer name shows that the message
        // offers a valid anchor.
        EXPECT_NE(message.find("MiddleCenter"), std::string::npos) << message;
    }
}

TEST_F(TextMeshTemplateTest, DrawsItsTextOnTheSideOfTheProjectedPointItsAnchorSays) {
    OffscreenGl gl(kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    auto backend = GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    backend->SetPreserveFrames(true);
    scene_.SetScreenSize(kWidth, kHeight);
    ObjectTemplate::Parse(kLabel, "button.json")->Instantiate(world_);
    world_.Frame(1.0f / 30.0f);
    scene_.Render(*backend);
    const wx_test::Frame frame = wx_test::ReadFrame(*backend);
    const int w = frame.width, h = frame.height;
    EXPECT_TRUE(SaveRgbaPng(std::string(WX_TEST_OUTPUT_DIR) + "/text_mesh_template.png", w, h, frame.rgba));

    const Vector3 anchor = Camera::main()->WorldToScreenPoint(Vector3::zero);
    int upperRight = 0, elsewhere = 0, yellow = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = frame.Bytes(x, y);
            // Drops the black background and faint glyph edges: yellow at 40% coverage peaks near
            // 102 in an even blend over black and is skipped.
            if (std::max({p[0], p[1], p[2]}) < 110)
                continue;
            // The camera looks along +z from in front, so the text's right is the screen's right.
            const bool inside = x >= static_cast<int>(anchor.x) - 2 && y >= static_cast<int>(anchor.y) - 2;
            (inside ? upperRight : elsewhere) += 1;
            yellow += p[0] > 200 && p[1] > 200 && p[2] < 80 ? 1 : 0;
        }
    }
    EXPECT_GT(upperRight, 200);
    // A centred pivot would spill glyphs to the left and below, and fail here.
    EXPECT_EQ(elsewhere, 0);
    EXPECT_GT(yellow, 100);
}

}  // namespace
}  // namespace engine
