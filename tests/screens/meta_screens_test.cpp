// The main menu's meta screens on the packed content: technologies bought with won stars, the
// catalogues' locks, the two dialogs, the shop's goods and its free-diamond offer, and the skill
// library's raise outside a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "game/data/BuffType.hpp"
#include "screens/catalogue/CatalogueTowerItem.hpp"
#include "screens/catalogue/MonsterItem.hpp"
#include "screens/catalogue/MonsterUI.hpp"
#include "screens/catalogue/TowerUI.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "screens/dialogs/MessageBoxUI.hpp"
#include "screens/shop/FreeDiamondOffer.hpp"
#include "screens/shop/ShopPageItem.hpp"
#include "screens/shop/ShopUI.hpp"
#include "screens/skill/ChooseSkillUI.hpp"
#include "screens/skill/SkillUI.hpp"
#include "screens/technology/TechnologyUI.hpp"
#include "tests/screens/MetaScreensFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using MetaScreensTest = MetaScreensAt<1280, 720>;

// Matches whole strings, not parts of them. Tests that look for an English tip set langKey to "en"
// first.
bool Contains(const std::vector<std::string>& texts, const std::string& wanted) {
    return std::find(texts.begin(), texts.end(), wanted) != texts.end();
}

// Throws instead of returning null, so a missing id ends the test with a message that names it.
// The node belongs to the screen, so the reference must not be used after the screen closes.
TechnologyItem& Node(const TechnologyUI& screen, std::int32_t id) {
    for (const auto& item : screen.items)
        if (item && item->ID == id)
            return *item;
    throw std::runtime_error("no node of technology " + std::to_string(id));
}

// Follows 5 stars down to 0: the two levels of 1003 cost 1 and 2, which leaves 4 and then 2, and
// the first level of 1001 takes the last 2. The steps build on each other, so their order matters.
TEST_F(MetaScreensTest, RaisingATechnologySpendsStarsAsTheProgressCountsThemAndSetsItsStatus) {
    DataManager::langKey = "en";
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::addLevelStar(2, 2);
    TechnologyUI& screen = Open<TechnologyUI>("technologyui");
    ASSERT_NE(screen.selected(), nullptr);
    EXPECT_EQ(screen.selected()->Id(), 1001) << "the first selection";
    EXPECT_EQ(screen.starNumText->text(), "5");
    EXPECT_FALSE(Node(screen, 1001).btn->interactable()) << "its prerequisite 1003 is below level 1";
    EXPECT_FALSE(Node(screen, 1001).addImage->gameObject().activeSelf());
    EXPECT_TRUE(Node(screen, 1003).addImage->gameObject().activeSelf()) << "1 star pays its first level";

    // The upgrade button acts on the selected node, and 1001 is selected at opening, so 1003 has
    // to be clicked first.
    ClickOn(Node(screen, 1003).gameObject());
    ClickOn(screen.upgradeBtn->gameObject());
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1003), 1);
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 4);
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::TowerBuildCostGoldDecrease), 0.05f);
    EXPECT_EQ(screen.starNumText->text(), "4");
    ClickOn(screen.upgradeBtn->gameObject());
    // The second level replaces the 0.05 of the first. Adding the new total to it would give 0.15.
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::TowerBuildCostGoldDecrease), 0.1f)
        << "the status takes the new total";
    // The status value 0.1 is shown as 10%, and the text has already moved on to the new level
    // without a frame step.
    EXPECT_EQ(screen.descText->text(), "Towers cost 10% less gold to build") << "fractions read as percentages";
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 2);
    EXPECT_TRUE(Node(screen, 1001).btn->interactable()) << "the raise opened the next node";

    // A boost's technology sets no status: the boost reads its value.
    ClickOn(Node(screen, 1001).gameObject());
    ClickOn(screen.upgradeBtn->gameObject());
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1001), 1);
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 0);
    // A status that was never set reads as zero, so this shows that the raise of 1001 wrote none.
    EXPECT_FLOAT_EQ(GameGlobalData::GetStatus(BuffType::DoubleGoldDuration), 0.0f);
    EXPECT_EQ(screen.descText->text(), "Double gold lasts 30 s longer");

    // Too few stars: a tip, nothing changes.
    ClickOn(screen.upgradeBtn->gameObject());
    // The level stays at 1 because no stars are left to pay with; the tip is the sole effect
    // checked.
    EXPECT_EQ(GameGlobalData::getTechnologysLv(1001), 1);
    EXPECT_TRUE(Contains(Tips(), "Not enough stars"));
}

TEST_F(MetaScreensTest, ATechnologyAtItsTopLevelRefusesAFurtherRaise) {
    DataManager::langKey = "en";
    // Nine stars are more than the three levels of 1006 cost, so the refusal below cannot come
    // from a lack of stars.
    for (int map = 1; map <= 3; ++map)
        GameGlobalData::addLevelStar(map, 3);
    TechnologyUI& screen = Open<TechnologyUI>("technologyui");
    ClickOn(Node(screen, 1006).gameObject());
    for (int i = 0; i < 3; ++i)
        ClickOn(screen.upgradeBtn->gameObject());
    ASSERT_EQ(GameGlobalData::getTechnologysLv(1006), 3);
    // The three levels cost 6 stars together.
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 9 - 6);
    EXPECT_FALSE(Node(screen, 1006).addImage->gameObject().activeSelf()) << "no mark at the top";
    // The button is still shown after the last raise, so this click gets through and has to be
    // refused by the level check.
    ClickOn(screen.upgradeBtn->gameObject());
    EXPECT_EQ(GameGlobalData::getUsableStarNum(), 3) << "nothing spent past the top";
    EXPECT_TRUE(Contains(Tips(), "This technology is at its highest level"));
    // The button's visibility is settled on selection, so the test moves to another node and back
    // to see it hidden.
    ClickOn(Node(screen, 1003).gameObject());
    ClickOn(Node(screen, 1006).gameObject());
    EXPECT_FALSE(screen.upgradeBtn->gameObject().activeSelf()) << "a new selection hides the raise";
}

// Covers both catalogues. A locked entry ignores a click and the selection stays where it was,
// while an unlocked one takes it. The first monster is the exception: it is selected at opening
// even while locked.
TEST_F(MetaScreensTest, OnlyUnlockedCatalogueEntriesSelect) {
    GameGlobalData::unlockTower(10011);
    GameGlobalData::unlockTower(10021);
    TowerUI& towers = Open<TowerUI>("towerui");
    ASSERT_FALSE(towers.towers().empty());
    EXPECT_EQ(towers.towers().front()->Id(), 10011);
    for (const auto* tc : towers.towers())
        EXPECT_LE(tc->Id(), 10055) << "the special towers are not listed";
    EXPECT_EQ(towers.towers().size(), 25u);
    // Compares pointers, so the selection must be the very entry of the list and not a copy of it.
    ASSERT_EQ(towers.selectedTower(), towers.towers().front());

    GameLib::UI::UIList& list = *towers.towerList;
    // The list hands out its items by a base type. The cast gives null for another kind of item,
    // hence the assertion before it is used. Index 1 is locked because the two unlocked towers sit
    // at 0 and 5.
    auto* locked = dynamic_cast<GameLogic::UI::towerUI::TowerListItem*>(list.ItemAt(1));
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->unlocked());
    EXPECT_TRUE(locked->lockImage->gameObject().activeSelf());
    EXPECT_FALSE(locked->icon->gameObject().activeSelf());
    ClickOn(locked->gameObject());
    // Index 0 is the selection made at opening, so an unchanged value means the click was ignored.
    EXPECT_EQ(list.getSelectIndex(), 0) << "a locked tower does not select";

    const int open = 5;  // 10021, the first wood tower, on the second row
    auto* unlocked = dynamic_cast<GameLogic::UI::towerUI::TowerListItem*>(list.ItemAt(open));
    ASSERT_NE(unlocked, nullptr);
    // Ties the index to the tower id, so a reordered table fails here and not in the selection
    // checks below.
    ASSERT_EQ(towers.towers()[open]->Id(), 10021);
    ClickOn(unlocked->gameObject());
    EXPECT_EQ(list.getSelectIndex(), open);
    // The detail panel must follow the list, not just the list's own index.
    EXPECT_EQ(towers.rightUI->shown()->Id(), 10021);
    UIManager::closeUI("towerui");

    GameGlobalData::unlockMonster(1002);
    MonsterUI& monsters = Open<MonsterUI>("monsterui");
    GameLib::UI::UIList& cells = *monsters.list;
    auto* first = dynamic_cast<MonsterItem*>(cells.ItemAt(0));
    auto* second = dynamic_cast<MonsterItem*>(cells.ItemAt(1));
    ASSERT_TRUE(first && second);
    // Makes sure that the cell about to be clicked is the one monster unlocked above.
    ASSERT_EQ(monsters.monsters()[1]->ID(), 1002);
    EXPECT_EQ(cells.getSelectIndex(), 0) << "the first monster is shown, met or not";
    EXPECT_TRUE(first->iconLock->gameObject().activeSelf());
    ClickOn(second->gameObject());
    EXPECT_EQ(cells.getSelectIndex(), 1);
    // Clicked while index 1 is selected; with index 0 still selected, a refused click would look
    // the same as an accepted one.
    ClickOn(first->gameObject());
    EXPECT_EQ(cells.getSelectIndex(), 1) << "a monster not met does not select";
}

TEST_F(MetaScreensTest, TheTowerPriceFollowsTheBuildCostTechnology) {
    GameGlobalData::unlockTower(10011);
    // The status is set directly, without buying the technology, and before the screen opens, so
    // the first price shown already includes it.
    GameGlobalData::SetStatus(BuffType::TowerBuildCostGoldDecrease, 0.1f);
    TowerUI& towers = Open<TowerUI>("towerui");
    const auto& tc = *towers.towers().front();
    EXPECT_EQ(towers.rightUI->BuildCostGoldText->text(), std::to_string(GameGlobalData::getBuildTowerCostGold(tc)));
    // The line above compares the label with the same function that computes the price, so it
    // would hold without a discount too. This one proves that the 0.1 really lowers the cost.
    EXPECT_LT(GameGlobalData::getBuildTowerCostGold(tc), tc.CostGold());
}

TEST_F(MetaScreensTest, TheMessageBoxRunsOnlyTheCallbackOfItsButton) {
    int ok = 0;
    int closed = 0;
    MessageBoxUI& box = Open<MessageBoxUI>("messagebox");
    // The callbacks capture the counters by reference, so the box must be closed before the test
    // returns. The click on OK does that.
    box.setText("Spend 10 diamonds?", [&] { ++ok; }, [&] { ++closed; });
    Step();
    EXPECT_EQ(box.showText->text(), "Spend 10 diamonds?");
    ClickOn(box.okBtn->gameObject());
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(UIManager::getUI("messagebox"), nullptr);

    // The first box is closed by now and its reference must not be used again, so a second one is
    // opened.
    MessageBoxUI& bare = Open<MessageBoxUI>("messagebox");
    bare.setText("?", nullptr, nullptr);
    ClickOn(bare.closeBtn->gameObject());
    EXPECT_EQ(UIManager::getUI("messagebox"), nullptr) << "no callbacks: it only closes";
}

TEST_F(MetaScreensTest, TheAdOfferPausesTheLogicUntilEitherButtonCloses) {
    DataManager::langKey = "en";
    // Gets an ad ready before the dialog opens: the control is fetched, a frame runs and the
    // pending ad work is drained. Without a ready ad, OK would not run its callback.
    RewardedAdControl::current();
    Step();
    DrainAds();
    // Either button closes the dialog, so each pass opens a new one with flags of its own.
    for (const bool viaOk : {false, true}) {
        SCOPED_TRACE(viaOk ? "OK" : "close");
        bool okRan = false;
        bool closeRan = false;
        AdsUI& offer = Open<AdsUI>("adsui");
        // The number in the text comes from this field: 10 gives "get 10 diamonds".
        offer.diamond = 10;
        offer.setAdsKey("adsRewardDiamond", [&] { okRan = true; }, [&] { closeRan = true; });
        Step();
        EXPECT_TRUE(GameControl::IsPause);
        EXPECT_EQ(offer.showText->text(), "Watch a short video to get 10 diamonds");
        ClickOn((viaOk ? offer.okBtn : offer.closeBtn)->gameObject());
        // The pause ends with the click itself, before DrainAds() lets the ad play out.
        EXPECT_FALSE(GameControl::IsPause);
        EXPECT_EQ(okRan, viaOk);
        EXPECT_EQ(closeRan, !viaOk);
        EXPECT_EQ(UIManager::getUI("adsui"), nullptr);
        // Finishes whatever ad OK has started, so that it does not run on into the next pass or
        // the teardown.
        DrainAds();
        Step(2);
    }
}

TEST_F(MetaScreensTest, OkWithNoAdReadyShowsATipAndSpendsNothing) {
    DataManager::langKey = "en";
    // Set before the control is fetched and the ads are drained, so that the load ends in failure
    // and OK finds nothing to show.
    engine::RewardedVideoService::SetFailureMode(engine::AdFailureMode::FailLoad);
    RewardedAdControl::current();
    Step();
    DrainAds();
    bool okRan = false;
    AdsUI& offer = Open<AdsUI>("adsui");
    offer.setAdsKey("adsRewardDiamond", [&] { okRan = true; }, nullptr);
    ClickOn(offer.okBtn->gameObject());
    EXPECT_FALSE(okRan) << "the opener's offer is not spent";
    // The failed path has to lift the pause and close the dialog as well, or the game would stay
    // frozen behind it.
    EXPECT_FALSE(GameControl::IsPause);
    EXPECT_EQ(UIManager::getUI("adsui"), nullptr);
    EXPECT_TRUE(Contains(Tips(), "No video is ready yet, try again later"));
}

// Row 0 is the free-diamond offer and carries payInfo; the goods follow from row 1 and carry
// shopInfo.
TEST_F(MetaScreensTest, TheShopListsTheOfferThenTheGoodsBySortId) {
    ShopUI& shop = Open<ShopUI>("shopui");
    ASSERT_EQ(shop.rows().size(), 5u);
    ASSERT_NE(shop.rows()[0].payInfo, nullptr);
    EXPECT_EQ(shop.rows()[0].payInfo->ProducId(), "Video_Rewards_10");
    // Starts at 2 because the comparison looks one row back and row 0 has no goods to compare.
    // With five rows it checks the pairs 1-2, 2-3 and 3-4; equal sort ids are allowed.
    for (std::size_t i = 2; i < shop.rows().size(); ++i)
        EXPECT_LE(shop.rows()[i - 1].shopInfo->SortId(), shop.rows()[i].shopInfo->SortId());
}

struct BuyCase {
    const char* name;
    int diamonds;
    // Purchases recorded before the click, which count towards the limit of the goods.
    int boughtBefore;
    bool bought;
    const char* tip;  // English, or empty
};

class ShopBuying : public MetaScreensTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuying, GoodsSellWithinTheirLimitForAtLeastThePrice) {
    const BuyCase& c = GetParam();
    DataManager::langKey = "en";
    GameControl::diamond = c.diamonds;
    ShopUI& shop = Open<ShopUI>("shopui");
    ShopPageItem& row = Slot(shop, 1);
    ASSERT_NE(row.data().shopInfo, nullptr);
    const auto& goods = *row.data().shopInfo;
    // These purchases are recorded after the screen has opened, so the click must look up the
    // current count and not one kept from the opening.
    for (int i = 0; i < c.boughtBefore; ++i)
        GameGlobalData::addShopInfo(goods.Id());
    ClickOn(row.buyBtn->gameObject());
    EXPECT_EQ(GameGlobalData::getShopInfo(goods.Id()), c.boughtBefore + (c.bought ? 1 : 0));
    // With 30 diamonds and a price of 30 the balance ends at 0; a refused purchase at 29 leaves
    // 29.
    EXPECT_EQ(GameControl::diamond, c.diamonds - (c.bought ? goods.Price() : 0));
    EXPECT_EQ(shop.diamondText->text(), std::to_string(GameControl::diamond));
    // An empty tip means that nothing is checked about tips, not that none may appear.
    if (*c.tip) {
        EXPECT_TRUE(Contains(Tips(), c.tip));
    }
}

// Each refusal has one cause: BelowThePrice has bought nothing yet, and AtTheLimit has diamonds to
// spare. The cases rely on the first goods costing 30 and selling once.
INSTANTIATE_TEST_SUITE_P(Cases, ShopBuying,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 30, 0, true, ""},
                                           BuyCase{"MoreThanThePrice", 100, 0, true, ""},
                                           BuyCase{"BelowThePrice", 29, 0, false, "Not enough diamonds"},
                                           BuyCase{"AtTheLimit", 100, 1, false, "Purchase limit reached"}),
                         [](const auto& param) { return std::string(param.param.name); });

struct CooldownCase {
    const char* name;
    std::int64_t takenAgo;  // seconds before now; negative: after now
    // Cooling and locked part ways at the exact end of the time: at 1200 s the offer still counts
    // as cooling but is no longer locked.
    bool cooling;
    bool locked;
    std::int64_t remaining;
};

// Needs no screen or layout, because the offer's functions take the time as an argument and share
// just the stored timestamp.
class FreeDiamondCooldown : public ::testing::TestWithParam<CooldownCase> {};

TEST_P(FreeDiamondCooldown, RunsTwentyMinutesFromTheTakingAndNeverLonger) {
    const CooldownCase& c = GetParam();
    constexpr std::int64_t now = 1'800'000'000;
    // A stored 0 stands for never taken, so a takenAgo of 0 must not become the current second. A
    // negative value lands in the future: -86400 stores a time one day after now.
    GameControl::getFreeGoldTimestamp = c.takenAgo == 0 ? 0 : now - c.takenAgo;
    EXPECT_EQ(FreeDiamondOffer::cooling(now), c.cooling);
    EXPECT_EQ(FreeDiamondOffer::locked(now), c.locked);
    EXPECT_EQ(FreeDiamondOffer::remaining(now), c.remaining);
    // Has to follow the calls above, since it is they that pull a future timestamp back to now.
    EXPECT_LE(GameControl::getFreeGoldTimestamp, now) << "a later second is stored as now";
}

// The time left is 1200 less the seconds passed, so 1 s gives 1199, and it stops at 0. A timestamp
// in the future counts as taken now and gives the full 1200.
INSTANTIATE_TEST_SUITE_P(Cases, FreeDiamondCooldown,
                         ::testing::Values(CooldownCase{"NeverTaken", 0, false, false, 0},
                                           CooldownCase{"JustTaken", 1, true, true, 1199},
                                           CooldownCase{"ExactlyTwentyMinutes", 1200, true, false, 0},
                                           CooldownCase{"OneSecondLater", 1201, false, false, 0},
                                           CooldownCase{"SavedAfterTheClock", -86400, true, true, 1200}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MetaScreensTest, ASavedOfferTimeAfterTheClockUnlocksWithinTwentyMinutes) {
    // One week ahead of the test clock, and stored before the shop opens, so the row has to cope
    // with it on its first display.
    GameControl::getFreeGoldTimestamp = kNow + 7 * 86400;
    ShopUI& shop = Open<ShopUI>("shopui");
    ShopPageItem& offer = Slot(shop, 0);
    ASSERT_NE(offer.data().payInfo, nullptr);
    EXPECT_TRUE(offer.isRunning());
    EXPECT_FALSE(offer.buyBtn->interactable());
    // The countdown begins at 1200 s, shown as 20:00, and not at the week that lies between the
    // two times.
    EXPECT_NE(offer.nameText->text().find("20:00"), std::string::npos) << offer.nameText->text();
    // One second more than the cooldown, because the offer still counts as cooling at exactly 1200
    // s. The row picks up the new time in the frame that follows.
    wall.Advance(1201);
    Step();
    EXPECT_FALSE(offer.isRunning());
    EXPECT_TRUE(offer.buyBtn->interactable()) << "ready 1201 s later, not a week";
}

TEST_F(MetaScreensTest, RaisingASkillOutsideABattleChargesNothing) {
    DataManager::langKey = "en";
    // Without a current level there is no battle, which is the condition for the refusal below.
    ASSERT_EQ(GameControl::currentLevel(), nullptr);
    SkillUI& library = Open<SkillUI>("skillui");
    ASSERT_NE(library.selected(), nullptr);
    const std::int32_t id = library.selected()->Id();
    const std::int32_t before = GameGlobalData::getSkillLv(id);
    ClickOn(library.upgradeBtn->gameObject());
    // The level is compared with the one read before the click, so the test does not depend on the
    // level a skill starts with.
    EXPECT_EQ(GameGlobalData::getSkillLv(id), before);
    EXPECT_TRUE(Contains(Tips(), "Not enough gold to upgrade the skill"));
    EXPECT_EQ(library.entries().size(), holder->getskills().size()) << "one entry per skill row";

    ChooseSkillUI& choice = Open<ChooseSkillUI>("chooseskillui");
    EXPECT_EQ(choice.skillId, holder->getskills().begin()->first) << "the first entry is picked at start";
    ClickOn(choice.okBtn->gameObject());
    // A skill is already picked at this point, so the missing tower is what keeps the screen open.
    // Once setTowerId() has given one, the same button closes it.
    EXPECT_NE(UIManager::getUI("chooseskillui"), nullptr) << "no tower given: OK waits";
    choice.setTowerId(10011);
    ClickOn(choice.okBtn->gameObject());
    EXPECT_EQ(UIManager::getUI("chooseskillui"), nullptr);
}

}  // namespace
}  // namespace ScreenTest
