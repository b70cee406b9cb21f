/*
 * Exercises the smaller widgets one by one in a simulated UI scene: sprite animation, translated
 * labels, pointer lookup, mesh drawing and component registration. Values are usually set on a
 * component first and the scene is then stepped, so that the component acts on them within a
 * frame; the mesh geometry test calls the widget's drawing method directly instead. The text
 * provider is global state, set and cleared again by the test that needs it. The animation tests
 * share a fixture that places the clock at a chosen point in a pass.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiActions.hpp"
#include "engine/ui/UiMesh.hpp"
#include "framework/widgets/ExtendedInputModule.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "framework/widgets/LanguageText.hpp"
#include "framework/widgets/MeshImage.hpp"
#include "framework/widgets/UIAnimation.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace GameLib::UI {
namespace {

using engine::Vector2;
using engine::test::UiTestScene;

// Ten sprites whose widths tell them apart.
class UIAnimationTest : public ::testing::Test {
protected:
    // Sprite i is 10 + i wide, so the image's width shows which sprite is on screen. The fixture
    // keeps its own list of the sprites to compare against what the image displays.
    void SetUp() override {
        engine::GameObject& object = ui.Widget("Anim", Vector2::zero, Vector2(10.0f, 10.0f));
        image = &object.AddComponent<engine::Image>();
        anim = &object.AddComponent<UIAnimation>();
        for (int i = 0; i < 10; ++i) {
            auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(10 + i, 8));
            sprites.push_back(sprite);
            anim->sprites.emplace_back(sprite);
        }
    }
    // Steps one frame that ends `at` seconds into the pass.
    void StepTo(float at) {
        anim->time = at - UiTestScene::kFrame;
        ui.Step();
    }

    UiTestScene ui;
    engine::Image* image = nullptr;
    UIAnimation* anim = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};

TEST_F(UIAnimationTest, StartsOnTheFirstSpriteAndStepsByFrameInterval) {
    ui.Step();
    EXPECT_TRUE(anim->isRun);
    EXPECT_FLOAT_EQ(anim->totalTime, 0.3f);
    // Ten sprites in 0.3 seconds make 0.03 each, and 0.16 / 0.03 = 5.33 selects sprite 5, whose
    // width is 10 + 5 = 15.
    StepTo(0.16f);
    EXPECT_EQ(anim->spriteIndex, 5);
    EXPECT_EQ(image->sprite(), sprites[5]);
    EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, 15.0f);  // sized to the sprite
}

TEST_F(UIAnimationTest, WrapEndsOnceLoopsOrTurnsPingPongBack) {
    struct Case {
        AnimationPlayType type;
        bool runsOn;
        int sprite;
    };
    for (const Case c : {Case{AnimationPlayType::once, false, 0}, Case{AnimationPlayType::loop, true, 0},
                         Case{AnimationPlayType::pingPong, true, 9}}) {
        anim->playType = c.type;
        // All three cases run on one component, so the direction is reset and play() is called
        // again for each; the first case leaves the animation stopped.
        anim->reversal = false;
        anim->play();
        ui.Step();
        // The pass lasts 0.3, so 0.31 wraps and the leftover 0.01 is kept in every mode. That is
        // still the first interval: sprite 0 going forward, but sprite 9 once ping-pong has turned
        // round and counts from the end.
        StepTo(0.31f);
        EXPECT_EQ(anim->isRun, c.runsOn) << static_cast<int>(c.type);
        EXPECT_EQ(anim->spriteIndex, c.sprite) << static_cast<int>(c.type);
        EXPECT_NEAR(anim->time, 0.01f, 1e-5f);
    }
}

TEST_F(UIAnimationTest, StopKeepsTheCurrentSpriteAndNoAutoStartWaitsForPlay) {
    // Has to be set before the first step, since that is when the animation would start by itself.
    // The first sprite is shown even while it waits.
    anim->isAutoStart = false;
    ui.Step(3);
    EXPECT_FALSE(anim->isRun);
    EXPECT_EQ(image->sprite(), sprites[0]);
    anim->play();
    // 0.1 / 0.03 = 3.33, so sprite 3 is showing when stop() is called, and five more frames must
    // not move it.
    StepTo(0.1f);
    EXPECT_EQ(anim->spriteIndex, 3);
    anim->stop();
    ui.Step(5);
    EXPECT_EQ(anim->spriteIndex, 3);
}

class MapTexts final : public ITextProvider {
public:
    bool checkLang(const std::string& key) const override { return texts.count(key) != 0; }
    // An unknown key makes at() throw std::out_of_range, so a caller that skips checkLang fails
    // the test instead of receiving an empty text.
    std::string getLang(const std::string& key) const override { return texts.at(key); }
    std::map<std::string, std::string> texts;
};

TEST(LanguageTextTest, FillsLabelsWhoseKeysExistIncludingInactiveOnes) {
    UiTestScene ui;
    MapTexts texts;
    // The key is the prefix followed by the object's name, as in "map_" + "title". The entry
    // without the prefix is a decoy that would put "wrong" on the label if the prefix were
    // ignored.
    texts.texts = {{"map_title", "Map"}, {"map_ok", "OK"}, {"title", "wrong"}};
    ITextProvider::SetCurrent(&texts);
    engine::GameObject& root = ui.Widget("Panel", Vector2::zero, Vector2(100.0f, 100.0f));
    auto label = [&](const char* name, engine::Transform& parent) -> engine::Text& {
        engine::Text& text = ui.Add<engine::Text>(name, Vector2::zero, Vector2(50.0f, 20.0f), &parent);
        text.SetText("old");
        return text;
    };
    engine::Text& title = label("title", root.transform());
    // Placed under another label and then switched off, so the search has to go deeper than direct
    // children and include inactive objects.
    engine::Text& ok = label("ok", title.transform());
    engine::Text& other = label("other", root.transform());
    ok.gameObject().SetActive(false);
    root.AddComponent<LanguageText>().prefix = "map_";
    ui.Step();
    EXPECT_EQ(title.text(), "Map");
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(title.overflow(), engine::TextOverflow::Truncate);
    // No "map_other" exists, so this label keeps its text and its overflow mode: only labels that
    // receive a text are switched to Truncate.
    EXPECT_EQ(other.text(), "old");
    EXPECT_EQ(other.overflow(), engine::TextOverflow::Overflow);
    // The provider is a local of this test, and leaving it current would give later tests a
    // dangling pointer.
    ITextProvider::SetCurrent(nullptr);
}

TEST(ExtendedInputModuleTest, ReportsTheObjectAPointerLastEntered) {
    UiTestScene ui;
    auto& module = ui.events->gameObject().AddComponent<ExtendedInputModule>();
    engine::Image& button = ui.Add<engine::Image>("Target", Vector2(100.0f, 0.0f), Vector2(50.0f, 50.0f));
    // No pointer has entered anything yet, so the answer is null until the mouse is moved over the
    // target.
    EXPECT_EQ(module.GetCurrentObject(engine::PointerEventData::kMouseLeftId), nullptr);
    ui.MoveTo(Vector2(100.0f, 0.0f));
    EXPECT_EQ(module.GetCurrentObject(engine::PointerEventData::kMouseLeftId), &button.gameObject());
    EXPECT_EQ(module.GetCurrentObject(7), nullptr);  // no such finger
}

TEST(MeshImageTest, TurnsMovesAndScalesTheMeshIntoTheRectangle) {
    UiTestScene ui;
    MeshImage& image = ui.Add<MeshImage>("Mesh", Vector2::zero, Vector2(100.0f, 50.0f));
    engine::UiMesh out;
    const engine::UiDrawContext context{1.0f, engine::Matrix4x4::identity,
                                        engine::Rect(-50.0f, -25.0f, 100.0f, 50.0f)};
    image.PopulateMesh(out, context);
    EXPECT_TRUE(out.vertices().empty());  // no mesh: nothing
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0.001f, 0.0f, 0.0f}, {0.0f, 0.001f, 0.0f}, {0.0f, 0.0f, 0.0f}});
    mesh->SetUVs({{1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}});
    mesh->SetTriangles({0, 1, 2});
    image.mesh = mesh;
    image.Rotation = engine::Vector3(0.0f, 0.0f, 90.0f);
    image.Postion = engine::Vector3(0.1f, 0.0f, 0.0f);  // 0.001 after dividing by 100
    image.PopulateMesh(out, context);
    ASSERT_EQ(out.vertices().size(), 3u);
    // (0.001, 0) turned a quarter to (0, 0.001), moved by (0.001, 0), scaled by (100, 50) x 100.
    EXPECT_NEAR(out.vertices()[0].position.x, 10.0f, 1e-3f);
    EXPECT_NEAR(out.vertices()[0].position.y, 5.0f, 1e-3f);
    // Vertex 1 starts at (0, 0.001), turns to (-0.001, 0) and is moved back to 0 by the offset.
    // Moving before turning would give a different result, so this also fixes the order of the
    // steps.
    EXPECT_NEAR(out.vertices()[1].position.x, 0.0f, 1e-3f);
    EXPECT_EQ(out.vertices()[1].uv, Vector2(0.0f, 1.0f));
    EXPECT_EQ(out.indices().size(), 3u);
}

TEST(MeshImageTest, TheMeshAndTheTextureComeFromTheTemplateAndWriteBack) {
    UiTestScene ui;
    RegisterFrameworkComponents();
    // The asset names double as the expected output: writing the object back must give the names
    // again, not the loaded mesh or texture.
    const auto layout = engine::ObjectTemplate::Parse(R"({"name": "Model", "components": [
        {"type": "RectTransform"},
        {"type": "MeshImage", "mesh": "quad", "texture": "builtin:white", "Postion": [1, 2, 3]}]})",
                                                      "model.json");
    engine::GameObject& made = layout->Instantiate(ui.world, &ui.root());
    const auto* image = made.GetComponent<MeshImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->mesh, nullptr);
    EXPECT_FALSE(image->mesh->vertices().empty());
    EXPECT_EQ(image->texture, engine::RenderAssets::LoadTexture("builtin:white"));
    EXPECT_EQ(image->mainTexture(), image->texture);

    const nlohmann::json written = engine::ObjectTemplate::Write(made)["components"][1];
    EXPECT_EQ(written["mesh"], "quad");
    EXPECT_EQ(written["texture"], "builtin:white");
}

TEST(FrameworkComponentsTest, TemplatesCanNameTheWidgetsTheInputMarkersAndThePickerActions) {
    RegisterFrameworkComponents();
    // Registering twice has to be harmless, as several tests in one process each register the
    // components for themselves.
    RegisterFrameworkComponents();
    for (const char* name :
         {"UIList", "UIListItem", "UIPage", "UIPageItem", "UIAnimation", "ColorPick", "ColorPickClick",
          "MeshImage", "LanguageText", "ExtendedInputModule", "InputIgnoreObject", "InputControlHelper"})
        EXPECT_NE(engine::ComponentRegistry::Find(name), nullptr) << name;
}

}  // namespace
}  // namespace GameLib::UI
