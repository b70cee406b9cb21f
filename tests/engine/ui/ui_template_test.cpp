/*
 * Checks that screens written as JSON templates become working widgets, and that widgets can be
 * written back and cloned. The path is the same in most tests: ObjectTemplate::Parse reads the
 * text, Instantiate builds the objects under the scene's root, and the test finds them by path and
 * uses them. Sprite loading, component types and named actions come from registries shared by the
 * whole process, so they are set before the template that needs them. Mistakes in a template are
 * expected to surface in Parse, before any object is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "engine/ui/UiActions.hpp"
#include "engine/ui/UiSprites.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

// A small screen layout as the content would write it: a panel with a title, a button, two
// grouped toggles and a scroll view.
constexpr const char* kLayout = R"({
  "name": "settings",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
  "children": [
    {"name": "Title",
     "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                     "anchoredPosition": [0, -10], "sizeDelta": [300, 40]},
                    {"type": "Text", "text": "<color=#ffcc00>Settings</color>", "fontSize": 24,
                     "alignment": "MiddleCenter", "raycastTarget": false}]},
    {"name": "Close",
     "components": [{"type": "RectTransform", "anchoredPosition": [100, 0], "sizeDelta": [80, 40]},
                    {"type": "Image", "sprite": "ui/close.png", "color": "#FF8080"},
                    {"type": "Button", "pressedColor": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Langs",
     "components": [{"type": "RectTransform", "anchoredPosition": [-100, 0], "sizeDelta": [100, 100]},
                    {"type": "ToggleGroup"}],
     "children": [
       {"name": "En", "components": [{"type": "RectTransform", "anchoredPosition": [0, 25], "sizeDelta": [100, 40]},
                                     {"type": "Image"},
                                     {"type": "Toggle", "isOn": false, "group": {"ref": "Langs"}}]},
       {"name": "Zh", "components": [{"type": "RectTransform", "anchoredPosition": [0, -25], "sizeDelta": [100, 40]},
                                     {"type": "Image"},
                                     {"type": "Toggle", "isOn": true, "group": {"ref": "Langs"}}]}]},
    {"name": "List",
     "components": [{"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [200, 100]},
                    {"type": "Image"},
                    {"type": "ScrollRect", "content": {"ref": "List/Content"}, "movementType": "Clamped",
                     "horizontal": false}],
     "children": [{"name": "Content", "components": [{"type": "RectTransform", "sizeDelta": [200, 400]}]}]}
  ]
})";

TEST(UiTemplateTest, AScreenLayoutIsAnObjectTemplateLikeAnyOther) {
    UiTestScene ui;
    auto closeTexture = std::make_shared<Texture2D>(16, 16);
    // The loader stands in for the content's sprites and knows one path only. It holds
    // closeTexture by reference, which is why it is taken out again at the end of the test.
    UiSprites::SetLoader([&](const std::string& path) {
        return path == "ui/close.png" ? Sprite::Create(closeTexture) : nullptr;
    });
    // The second argument names the source; it is the name that load errors quote.
    auto layout = ObjectTemplate::Parse(kLayout, "layouts/settings.json");
    GameObject& screen = layout->Instantiate(ui.world, &ui.root());
    // The rectangles and the click below rely on a step having run after the objects were made.
    ui.Step();

    const Rect title =
        screen.transform().Find("Title")->gameObject().GetComponent<RectTransform>()->WorldRect();
    // The title hangs from the top edge by its top pivot, 10 down on a canvas 600 high: 600 - 10 =
    // 590.
    EXPECT_FLOAT_EQ(title.yMax(), 590.0f);
    EXPECT_FLOAT_EQ(title.width, 300.0f);
    Image& closeFace = *screen.transform().Find("Close")->gameObject().GetComponent<Image>();
    // Compares pointers, so it must be the very texture the loader handed out.
    EXPECT_EQ(closeFace.sprite()->texture(), closeTexture);
    Button& close = *closeFace.gameObject().GetComponent<Button>();
    // The template names no target graphic; the button has taken the Image on its own object.
    EXPECT_EQ(close.targetGraphic(), &closeFace);
    EXPECT_EQ(close.pressedColor, Color(0.5f, 0.5f, 0.5f, 1.0f));

    Toggle& en = *screen.transform().Find("Langs/En")->gameObject().GetComponent<Toggle>();
    Toggle& zh = *screen.transform().Find("Langs/Zh")->gameObject().GetComponent<Toggle>();
    // The reference in the template is a path from the template's root, here Langs, and has become
    // a pointer to the component on that object.
    EXPECT_EQ(en.group(), screen.transform().Find("Langs")->gameObject().GetComponent<ToggleGroup>());
    // Langs lies at (-100, 0) and En 25 above it, so this is the centre of En. Zh starts on, and
    // the group switches it off when En goes on.
    ui.Click(Vector2(-100.0f, 25.0f));
    EXPECT_TRUE(en.isOn());
    EXPECT_FALSE(zh.isOn());

    ScrollRect& list = *screen.transform().Find("List")->gameObject().GetComponent<ScrollRect>();
    // The scroll view names a child that stands later in the text than the reference itself, so
    // references have to work forwards too.
    EXPECT_EQ(list.content(),
              screen.transform().Find("List/Content")->gameObject().GetComponent<RectTransform>());
    EXPECT_EQ(list.movementType(), ScrollMovementType::Clamped);
    // The loader is a global setting and refers to a local variable of this test, so it must not
    // stay behind.
    UiSprites::SetLoader(nullptr);
}

TEST(UiTemplateTest, AWrongFieldIsALoadErrorNamingTheFileObjectAndField) {
    UiTestScene ui;
    const std::string bad = R"({"name": "hud", "children": [{"name": "Gold", "components": [
        {"type": "Text", "alignment": "Sideways"}]}]})";
    try {
        ObjectTemplate::Parse(bad, "layouts/hud.json");
        // Reached only if Parse accepts the text. FAIL records the failure and returns; it throws
        // nothing, so the handler below does not see it.
        FAIL() << "expected a TemplateError";
    } catch (const TemplateError& e) {
        // The message is searched for its three parts and not compared whole, so its wording may
        // change.
        const std::string message = e.what();
        EXPECT_NE(message.find("layouts/hud.json"), std::string::npos) << message;
        EXPECT_NE(message.find("Gold"), std::string::npos) << message;
        EXPECT_NE(message.find("alignment"), std::string::npos) << message;
    }
}

// Every registered widget type builds, writes, and clones with its fields.
TEST(UiTemplateTest, EveryToolkitComponentRoundTripsThroughATemplate) {
    UiTestScene ui;
    // The names under which templates refer to the types. A newly registered widget is covered
    // once its name is added here.
    const char* types[] = {"RectTransform",
                           "Canvas",
                           "RectMask2D",
                           "Image",
                           "Text",
                           "Button",
                           "Toggle",
                           "ToggleGroup",
                           "Slider",
                           "InputField",
                           "ScrollRect",
                           "HorizontalLayoutGroup",
                           "VerticalLayoutGroup",
                           "GridLayoutGroup",
                           "LayoutElement",
                           "ContentSizeFitter",
                           "EventSystem"};
    for (const char* name : types) {
        const ComponentType* type = ComponentRegistry::Find(name);
        // ASSERT, because the type is used through this pointer a few lines on.
        ASSERT_NE(type, nullptr) << name;
        GameObject& object = ui.world.CreateGameObject(std::string("Probe") + name, &ui.root());
        // The component is written just as add leaves it, so this covers fields at their starting
        // values and not changed ones.
        type->add(object);
        const nlohmann::json written = ObjectTemplate::Write(object);
        auto reread = ObjectTemplate::FromJson(written, std::string("roundtrip/") + name);
        // The first way round goes through JSON: write, read, build, write again. Only the
        // components are compared, so the objects' names play no part.
        EXPECT_EQ(ObjectTemplate::Write(reread->Instantiate(ui.world, &ui.root()))["components"],
                  written["components"])
            << name;
        // The second way clones the live object directly, and has to give the same components as
        // the first.
        EXPECT_EQ(ObjectTemplate::Write(Instantiate(object, &ui.root()))["components"], written["components"])
            << name;
    }
}

TEST(UiTemplateTest, ClonesKeepSpritesSetByCode) {
    UiTestScene ui;
    Image& icon = ui.Add<Image>("Icon", Vector2::zero, Vector2(10.0f, 10.0f));
    icon.SetSprite(Sprite::Create(std::make_shared<Texture2D>(4, 4)));
    GameObject& copy = Instantiate(icon.gameObject(), &ui.root());
    // The sprite was made in code and has no path that a template could record, yet the copy must
    // hold the same sprite and not merely a similar one.
    EXPECT_EQ(copy.GetComponent<Image>()->sprite(), icon.sprite());
}

// A screen component with an action a template can bind.
class Tally final : public Behaviour {
public:
    Tally() = default;
    int count = 0;
    // Points at a component that belongs to the scene; a Tally does not own it.
    Component* lastArgument = nullptr;
};

// An onClick entry names a target component, an action and an argument component. An empty ref
// means the template's root, where the Tally sits, and Hue is the button's own object.
constexpr const char* kBoundLayout = R"({
  "name": "picker",
  "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Tally"}],
  "children": [
    {"name": "Hue",
     "components": [{"type": "RectTransform", "sizeDelta": [50, 50]}, {"type": "Image"},
                    {"type": "Button",
                     "onClick": [{"target": {"ref": "", "component": "Tally"}, "method": "Bump",
                                  "argument": {"ref": "Hue", "component": "Image"}}]}]}]
})";

class BoundCallTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. Both registrations must come before Parse,
    // which refuses a template whose action is unknown.
    static void SetUpTestSuite() {
        ComponentRegistry::Register<Tally>("Tally");
        // The action receives the target already as a Tally and the bound argument as a plain
        // Component.
        UiActions::Register<Tally>("Bump", [](Tally& t, Component* argument) {
            ++t.count;
            t.lastArgument = argument;
        });
    }
};

TEST_F(BoundCallTest, ATemplateBindsAWidgetsEventToAnActionInTheSameTemplate) {
    UiTestScene ui;
    auto layout = ObjectTemplate::Parse(kBoundLayout, "layouts/picker.json");
    GameObject& picker = layout->Instantiate(ui.world, &ui.root());
    Tally& tally = *picker.GetComponent<Tally>();
    Button& hue = *picker.transform().Find("Hue")->gameObject().GetComponent<Button>();
    int codeListener = 0;
    // Added after the template was built, so a count of 1 inside it shows that the bound call has
    // already run.
    hue.onClick.AddListener([&] {
        EXPECT_EQ(tally.count, 1);  // the template's calls run first
        ++codeListener;
    });
    // Hue has no position of its own and so lies at the canvas centre.
    ui.Click(Vector2::zero);
    EXPECT_EQ(tally.count, 1);
    EXPECT_EQ(codeListener, 1);
    EXPECT_EQ(tally.lastArgument, hue.gameObject().GetComponent<Image>());

    // A copy's calls point at the copy's own components.
    GameObject& copy = Instantiate(picker, &ui.root());
    // Invoked directly because the copy lies at the same place as the original, where a click
    // would not say which one is meant.
    copy.transform().Find("Hue")->gameObject().GetComponent<Button>()->onClick.Invoke();
    // The copy's count began at 0 although the original stood at 1, so 1 here is the one call just
    // made.
    EXPECT_EQ(copy.GetComponent<Tally>()->count, 1);
    // Still 1: the copy's button did not reach the original's Tally.
    EXPECT_EQ(tally.count, 1);
    // And the written form reads back to the same.
    EXPECT_EQ(ObjectTemplate::Write(copy)["children"][0]["components"][2]["onClick"],
              layout->source()["children"][0]["components"][2]["onClick"]);
}

TEST_F(BoundCallTest, AnUnknownActionIsALoadError) {
    UiTestScene ui;
    std::string bad = kBoundLayout;
    // Swaps in a name of the same length that is not registered and leaves the rest of the layout
    // intact. If Bump ever left the layout, find would return npos and replace would throw
    // std::out_of_range.
    bad.replace(bad.find("Bump"), 4, "Bmup");
    EXPECT_THROW(ObjectTemplate::Parse(bad, "layouts/picker.json"), TemplateError);
}

}  // namespace
}  // namespace engine
