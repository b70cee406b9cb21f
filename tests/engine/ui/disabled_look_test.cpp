// A widget that cannot be used must look it: its icon and label dim with its face, not only the
// face (a dark face at half alpha over a dark panel looked the same as an enabled one).
#include <gtest/gtest.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;

struct DisabledButton {
    Image* face = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    Button* button = nullptr;
};

DisabledButton MakeButton(UiTestScene& ui) {
    DisabledButton made;
    made.face = &ui.Add<Image>("Edit", Vector2::zero, Vector2(120.0f, 60.0f));
    made.button = &made.face->gameObject().AddComponent<Button>();
    made.icon = &ui.Add<Image>("Icon", Vector2::zero, Vector2(40.0f, 40.0f), &made.face->transform());
    made.label = &ui.Add<Text>("Label", Vector2::zero, Vector2(100.0f, 40.0f), &made.face->transform());
    return made;
}

TEST(DisabledLookTest, ADisabledButtonDimsItsFaceAndEverythingDrawnOnIt) {
    UiTestScene ui;
    DisabledButton b = MakeButton(ui);
    ui.Step();
    EXPECT_EQ(b.icon->drawColor(), Color::white);

    b.button->SetInteractable(false);
    for (const Graphic* graphic : {static_cast<const Graphic*>(b.face), static_cast<const Graphic*>(b.icon),
                                   static_cast<const Graphic*>(b.label)}) {
        SCOPED_TRACE(graphic->gameObject().name());
        EXPECT_EQ(graphic->rendererTint(), b.button->disabledColor);
    }

    b.button->SetInteractable(true);
    EXPECT_EQ(b.face->rendererTint(), b.button->normalColor);
    EXPECT_EQ(b.icon->rendererTint(), Color::white);
    EXPECT_EQ(b.label->rendererTint(), Color::white);
}

TEST(DisabledLookTest, TheDimmingStartsWithAButtonMadeDisabledAndLeavesWidgetsInsideItAlone) {
    UiTestScene ui;
    DisabledButton b = MakeButton(ui);
    // A widget on the button keeps its own look: it shows its own state.
    Image& inner = ui.Add<Image>("Inner", Vector2::zero, Vector2(20.0f, 20.0f), &b.face->transform());
    Image& innerIcon = ui.Add<Image>("InnerIcon", Vector2::zero, Vector2(10.0f, 10.0f), &inner.transform());
    inner.gameObject().AddComponent<Toggle>();
    b.button->SetInteractable(false);
    ui.Step();
    EXPECT_EQ(b.icon->rendererTint(), b.button->disabledColor);
    EXPECT_EQ(inner.rendererTint(), Color::white);
    EXPECT_EQ(innerIcon.rendererTint(), Color::white);

    // Hidden and shown again, it is still dim.
    b.face->gameObject().SetActive(false);
    b.face->gameObject().SetActive(true);
    EXPECT_EQ(b.label->rendererTint(), b.button->disabledColor);
}

TEST(DisabledLookTest, WithoutAColourTransitionNothingIsTinted) {
    UiTestScene ui;
    DisabledButton b = MakeButton(ui);
    b.button->SetTransition(SelectableTransition::None);
    b.button->SetInteractable(false);
    EXPECT_EQ(b.face->rendererTint(), Color::white);
    EXPECT_EQ(b.icon->rendererTint(), Color::white);
}

}  // namespace
}  // namespace engine
