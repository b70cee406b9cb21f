/*
 * Opens the hero screen from its source layout over a small table of three heroes, clicks its
 * entries and buttons, and reads back what it shows. A test first sets stars, diamonds and the
 * hero in battle, which are static game state, then opens the screen, and compares both that state
 * and the visible texts after each tap. Texts come out as language and key, such as
 * "zh:heroName1", so an expectation names the key and not a translation. A table of cases covers
 * upgrading and going to battle; single tests cover events, language changes, closing and a short
 * price list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Toggle.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TooltipItem.hpp"
#include "screens/hero/HeroItem.hpp"
#include "screens/hero/HeroUI.hpp"
#include "screens/hero/StarItem.hpp"
#include "tests/screens/BattleHudFixture.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/screens/TestLayouts.hpp"

namespace ScreenTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

// The key that joins two places: the hero rows carry it as their template path, and `Open`
// registers a template under it. All three heroes share that one template.
constexpr const char* kHeroTemplate = "assets/gamelogic/res/prefab/hero/test.json";

// Three heroes of the screen's table: a captain of three stars whose first is free, and two
// spirits of two stars.
class HeroUITest : public ScreenFixture {
protected:
    // The title is filled by the layout's text filler, which asks the start-up's text provider.
    void SetUp() override {
        ScreenFixture::SetUp();
        // Set after the base fixture is up and cleared before it goes down, so the provider is
        // current just while a test of this class runs.
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
    }
    void TearDown() override {
        // The current provider is static, so without this reset it would still be set for tests
        // that run afterwards.
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        ScreenFixture::TearDown();
    }

    void ExtendTables(GameLib::Data::Configs& configs) override {
        // Hero 1 pays 0, 10 and 20 for its stars, hero 2 pays 20 and 30, hero 3 pays 5 twice. The
        // expected "have/price" texts, revival times and multiples in the tests come straight from
        // these rows, so a change here moves those expectations too.
        AddHero(configs, 1, 3, {0, 10, 20}, 15, 1.5f, 0.25f);
        AddHero(configs, 2, 2, {20, 30}, 20, 4.0f, 5.0f);
        AddHero(configs, 3, 2, {5, 5}, 25, 2.0f, 3.0f);
        for (const std::string_view key : LanguageKey::kChecked)
            configs.LanguageConfigs().Set(std::string(key), TextRow(std::string(key)));
        // Names and descriptions have one key per hero, such as heroName1, so the fixed keys above
        // do not cover them. A fourth hero in the table needs this bound raised as well.
        for (int id = 1; id <= 3; ++id)
            for (const auto& family : {LanguageKey::heroName, LanguageKey::heroDesc})
                configs.LanguageConfigs().Set(family.Key(id), TextRow(family.Key(id)));
        // Runs last so that a derived fixture can set a row again under an id already used and
        // have its own row stand.
        ExtendHeroes(configs);
    }
    virtual void ExtendHeroes(GameLib::Data::Configs& configs) { (void)configs; }

    // The price at index i buys star i + 1: with {20, 30} a hero without stars pays 20, and one
    // with a single star pays 30. The length of `prices` is not checked against `maxStar`, which
    // lets a test build a row with too few prices.
    static void AddHero(GameLib::Data::Configs& configs, std::int32_t id, std::int32_t maxStar,
                        std::vector<std::int32_t> prices, std::int32_t relive, float base, float perStar) {
        GameLib::Data::HeroConfig hero;
        hero.set_Id(id);
        hero.set_MaxStar(maxStar);
        for (const std::int32_t price : prices)
            hero.UpgradeStarNeedNum().push_back(price);
        hero.set_ReliveCD(relive);
        hero.set_BaseMultiple(base);
        hero.set_UpgradeStarMultiple(perStar);
        hero.set_TemplatePath(kHeroTemplate);
        configs.HeroConfigs().Set(id, hero);
    }

    // Loads the content, opens the screen and runs one frame before handing it back. Tests that
    // need stars, diamonds or a hero in battle from the start set them before this call, so that
    // the first fill already shows them.
    engine::GameObject& Open() {
        TestContent content;
        // The hero screen and the prompt come from the real source layouts, so the child paths
        // used in these tests must match the object names in heroui.json. The main menu is a test
        // layout.
        content.layouts = {{"heroui", SourceFile("content/bundles/ui/heroui.json")},
                           {"promptui", SourceFile("content/bundles/ui/promptui.json")},
                           {"mainui", MainUILayout()}};
        content.templates = {
            {kHeroTemplate, R"({"name": "hero", "components": [{"type": "HeroCaptainTen"}]})"}};
        Load(content);
        engine::GameObject& screen = UIManager::openUI("heroui");
        Step();
        return screen;
    }

    static HeroUI& Screen(engine::GameObject& screen) { return *screen.GetComponent<HeroUI>(); }

    // The list's entries in child order (the inactive template left out).
    static std::vector<HeroItem*> Entries(engine::GameObject& screen) {
        std::vector<HeroItem*> entries;
        for (HeroItem* entry : screen.GetComponentsInChildren<HeroItem>())
            entries.push_back(entry);
        return entries;
    }
    // Looks the entry up again by hero id on each call and does not rely on its place in the list.
    // A missing id throws, which fails the test with the id in the message and leaves no null to
    // dereference.
    static HeroItem& Entry(engine::GameObject& screen, std::int32_t id) {
        for (HeroItem* entry : Entries(screen))
            if (entry->heroId() == id)
                return *entry;
        throw std::runtime_error("no entry of hero " + std::to_string(id));
    }
    // Goes through a click on the entry's object, as a player would, and then runs a frame before
    // the test reads the result.
    void Select(engine::GameObject& screen, std::int32_t id) {
        ClickOn(Entry(screen, id).gameObject());
        Step();
    }
    // `button` is an object name directly under the detail card, such as "UpgradeBtn". The button
    // acts on the selected hero, so a test selects first and taps second.
    void Tap(engine::GameObject& screen, const char* button) {
        ClickOn(Child(screen, std::string("Panel/DetailCard/") + button));
        Step();
    }
    // The object called `unlock` is the mark of a hero that is still locked: it is active at 0
    // stars and inactive from the first star on.
    static bool Locked(engine::GameObject& screen, std::int32_t id) {
        return Entry(screen, id).unlock->activeSelf();
    }
    // Counts the active star objects and not the length of the row, since a row can hold more
    // stars than it shows.
    static int StarsShown(const StarItem& row) {
        int shown = 0;
        for (const auto& star : row.stars)
            shown += star->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    // Reads the button's own active flag, so the answer does not depend on whether a parent is
    // active.
    static bool BattleButtonShown(engine::GameObject& screen) {
        return Child(screen, "Panel/DetailCard/BattleBtn").activeSelf();
    }
    static std::string Detail(engine::GameObject& screen, const std::string& path) {
        return TextOf(screen, "Panel/DetailCard/" + path);
    }

    // The texts of the floating tips shown since the test began, oldest first.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        engine::GameObject* prompt = UIManager::getUI("promptui");
        // Without a prompt screen no tip has been shown, so the list is empty and this is no
        // error.
        if (prompt == nullptr)
            return texts;
        // An item whose object is named exactly "Tip" is not counted as a shown message.
        for (TooltipItem* tip : prompt->GetComponentsInChildren<TooltipItem>())
            if (tip->gameObject().name() != "Tip")
                texts.push_back(tip->label->text());
        return texts;
    }
};

TEST_F(HeroUITest, StartListsEveryHeroInTableOrderWithTheFirstSelected) {
    // One star out of three keeps the owned number and the maximum apart; with equal numbers the
    // star checks below could not tell which one is shown.
    GameGlobalData::upgradeStar(1);
    engine::GameObject& screen = Open();
    std::vector<std::int32_t> ids;
    for (HeroItem* entry : Entries(screen))
        ids.push_back(entry->heroId());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Screen(screen).selectedHero(), 1);
    EXPECT_TRUE(Entry(screen, 1).t->isOn());
    EXPECT_FALSE(Entry(screen, 2).t->isOn());
    EXPECT_FALSE(Entry(screen, 3).t->isOn());

    // The list shows what a hero can become, the detail what it is.
    EXPECT_EQ(StarsShown(*Entry(screen, 1).star), 3);
    // Hero 2 has no star yet but its entry shows 2, which is its maximum. The detail row of hero 1
    // shows 1, the star it owns.
    EXPECT_EQ(StarsShown(*Entry(screen, 2).star), 2);
    EXPECT_EQ(StarsShown(*Screen(screen).star), 1);
    EXPECT_EQ(Detail(screen, "StarText"), "1/3");

    EXPECT_EQ(Detail(screen, "HeroName"), "zh:heroName1");
    EXPECT_EQ(Detail(screen, "Desc"), "zh:heroDesc1");
    EXPECT_EQ(Detail(screen, "ReliveRow/Label"), "zh:heroReliveLabel");
    // The values are the row's numbers in text form: 15 seconds gets an "s", and 1.5 and 0.25
    // appear without trailing zeros.
    EXPECT_EQ(Detail(screen, "ReliveRow/Value"), "15s");
    EXPECT_EQ(Detail(screen, "BaseRow/Label"), "zh:heroBaseMultipleLabel");
    EXPECT_EQ(Detail(screen, "BaseRow/Value"), "1.5");
    EXPECT_EQ(Detail(screen, "UpgradeRow/Label"), "zh:heroUpgradeMultipleLabel");
    EXPECT_EQ(Detail(screen, "UpgradeRow/Value"), "0.25");
    EXPECT_EQ(Detail(screen, "UpgradeBtn/Text"), "zh:heroUpgradeBtnText");
    EXPECT_EQ(TextOf(screen, "Panel/Header/title"), "zh:heroui_title");
}

TEST_F(HeroUITest, TappingAnEntrySelectsItsHeroAndSwitchesThePreviousOff) {
    engine::GameObject& screen = Open();
    Select(screen, 3);
    EXPECT_EQ(Screen(screen).selectedHero(), 3);
    EXPECT_FALSE(Entry(screen, 1).t->isOn());
    EXPECT_TRUE(Entry(screen, 3).t->isOn());
    EXPECT_EQ(Detail(screen, "HeroName"), "zh:heroName3");
    EXPECT_EQ(Detail(screen, "ReliveRow/Value"), "25s");
    // Hero 3 was given no star, so the text reads 0 of its 2; a value left over from hero 1 would
    // end in 3.
    EXPECT_EQ(Detail(screen, "StarText"), "0/2");
}

// The detail button a case taps once the hero is selected; `None` checks the screen without a tap.
enum class Press { None, Upgrade, Battle };

// One row of the case table: the state before, one action and the state expected after it. The
// cases fill it by position, so a field added or moved here must be added or moved in each of
// them.
struct HeroCase {
    const char* name;
    std::vector<std::pair<std::int32_t, int>> stars;  // hero id, stars before
    // -1 stands for no hero in battle, here and in `inBattleAfter`.
    std::int32_t inBattle;
    std::int32_t diamonds;
    // The hero the tap applies to; the expected stars, lock, buttons and texts below are all about
    // this one.
    std::int32_t selected;
    Press press;
    // After the press:
    int starsAfter;
    std::int32_t diamondsAfter;
    std::int32_t inBattleAfter;
    bool locked;
    bool battleButton;
    const char* battleCaption;  // "" when not checked
    // The full text beside the price after the press: diamonds held, a slash and the price of the
    // next star, or "Max" when no further star is for sale.
    const char* need;
    const char* tip;  // "" for none
};

// GoogleTest finds this by argument type and prints the case's name with a failure; without it the
// raw bytes of the struct would be printed. The attribute prevents an unused-function warning, as
// the function is local to this file.
[[maybe_unused]] void PrintTo(const HeroCase& c, std::ostream* os) {
    *os << c.name;
}

class HeroUICases : public HeroUITest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(HeroUICases, ShowAndRefuseAsTheStarsDiamondsAndLineUpAllow) {
    const HeroCase& c = GetParam();
    // `upgradeStar` adds one star per call, so it is repeated for each star. The diamonds are set
    // after this loop, so the case's number is what the screen starts from.
    for (const auto& [id, stars] : c.stars)
        for (int i = 0; i < stars; ++i)
            GameGlobalData::upgradeStar(id);
    GameGlobalData::setHeroInBattle(c.inBattle);
    GameControl::diamond = c.diamonds;
    engine::GameObject& screen = Open();
    // Hero 1 is already selected when the screen opens, so only another hero needs a tap.
    if (c.selected != 1)
        Select(screen, c.selected);
    // The case of a locked hero taps the battle button although it is hidden, and expects no
    // change of state and no tip.
    if (c.press == Press::Upgrade)
        Tap(screen, "UpgradeBtn");
    else if (c.press == Press::Battle)
        Tap(screen, "BattleBtn");

    // The game state is checked first, then what the screen shows of it, so a failure tells
    // whether the rule or the display is off.
    EXPECT_EQ(GameGlobalData::getHeroStar(c.selected), c.starsAfter);
    EXPECT_EQ(GameControl::diamond, c.diamondsAfter);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, c.inBattleAfter);
    EXPECT_EQ(Locked(screen, c.selected), c.locked);
    EXPECT_EQ(BattleButtonShown(screen), c.battleButton);
    if (*c.battleCaption != '\0') {
        EXPECT_EQ(Detail(screen, "BattleBtn/Text"), std::string("zh:") + c.battleCaption);
    }
    // In the case of the first star, 20 diamonds pay the price of 20. None are left and the next
    // price of hero 2 is 30, so the text reads "0/30".
    EXPECT_EQ(Detail(screen, "Cost/NeedNum"), c.need);
    EXPECT_EQ(StarsShown(*Screen(screen).star), c.starsAfter);
    const std::vector<std::string> tips = Tips();
    if (*c.tip == '\0') {
        // The message is evaluated only when the check fails, that is when there is at least one
        // tip, so `front()` is never called on an empty vector.
        EXPECT_TRUE(tips.empty()) << tips.front();
    } else {
        // Compares the whole list, so a second tip or a repeated one fails as well.
        EXPECT_EQ(tips, std::vector<std::string>{std::string("zh:") + c.tip});
    }
}

// In the captions, heroBattleBtnText1 belongs to a hero that is in battle and heroBattleBtnText2
// to one that is not. A refused press leaves stars, diamonds and the hero in battle as they were
// and shows one tip: heroTooltip1 at the last star, heroTooltip2 when diamonds are short (29 of
// 30), heroTooltip4 when another hero holds the place.
INSTANTIATE_TEST_SUITE_P(Cases, HeroUICases,
                         ::testing::Values(HeroCase{"ALockedHeroShowsItsLockAndNoBattleButton",
                                                    {},
                                                    -1,
                                                    5,
                                                    2,
                                                    Press::None,
                                                    0,
                                                    5,
                                                    -1,
                                                    true,
                                                    false,
                                                    "",
                                                    "5/20",
                                                    ""},
                                           // Exactly the price is enough.
                                           HeroCase{"TheFirstStarUnlocksAndShowsTheBattleButton",
                                                    {},
                                                    -1,
                                                    20,
                                                    2,
                                                    Press::Upgrade,
                                                    1,
                                                    0,
                                                    -1,
                                                    false,
                                                    true,
                                                    "heroBattleBtnText2",
                                                    "0/30",
                                                    ""},
                                           HeroCase{"AFreeFirstStarNeedsNoDiamonds",
                                                    {},
                                                    -1,
                                                    0,
                                                    1,
                                                    Press::Upgrade,
                                                    1,
                                                    0,
                                                    -1,
                                                    false,
                                                    true,
                                                    "heroBattleBtnText2",
                                                    "0/10",
                                                    ""},
                                           HeroCase{"AtMaxStarTheNeedReadsMaxAndUpgradingOnlyTips",
                                                    {{3, 2}},
                                                    -1,
                                                    50,
                                                    3,
                                                    Press::Upgrade,
                                                    2,
                                                    50,
                                                    -1,
                                                    false,
                                                    true,
                                                    "",
                                                    "Max",
                                                    "heroTooltip1"},
                                           HeroCase{"ShortOfDiamondsTheStarIsRefused",
                                                    {{2, 1}},
                                                    -1,
                                                    29,
                                                    2,
                                                    Press::Upgrade,
                                                    1,
                                                    29,
                                                    -1,
                                                    false,
                                                    true,
                                                    "",
                                                    "29/30",
                                                    "heroTooltip2"},
                                           HeroCase{"ALockedHeroCannotGoToBattle",
                                                    {},
                                                    -1,
                                                    0,
                                                    2,
                                                    Press::Battle,
                                                    0,
                                                    0,
                                                    -1,
                                                    true,
                                                    false,
                                                    "",
                                                    "0/20",
                                                    ""},
                                           HeroCase{"AnotherHeroInBattleKeepsItsPlace",
                                                    {{2, 1}, {3, 1}},
                                                    2,
                                                    0,
                                                    3,
                                                    Press::Battle,
                                                    1,
                                                    0,
                                                    2,
                                                    false,
                                                    true,
                                                    "heroBattleBtnText2",
                                                    "0/5",
                                                    "heroTooltip4"},
                                           HeroCase{"TheHeroInBattleGoesToRest",
                                                    {{2, 1}},
                                                    2,
                                                    0,
                                                    2,
                                                    Press::Battle,
                                                    1,
                                                    0,
                                                    -1,
                                                    false,
                                                    true,
                                                    "heroBattleBtnText2",
                                                    "0/30",
                                                    ""},
                                           HeroCase{"AHeroGoesToBattleWhenNoneIsIn",
                                                    {{3, 1}},
                                                    -1,
                                                    0,
                                                    3,
                                                    Press::Battle,
                                                    1,
                                                    0,
                                                    3,
                                                    false,
                                                    true,
                                                    "heroBattleBtnText1",
                                                    "0/5",
                                                    ""}),
                         [](const ::testing::TestParamInfo<HeroCase>& param) {
                             // The case name becomes part of the test's name, so it must be unique
                             // and made of letters and digits, without spaces.
                             return std::string(param.param.name);
                         });

// Covers both halves of a swap in one open screen: the battle button first takes hero 2 out, and
// only then does the same button accept hero 3, without the tip that an occupied place gives.
TEST_F(HeroUITest, AfterTheHeroInBattleRestsAnotherCanGo) {
    GameGlobalData::upgradeStar(2);
    GameGlobalData::upgradeStar(3);
    GameGlobalData::setHeroInBattle(2);
    engine::GameObject& screen = Open();
    Select(screen, 2);
    EXPECT_EQ(Detail(screen, "BattleBtn/Text"), "zh:heroBattleBtnText1");
    Tap(screen, "BattleBtn");
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, -1);
    Select(screen, 3);
    Tap(screen, "BattleBtn");
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, 3);
    EXPECT_EQ(Detail(screen, "BattleBtn/Text"), "zh:heroBattleBtnText1");
    EXPECT_TRUE(Tips().empty());
}

TEST_F(HeroUITest, ABoughtStarIsAnnouncedAndEveryEntryFollowsItsOwnHero) {
    // Enough for the first star of hero 2, which costs 20.
    GameControl::diamond = 40;
    engine::GameObject& screen = Open();
    std::vector<std::int32_t> announced;
    // The listener is a plain function pointer and cannot capture the local vector. A static
    // pointer can be used without a capture, and it is set anew on each run of the test.
    static std::vector<std::int32_t>* seen = nullptr;
    seen = &announced;
    // The plus sign turns the lambda into a function pointer, so adding and removing pass the same
    // value.
    const auto listener = +[](std::string_view, const GameLib::Event::EventData& id) {
        // The cast needs exactly this integer type in the event; any other type would throw.
        seen->push_back(std::any_cast<std::int32_t>(id));
    };
    EventCenter::addListener(GameLogicEventConst::heroUpgradeStar, listener);
    Select(screen, 2);
    Tap(screen, "UpgradeBtn");
    // Removed before the event is sent by hand below, so `announced` holds just the star bought on
    // the screen, and before the vector it writes to goes out of scope.
    EventCenter::removeListener(GameLogicEventConst::heroUpgradeStar, listener);
    EXPECT_EQ(announced, std::vector<std::int32_t>{2});
    EXPECT_FALSE(Locked(screen, 2));
    EXPECT_TRUE(Locked(screen, 3)) << "another hero's star leaves this entry locked";

    // A star bought elsewhere (the event with the id) reaches the entry too.
    GameGlobalData::upgradeStar(3);
    // The star was added to the game data directly, and the event is what tells the open entry to
    // look again. The braces fix the payload's type to the one listeners cast to.
    EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, std::int32_t{3});
    EXPECT_FALSE(Locked(screen, 3));
}

TEST_F(HeroUITest, ALanguageChangeRefreshesTheTexts) {
    engine::GameObject& screen = Open();
    // Setting the key does not touch the open screen; the event after it makes the screen read its
    // texts again, so the order matters.
    DataManager::langKey = "de";
    EventCenter::dispatchEvent(GameLib::View::UIEvent::LanguageChangeEvent);
    EXPECT_EQ(Detail(screen, "HeroName"), "de:heroName1");
    EXPECT_EQ(Detail(screen, "UpgradeBtn/Text"), "de:heroUpgradeBtnText");
}

TEST_F(HeroUITest, TheCloseButtonClosesTheScreenAndItsEntriesStopListening) {
    engine::GameObject& screen = Open();
    // One listener for each of the three entries. The inactive entry template adds none, or the
    // count would be 4.
    EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::heroUpgradeStar), 3u);
    ClickOn(Child(screen, "Panel/Header/CloseBtn"));
    Step();
    EXPECT_EQ(UIManager::getUI("heroui"), nullptr);
    // A listener left behind would still be called for an entry whose screen is closed.
    EXPECT_EQ(EventCenter::listenerCount(GameLogicEventConst::heroUpgradeStar), 0u);
}

TEST_F(HeroUITest, TheMainMenusHeroButtonOpensTheScreen) {
    // Used here to load the content. The screen is closed again at once, so finding it after the
    // click shows that the menu's button opened it.
    Open();
    UIManager::closeUI("heroui");
    engine::GameObject& menu = UIManager::openUI("mainui");
    Step();
    ClickOn(Child(menu, "heroBtn"));
    Step();
    engine::GameObject* screen = UIManager::getUI("heroui");
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(screen->GetComponent<HeroUI>(), nullptr);
}

// A hand-edited row with fewer prices than stars: the content validator refuses it, and the
// screen neither reads past the list nor sells a star it has no price for.
class HeroUIShortPrices : public HeroUITest {
protected:
    // Sets hero 1 again with three stars but one price, 0. Heroes 2 and 3 keep their full rows.
    void ExtendHeroes(GameLib::Data::Configs& configs) override {
        AddHero(configs, 1, 3, {0}, 15, 1.0f, 1.0f);
    }
};

TEST_F(HeroUIShortPrices, TheLastListedPriceIsTheLastStarSold) {
    GameControl::diamond = 100;
    engine::GameObject& screen = Open();
    // The first price is listed and is 0, so the text shows the 100 diamonds held against a price
    // of 0.
    EXPECT_EQ(Detail(screen, "Cost/NeedNum"), "100/0");
    Tap(screen, "UpgradeBtn");
    EXPECT_EQ(GameGlobalData::getHeroStar(1), 1);
    // One star of three is owned, but there is no price at index 1, so the hero is treated as
    // being at its maximum. The second tap then gives the same tip as a hero with all its stars.
    EXPECT_EQ(Detail(screen, "Cost/NeedNum"), "Max");
    Tap(screen, "UpgradeBtn");
    EXPECT_EQ(GameGlobalData::getHeroStar(1), 1);
    // The one star sold was free, so the diamonds stay at 100 through both taps.
    EXPECT_EQ(GameControl::diamond, 100);
    EXPECT_EQ(Tips(), std::vector<std::string>{"zh:heroTooltip1"});
}

// Needs no fixture, as `FloatText` is a static function that works without a screen. 0.1f has no
// exact binary form, so printing it with too many digits would give something like 0.100000001;
// whole numbers carry no decimal point.
TEST(HeroUIText, FloatsTakeTheirShortestForm) {
    EXPECT_EQ(HeroUI::FloatText(2.0f), "2");
    EXPECT_EQ(HeroUI::FloatText(1.5f), "1.5");
    EXPECT_EQ(HeroUI::FloatText(0.1f), "0.1");
    EXPECT_EQ(HeroUI::FloatText(0.0f), "0");
}

}  // namespace
}  // namespace ScreenTest
