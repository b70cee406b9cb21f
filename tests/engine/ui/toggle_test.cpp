/*
 * Checks how toggles in one group keep a single one on and in which order their handlers report a
 * change. Handlers append to a journal, and a test compares the whole journal, so an extra,
 * missing or misplaced call fails it. The fixture's toggles start with the first one on and an
 * empty journal. The last two tests build their own scenes, for a group that starts with none on
 * and for a toggle without a group.
 */
#include "engine/ui/Toggle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/ToggleGroup.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace engine {
namespace {

using test::UiTestScene;
using Journal = std::vector<std::string>;

// Three language switches in one group, each writing "name:on|off" when its handler runs.
class ToggleGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        group = &ui.Widget("Langs", Vector2::zero, Vector2(600.0f, 100.0f)).AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = std::string(1, static_cast<char>('a' + i));
            Image& face = ui.Add<Image>(name, Vector2(-200.0f + 200.0f * static_cast<float>(i), 0.0f),
                                        Vector2(100.0f, 100.0f), &group->transform());
            Image& mark =
                ui.Add<Image>(name + "Mark", Vector2::zero, Vector2(50.0f, 50.0f), &face.transform());
            Toggle& t = face.gameObject().AddComponent<Toggle>();
            t.SetGraphic(&mark);
            // A new toggle starts on, and one that joins a group while on switches the others off.
            // The state is therefore set before SetGroup, or b and c would take the place of a.
            t.SetIsOnWithoutNotify(i == 0);
            t.SetGroup(group);
            // The name is captured by value, since the loop's string is gone when the handler
            // runs.
            t.onValueChanged.AddListener(
                [this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
            toggles.push_back(&t);
        }
        ui.Step();
        // Drops whatever the setup and the first step reported, so a test sees its own changes
        // only.
        journal.clear();
    }

    // The centres given to the faces in SetUp: -200, 0 and 200 for 0, 1 and 2. They serve as click
    // positions because the group itself lies at zero.
    Vector2 At(int i) const { return Vector2(-200.0f + 200.0f * static_cast<float>(i), 0.0f); }

    Journal journal;  // outlives the scene: teardown may still report
    UiTestScene ui;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, TheOldToggleGoesOffAndItsHandlerRunsBeforeTheNewOnesHandler) {
    ui.Click(At(2));
    EXPECT_EQ(journal, (Journal{"a:off", "c:on"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[2]);
    // The check marks follow.
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->rendererAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->rendererAlpha(), 1.0f);
}

TEST_F(ToggleGroupTest, ChangesMadeFromCodeRunTheHandlersToo) {
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(journal, (Journal{"a:off", "b:on"}));
    journal.clear();
    // The silence covers the whole change: b goes off as a result, and its handler does not run
    // either.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(toggles[1]->isOn());  // the group still keeps one on
}

TEST_F(ToggleGroupTest, TheOneThatIsOnStaysOnUnlessTheGroupAllowsNone) {
    // Toggle a is already on, so this click asks for it to go off, just as the SetIsOn(false)
    // below does.
    ui.Click(At(0));
    toggles[0]->SetIsOn(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(journal.empty());  // nothing changed, so no handler ran

    group->SetAllowSwitchOff(true);
    ui.Click(At(0));
    EXPECT_EQ(journal, (Journal{"a:off"}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleGroupTest, AToggleJoiningWhileOnTakesTheGroupsOn) {
    Toggle& extra =
        ui.Add<Image>("d", Vector2(0.0f, 200.0f), Vector2(50.0f, 50.0f)).gameObject().AddComponent<Toggle>();
    extra.onValueChanged.AddListener([this](bool on) { journal.push_back(on ? "d:on" : "d:off"); });
    extra.SetGroup(group);
    // The new toggle was on before it joined, so its own state does not change and only a reports.
    // Its object is not a child of the group's; SetGroup alone makes it a member.
    EXPECT_EQ(journal, (Journal{"a:off"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{&extra});
}

TEST_F(ToggleGroupTest, ANonInteractableToggleIgnoresClicks) {
    toggles[1]->SetInteractable(false);
    ui.Click(At(1));
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST(ToggleTest, AGroupThatStartsWithNoneOnSwitchesItsFirstOn) {
    Journal journal;
    UiTestScene ui;
    ToggleGroup& group = ui.Widget("G", Vector2::zero, Vector2(10.0f, 10.0f)).AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"x", "y"}) {
        Toggle& t = ui.Add<Toggle>(name, Vector2::zero, Vector2(10.0f, 10.0f), &group.transform());
        // Both are put off silently, so the group has none on when its Start runs.
        t.SetIsOnWithoutNotify(false);
        t.SetGroup(&group);
        t.onValueChanged.AddListener(
            [&journal, name](bool on) { journal.push_back(std::string(name) + (on ? ":on" : ":off")); });
        toggles.push_back(&t);
    }
    ui.Step();  // the group's Start
    EXPECT_EQ(journal, (Journal{"x:on"}));
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST(ToggleTest, AloneAClickFlipsIt) {
    std::vector<bool> seen;
    UiTestScene ui;
    Toggle& sound =
        ui.Add<Image>("Sound", Vector2::zero, Vector2(50.0f, 50.0f)).gameObject().AddComponent<Toggle>();
    sound.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    ui.Click(Vector2::zero);
    ui.Click(Vector2::zero);
    // The toggle starts on, so the first click gives false and the second true.
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine
