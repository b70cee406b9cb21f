// The meta screens drawn offscreen from the main menu's buttons, for a person to look at:
// meta_*.png in the test output folder (1280x720, and 1920x1080 for the technology screen and
// the shop). Along the way a technology is raised with won stars, the shop's free-diamond offer
// fails once with the ad service told to fail and then pays 10 diamonds, and an item is bought;
// the save file shows all of it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/data/BuffType.hpp"
#include "screens/MainUI.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "screens/dialogs/MessageBoxUI.hpp"
#include "screens/shop/ShopPageItem.hpp"
#include "screens/shop/ShopUI.hpp"
#include "screens/technology/TechnologyUI.hpp"
#include "tests/screens/MetaScreensFixture.hpp"
#include "tests/support/Process.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

template <class Fixture>
void SetTheScene(Fixture&) {
    GameControl::diamond = 25;
    for (int map = 1; map <= 4; ++map)
        GameGlobalData::addLevelStar(map, map == 4 ? 2 : 3);
    for (const int tower : {10011, 10012, 10021, 10031, 10041, 10051})
        GameGlobalData::unlockTower(tower);
    for (const int monster : {1001, 1002, 1003, 1004, 1006})
        GameGlobalData::unlockMonster(monster);
}

std::string SaveDump(const std::string& saveFile) {
    const wx_test::ProcessRun run = wx_test::RunProcess(wx_test::Quote(WX_SAVEDUMP) + " " + wx_test::Quote(saveFile));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return run.output;
}

using MetaOffscreen = MetaScreensAt<1280, 720>;

TEST_F(MetaOffscreen, EveryMetaScreenOpensFromTheMainMenuAndTheShopPaysAndSells) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::LogCapture log;
    DataManager::langKey = "en";
    SetTheScene(*this);
    MainUI& menu = Open<MainUI>("mainui");
    Shoot("meta_mainui.png");

    // Technologies: 11 stars won, one level of 1003 bought.
    ClickOn(menu.skillBtn->gameObject());
    auto* technology = UIManager::getUI("technologyui")->GetComponent<TechnologyUI>();
    ASSERT_NE(technology, nullptr);
    EXPECT_EQ(technology->starNumText->text(), "11");
    for (const auto& node : technology->items)
        if (node->ID == 1003)
            ClickOn(node->gameObject());
    ClickOn(technology->upgradeBtn->gameObject());
    EXPECT_EQ(technology->starNumText->text(), "10") << "the usable stars fall by the price";
    Step(3);
    Shoot("meta_technologyui.png");
    ClickOn(technology->closeBtn->gameObject());
    EXPECT_EQ(UIManager::getUI("technologyui"), nullptr);

    ClickOn(menu.towerBtn->gameObject());
    ASSERT_NE(UIManager::getUI("towerui"), nullptr);
    Step(2);
    Shoot("meta_towerui.png");
    UIManager::closeUI("towerui");
    Step();
    ClickOn(menu.enemyBtn->gameObject());
    ASSERT_NE(UIManager::getUI("monsterui"), nullptr);
    Step(2);
    Shoot("meta_monsterui.png");
    UIManager::closeUI("monsterui");
    Step();

    // The free-diamond offer with no ad to show: a tip, no cooldown.
    engine::RewardedVideoService::SetFailureMode(engine::AdFailureMode::FailLoad);
    RewardedAdControl& ads = RewardedAdControl::current();
    Step();
    DrainAds();
    ClickOn(menu.addDiamondBtn->gameObject());
    auto* shop = UIManager::getUI("shopui")->GetComponent<ShopUI>();
    ASSERT_NE(shop, nullptr);
    ShopPageItem& offer = Slot(*shop, 0);
    ClickOn(offer.buyBtn->gameObject());
    auto* dialog = UIManager::getUI("adsui")->GetComponent<AdsUI>();
    ASSERT_NE(dialog, nullptr);
    Step(2);
    Shoot("meta_adsui.png");
    ClickOn(dialog->okBtn->gameObject());
    EXPECT_EQ(GameControl::getFreeGoldTimestamp, 0) << "no ad shown: no cooldown";
    EXPECT_TRUE(offer.buyBtn->interactable());
    EXPECT_EQ(GameControl::diamond, 25);
    Step(4);
    Shoot("meta_shopui_noad.png");

    // Now an ad loads and plays its placeholder: 10 diamonds, then the countdown.
    engine::RewardedVideoService::SetFailureMode(engine::AdFailureMode::None);
    ads.CreateAndLoadRewardedAd();
    DrainAds();
    ClickOn(offer.buyBtn->gameObject());
    ClickOn(UIManager::getUI("adsui")->GetComponent<AdsUI>()->okBtn->gameObject());
    EXPECT_EQ(GameControl::getFreeGoldTimestamp, GameControl::ServerTime());
    DrainAds();
    Step(3);
    EXPECT_EQ(GameControl::diamond, 35) << "the reward arrived";
    EXPECT_EQ(shop->diamondText->text(), "35");
    EXPECT_FALSE(offer.buyBtn->interactable());
    EXPECT_NE(offer.nameText->text().find("20:00"), std::string::npos) << offer.nameText->text();

    // The lantern, 30 diamonds.
    ShopPageItem& lantern = Slot(*shop, 1);
    ASSERT_EQ(lantern.data().shopInfo->Id(), 1004);
    ClickOn(lantern.buyBtn->gameObject());
    EXPECT_EQ(GameGlobalData::getShopInfo(1004), 1);
    EXPECT_EQ(GameControl::diamond, 5);
    EXPECT_EQ(menu.diamondText->text(), "5") << "the menu behind follows";
    Step(30);  // the tips slide away
    Shoot("meta_shopui.png");
    ClickOn(shop->page->rightBtn->gameObject());
    Shoot("meta_shopui_page2.png");
    ClickOn(shop->closeBtn->gameObject());

    // The dialogs and the skill screens no main-menu button opens.
    auto* box = UIManager::openUI("messagebox").GetComponent<MessageBoxUI>();
    box->setText("Spend 10 diamonds on double damage?", nullptr, nullptr);
    Step(2);
    Shoot("meta_messagebox.png");
    UIManager::closeUI("messagebox");
    UIManager::openUI("skillui");
    Step(3);
    Shoot("meta_skillui.png");
    UIManager::closeUI("skillui");
    UIManager::openUI("chooseskillui");
    Step(3);
    Shoot("meta_chooseskillui.png");
    UIManager::closeUI("chooseskillui");

    GameControl::saveGameProgress();
    const std::string dump = SaveDump((fs::path(data.path()) / "tmp" / "tmp.trn").string());
    EXPECT_NE(dump.find("diamond: 5"), std::string::npos) << dump;
    EXPECT_NE(dump.find("id 1003, lv 1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("id 1003, value 0.05"), std::string::npos) << "the status of the raise\n" << dump;
    EXPECT_NE(dump.find("id 1004, buyCount 1"), std::string::npos) << dump;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

using MetaOffscreenFullHd = MetaScreensAt<1920, 1080>;

TEST_F(MetaOffscreenFullHd, TheTechnologyScreenAndTheShopAtFullHd) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    DataManager::langKey = "de";
    SetTheScene(*this);
    GameGlobalData::addTechnologyLv(1003, 2);
    GameGlobalData::addTechnologyLv(1006, 1);
    Open<MainUI>("mainui");
    Open<TechnologyUI>("technologyui");
    Step(2);
    Shoot("meta_technologyui_1080.png");
    UIManager::closeUI("technologyui");
    GameControl::getFreeGoldTimestamp = kNow - 300;
    Open<ShopUI>("shopui");
    Step(2);
    Shoot("meta_shopui_1080.png");
}

}  // namespace
}  // namespace ScreenTest
