// The element screen on the shipped layout and tables, headless: what it shows when it opens,
// buying links with diamonds (at least the price), the rings in level order, the refusal, the
// cards and the main menu's way in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/view/UIManager.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/MainUI.hpp"
#include "screens/TooltipItem.hpp"
#include "screens/UIName.hpp"
#include "screens/wuxing/WuXingUI.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/links/WuXingTransport.hpp"

namespace WuXingUITest {
namespace {

using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::UI::wuxingUI::WuXingModePanel;
using GameLogic::UI::wuxingUI::WuXingUI;

// The tests open the screen over a packed battle, fire button events directly and compare three
// things: what the screen shows, the diamonds in GameControl and the unlock state in the links
// object. Diamonds are shared static state, so tests that buy set them before opening the screen.
// Expected wording is looked up by language key, which keeps the checks independent of any one
// translation. Entries in the panels count from 0 while the links count elements and ring levels
// from 1, so entry 2 is element 3.
std::string Lang(std::string_view key) {
    return GameControl::getLang(key);
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->text() : std::string("<none>");
}

class WuXingScreen : public LevelTest::PackedBattle {
protected:
    void SetUp() override {
        PackedBattle::SetUp();
        // A skip in the base SetUp() only returns from that function, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        links = GameControl::wxT();
        ASSERT_NE(links, nullptr);
    }

    WuXingUI& Open() {
        engine::GameObject& screen = UIManager::openUI(UIName::wuxingui);
        Step();
        auto* ui = screen.GetComponent<WuXingUI>();
        // Throws because the fatal ASSERT macros need a function that returns void; the test
        // framework reports the exception as a failure.
        if (ui == nullptr)
            throw std::runtime_error("the wuxingui layout carries no WuXingUI");
        return *ui;
    }

    // Fires the click event itself, with no pointer involved, so hidden or disabled buttons can be
    // tapped too. A failed ASSERT leaves only this helper; the calling test goes on.
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    static bool Shown(const engine::Ref<engine::Button>& button) {
        // Looks at the parents as well: a button in a panel that is switched off counts as not
        // shown, so its mode must be current before this is asked.
        return button && button->gameObject().activeInHierarchy();
    }

    // The floating tips shown now.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        // Without an open prompt screen the list stays empty, which callers read as no tip.
        if (engine::GameObject* prompt = UIManager::getUI(UIName::promptui))
            for (TooltipItem* tip : prompt->GetComponentsInChildren<TooltipItem>())
                if (tip->label)
                    texts.push_back(tip->label->text());
        return texts;
    }

    // Borrowed from GameControl in SetUp(); the fixture does not own it.
    GameLogic::Map::Unit::WuXingTransport* links = nullptr;
};

TEST_F(WuXingScreen, OpeningShowsTheSameElementModeWithItsPricesAndNoButtonForWhatIsBought) {
    // Bought before opening, so the first fill of the screen must already reflect it. Element 3 is
    // entry 2, the one button expected to be missing below.
    links->unlockSameAttr(3);
    WuXingUI& ui = Open();

    EXPECT_EQ(ui.currentMode(), 1);
    EXPECT_EQ(TextOf(ui.titleLabel), Lang(LanguageKey::wuxing_infoA));
    EXPECT_TRUE(ui.A->gameObject().activeSelf());
    EXPECT_FALSE(ui.B->gameObject().activeSelf());
    EXPECT_FALSE(ui.C->gameObject().activeSelf());
    ASSERT_EQ(ui.A->diamondTexts.size(), 5u);
    ASSERT_EQ(ui.A->btns.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(TextOf(ui.A->diamondTexts[k]), "10") << k;
        EXPECT_EQ(Shown(ui.A->btns[k]), k != 2) << k;
        EXPECT_EQ(TextOf(ui.A->btnTexts[k]), Lang(LanguageKey::wuxing_unlock)) << k;
    }
    EXPECT_EQ(TextOf(ui.A->descText), Lang(LanguageKey::wuxing_descA));
    // The cards: names, their button, the states.
    EXPECT_EQ(TextOf(ui.aInfo->nameLabel), Lang(LanguageKey::wuxing_infoA));
    EXPECT_EQ(TextOf(ui.bInfo->nameLabel), Lang(LanguageKey::wuxing_infoB));
    EXPECT_EQ(TextOf(ui.cInfo->nameLabel), Lang(LanguageKey::wuxing_infoC));
    EXPECT_EQ(TextOf(ui.cInfo->showBtnText), Lang(LanguageKey::wuxing_chakan));
    EXPECT_EQ(TextOf(ui.aInfo->stateTexts[2]), Lang(LanguageKey::wuxing_unlock));
    EXPECT_EQ(TextOf(ui.aInfo->stateTexts[0]), Lang(LanguageKey::wuxing_lock));
    // The same element stays locked on the second card: buying it in one mode does not unlock it
    // in the other.
    EXPECT_EQ(TextOf(ui.bInfo->stateTexts[2]), Lang(LanguageKey::wuxing_lock));
    EXPECT_EQ(TextOf(ui.cInfo->lvText), "Lv:0");
}

// A purchase at, above and below the price, in each of the first two modes.
TEST_F(WuXingScreen, ABuyTakesThePriceWhenTheDiamondsReachItAndOtherwiseShowsTheTipAndChangesNothing) {
    struct Case {
        const char* name;
        int mode;
        std::size_t entry;
        std::int32_t diamonds;
        bool bought;
    };
    // Purchases last for the whole loop, so each case uses a mode and entry that no earlier case
    // has bought. Diamonds are set afresh each time: 10 falls to 0, while 9 is refused and stays
    // 9.
    const std::vector<Case> cases{
        {"same-element water, well above the price", 1, 2, 100, true},
        {"same-element fire, exactly the price", 1, 3, 10, true},
        {"same-element metal, one short", 1, 0, 9, false},
        {"generating earth, exactly the price", 2, 4, 10, true},
        {"generating wood, none", 2, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameControl::diamond = c.diamonds;
        WuXingUI& ui = Open();
        // The screen opens in mode 1; without the switch, the buttons of mode 2 would sit in a
        // hidden panel and Shown() would be false even after a refusal.
        ui.switchMode(c.mode);
        // The cast gives both arms the shared base type, so the choice binds a reference to the
        // real panel.
        WuXingModePanel& panel = c.mode == 1 ? static_cast<WuXingModePanel&>(*ui.A) : *ui.B;
        const auto& card = c.mode == 1
                               ? static_cast<GameLogic::UI::wuxingUI::WuXingShowInfoElements&>(*ui.aInfo)
                               : *ui.bInfo;
        Tap(panel.btns[c.entry]);
        const int element = static_cast<int>(c.entry) + 1;
        const bool unlocked =
            c.mode == 1 ? links->getSameAttrUnlockState(element) : links->getAToBAttrUnlockState(element);
        EXPECT_EQ(unlocked, c.bought);
        EXPECT_EQ(GameControl::diamond, c.bought ? c.diamonds - 10 : c.diamonds);
        EXPECT_EQ(Shown(panel.btns[c.entry]), !c.bought);
        EXPECT_EQ(TextOf(card.stateTexts[c.entry]),
                  Lang(c.bought ? LanguageKey::wuxing_unlock : LanguageKey::wuxing_lock));
        const std::vector<std::string> tips = Tips();
        EXPECT_EQ(std::count(tips.begin(), tips.end(), Lang(LanguageKey::noDiamond)), c.bought ? 0 : 1);
        UIManager::closeUI(UIName::wuxingui);
        // Tips() reads this screen, so a refusal left open would spoil the next count: the metal
        // case shows one tip and the generating earth case after it expects none.
        UIManager::closeUI(UIName::promptui);
        Step();
    }
}

TEST_F(WuXingScreen, RingLevelsAreBoughtInOrderAndTheRingCardShowsTheHighestBought) {
    GameControl::diamond = 100;
    WuXingUI& ui = Open();
    Tap(ui.cInfo->showBtn);
    ASSERT_EQ(ui.currentMode(), 3);
    EXPECT_EQ(TextOf(ui.titleLabel), Lang(LanguageKey::wuxing_infoC));
    ASSERT_EQ(ui.C->btns.size(), 3u);
    const std::vector<std::string> prices{TextOf(ui.C->diamondTexts[0]), TextOf(ui.C->diamondTexts[1]),
                                          TextOf(ui.C->diamondTexts[2])};
    EXPECT_EQ(prices, (std::vector<std::string>{"10", "20", "30"}));
    EXPECT_TRUE(ui.C->btns[0]->interactable());
    // A level whose turn has not come is visible but unusable, whereas a bought one disappears.
    EXPECT_TRUE(Shown(ui.C->btns[1]));
    EXPECT_FALSE(ui.C->btns[1]->interactable());
    EXPECT_FALSE(ui.C->btns[2]->interactable());

    // A tap on the unusable level-2 button (had it come through) buys nothing.
    Tap(ui.C->btns[1]);
    EXPECT_FALSE(links->getWuXingLevelUnlockState(2));
    EXPECT_EQ(GameControl::diamond, 100);

    Tap(ui.C->btns[0]);
    EXPECT_TRUE(links->getWuXingLevelUnlockState(1));
    EXPECT_EQ(GameControl::diamond, 90);
    EXPECT_FALSE(Shown(ui.C->btns[0]));
    EXPECT_TRUE(ui.C->btns[1]->interactable());
    // Each purchase frees just the next level: level 3 stays unusable until level 2 is bought.
    EXPECT_FALSE(ui.C->btns[2]->interactable());
    EXPECT_EQ(TextOf(ui.cInfo->lvText), "Lv:1");

    Tap(ui.C->btns[1]);
    // 90 less the second price of 20.
    EXPECT_EQ(GameControl::diamond, 70);
    EXPECT_EQ(TextOf(ui.cInfo->lvText), "Lv:2");
    EXPECT_TRUE(ui.C->btns[2]->interactable());
}

TEST_F(WuXingScreen, TheCardsSwitchModesTheCloseButtonClosesAndTheMainMenuButtonOpensIt) {
    WuXingUI& ui = Open();
    // The first card comes last because the screen already opens in mode 1; tapped first, it would
    // prove no switch.
    const std::vector<std::pair<const engine::Ref<engine::Button>*, int>> cards{
        {&ui.bInfo->showBtn, 2}, {&ui.cInfo->showBtn, 3}, {&ui.aInfo->showBtn, 1}};
    for (const auto& [button, mode] : cards) {
        Tap(*button);
        EXPECT_EQ(ui.currentMode(), mode);
        EXPECT_EQ(ui.A->gameObject().activeSelf(), mode == 1);
        EXPECT_EQ(ui.B->gameObject().activeSelf(), mode == 2);
        EXPECT_EQ(ui.C->gameObject().activeSelf(), mode == 3);
    }
    Tap(ui.closeBtn);
    Step();
    // Gone here, so the screen found at the end must have been opened by the menu's button.
    EXPECT_EQ(UIManager::getUI(UIName::wuxingui), nullptr);

    engine::GameObject& menu = UIManager::openUI(UIName::mainui);
    Step();
    Tap(menu.GetComponent<MainUI>()->wuxingBtn);
    Step();
    EXPECT_NE(UIManager::getUI(UIName::wuxingui), nullptr);
}

}  // namespace
}  // namespace WuXingUITest
