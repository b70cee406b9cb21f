/*
 * Checks the tip screen against small layouts held in the code: how long a tip stands and slides,
 * where it rests, how finished tips are pooled and reused, and how a layout with no template is
 * refused. The fixture opens the screen before each test and keeps the screen object and its
 * component, which the helpers use to tell live tips from the template. Tests ask for tips, step a
 * counted number of frames at 30 a second, then read positions and the idle count, so the frame
 * counts depend on the delays passed to setTooltip.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "screens/PromptUI.hpp"
#include "screens/TooltipItem.hpp"
#include "tests/screens/ScreenFixture.hpp"

namespace ScreenTest {
namespace {

// The template tip stands at (0, -250) under the screen's top edge: away from both startPos
// and endPos, so a test can tell a fresh clone from a reused tip.
constexpr const char* kPromptLayout = R"({"name": "PromptUI",
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "PromptUI", "item": {"ref": "Tip", "component": "TooltipItem"}}],
  "children": [
    {"name": "Tip",
     "components": [{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                     "anchoredPosition": [0, -250], "sizeDelta": [600, 50]},
                    {"type": "Image", "color": "#101826", "raycastTarget": false},
                    {"type": "TooltipItem", "label": {"ref": "Tip/Label", "component": "Text"}}],
     "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})";

// The component entry has no "item" key, so the template reference stays unset. The screen must
// still open; only asking for a tip fails.
constexpr const char* kNoTemplateLayout = R"({"name": "PromptUI",
  "components": [{"type": "RectTransform"}, {"type": "PromptUI"}]})";

class PromptUITest : public ScreenFixture {
protected:
    // Both layouts are loaded here, but only "promptui" is opened. A fatal failure in SetUp makes
    // gtest skip the test body, so the tests can use prompt without a null check.
    void SetUp() override {
        ScreenFixture::SetUp();
        Load({{{"promptui", kPromptLayout}, {"bare", kNoTemplateLayout}}});
        screen = &UIManager::openUI(UIName());
        prompt = screen->GetComponent<PromptUI>();
        ASSERT_NE(prompt, nullptr);
    }
    static std::string UIName() { return "promptui"; }

    // The tips shown now, in child order (the template excluded).
    std::vector<TooltipItem*> Shown() const {
        // The call without an argument passes over inactive objects, so a tip that has finished
        // and been hidden drops out of this list.
        std::vector<TooltipItem*> shown;
        for (TooltipItem* tip : screen->GetComponentsInChildren<TooltipItem>())
            if (tip != prompt->item.Get())
                shown.push_back(tip);
        return shown;
    }
    // Passing true counts inactive tips as well, and the 1 taken off is the template. With one tip
    // running and one idle the call finds 3 and the result is 2.
    int Clones() const {
        return static_cast<int>(screen->GetComponentsInChildren<TooltipItem>(true).size()) - 1;
    }
    static engine::Vector2 At(const TooltipItem& tip) {
        return tip.gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    static std::string Label(const TooltipItem& tip) { return tip.label->text(); }

    engine::GameObject* screen = nullptr;
    PromptUI* prompt = nullptr;
};

// The slide runs on the tween service's frame time, which the game's pause does not hold.
TEST_F(PromptUITest, ATipStandsForItsDelaySlidesForItsDurationThenGoesBackToThePool) {
    GameLogic::Control::GameControl::IsPause = true;
    EXPECT_FALSE(prompt->item->gameObject().activeSelf())
        << "the template tip is hidden when the screen is made";

    // 0.5 s of standing and 0.5 s of sliding are 15 frames each, about 30 in total. The checks
    // after 12, 22 and 33 frames therefore fall in the wait, in the slide and past the end.
    prompt->setTooltip("Not enough gold", 0.5f, 0.5f);
    ASSERT_EQ(Shown().size(), 1u);
    // The reference stays usable after the cycle, because a finished tip is hidden and kept rather
    // than destroyed.
    TooltipItem& tip = *Shown().front();
    EXPECT_EQ(Label(tip), "Not enough gold");

    Step(12);  // 0.4 s: still standing where the template stands
    EXPECT_TRUE(tip.gameObject().activeSelf());
    EXPECT_EQ(At(tip), engine::Vector2(0.0f, -250.0f));

    Step(10);  // 0.73 s: on its way up to endPos
    EXPECT_EQ(At(tip).x, 0.0f);
    // Both bounds are strict, so a tip still standing at -250 fails, and so does one that has
    // already reached -200.
    EXPECT_GT(At(tip).y, -250.0f);
    EXPECT_LT(At(tip).y, -200.0f);

    Step(11);  // 1.1 s: arrived, hidden and put back at startPos
    EXPECT_FALSE(tip.gameObject().activeSelf());
    EXPECT_EQ(At(tip), engine::Vector2(0.0f, -300.0f));
    EXPECT_EQ(prompt->idleTipCount(), 1u);
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(prompt->item->gameObject().activeSelf());
}

TEST_F(PromptUITest, TipsOfOneFrameRunTogetherAndLaterTipsReuseTheOldestFromStartPos) {
    prompt->setTooltip("first", 0.5f, 0.5f);
    prompt->setTooltip("", 0.5f, 0.5f);  // an empty text still runs the whole cycle
    const std::vector<TooltipItem*> both = Shown();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NE(both[0], both[1]);
    EXPECT_EQ(Label(*both[0]), "first");
    EXPECT_EQ(Label(*both[1]), "");
    EXPECT_EQ(&both[1]->gameObject().transform(),
              screen->transform().GetChild(screen->transform().childCount() - 1))
        << "the newest tip is the screen's last child, drawn above the others";

    // After 20 frames, 0.67 s, both tips are sliding, so this compares moving positions and not
    // just the shared resting place.
    Step(20);
    EXPECT_EQ(At(*both[0]), At(*both[1])) << "tips are not stacked: they share one path";
    Step(13);
    EXPECT_EQ(prompt->idleTipCount(), 2u);

    prompt->setTooltip("again", 0.5f, 0.5f);
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown().front(), both[0]) << "the idle tip queued first is reused first";
    EXPECT_EQ(Label(*both[0]), "again");
    // Three frames are 0.1 s, well inside the 0.5 s wait. The tip stands at -300, where a fresh
    // clone would stand at -250.
    Step(3);
    EXPECT_EQ(At(*both[0]), engine::Vector2(0.0f, -300.0f)) << "a reused tip starts from startPos";
    EXPECT_EQ(Clones(), 2);
    EXPECT_EQ(prompt->idleTipCount(), 1u);
}

TEST_F(PromptUITest, ATipAskedForDuringAnotherOnesSlideIsANewClone) {
    prompt->setTooltip("one", 0.5f, 0.5f);
    // The first tip is still sliding after 20 frames and is not in the pool yet, so the second
    // request finds nothing to reuse.
    Step(20);
    prompt->setTooltip("two", 0.5f, 0.5f);
    EXPECT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Clones(), 2);
    EXPECT_EQ(prompt->idleTipCount(), 0u);
    Step(40);
    EXPECT_EQ(prompt->idleTipCount(), 2u);
}

TEST_F(PromptUITest, ALayoutWithoutATemplateTipIsRefusedByName) {
    // Opening happens outside the try block, so an exception thrown by opening would fail the test
    // instead of passing as the expected refusal.
    engine::GameObject& bare = UIManager::openUI("bare");
    try {
        bare.GetComponent<PromptUI>()->setTooltip("x", 0.5f, 0.5f);
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("\"item\""), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace ScreenTest
