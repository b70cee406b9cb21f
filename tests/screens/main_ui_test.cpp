/*
 * Drives the main menu through its real layout: tests open it with UIManager, read its labels by
 * child name and click its settings button. Stars, diamonds and language are static state, so a
 * test that wants them on the first frame sets them before opening the menu. Later changes reach
 * the open menu through EventCenter, whose listeners must be gone once the menu is closed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/MainUI.hpp"
#include "screens/SetUI.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/screens/TestLayouts.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

class MainUITest : public ScreenFixture {
protected:
    // The map ids fill the table behind the star total at three per map, so the default shows
    // "/9". Load must leave stars, diamonds and language alone, because callers set them before
    // this call.
    engine::GameObject& Open(const std::vector<std::int32_t>& maps = {1, 2, 3}) {
        Load({{{"mainui", MainUILayout()}, {"setui", SetUILayout()}}, maps});
        engine::GameObject& menu = UIManager::openUI("mainui");
        Step();
        return menu;
    }
};

struct StarCase {
    const char* name;
    std::vector<std::int32_t> maps;
    // A level id need not appear in maps; its stars are counted all the same.
    std::vector<std::pair<std::int32_t, std::int32_t>> stars;  // level id, best stars
    const char* shown;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const StarCase& c, std::ostream* os) {
    *os << c.name;
}

class MainUIStars : public MainUITest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(MainUIStars, ShowTheEarnedStarsOverThreePerMap) {
    // Stars go in before the menu opens, since an open menu does not notice them by itself. In
    // SomeEarned 3 + 2 gives 5 over 3 * 3 = 9.
    for (const auto& [level, stars] : GetParam().stars)
        GameGlobalData::addLevelStar(level, stars);
    engine::GameObject& menu = Open(GetParam().maps);
    EXPECT_EQ(TextOf(menu, "starText"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MainUIStars,
                         ::testing::Values(StarCase{"NoneEarned", {1, 2, 3}, {}, "0/9"},
                                           StarCase{"SomeEarned", {1, 2, 3}, {{1, 3}, {2, 2}}, "5/9"},
                                           // Stars of a map the table no longer has still count.
                                           StarCase{"NoMaps", {}, {{7, 2}}, "2/0"}),
                         [](const ::testing::TestParamInfo<StarCase>& param) {
                             // gtest accepts only letters, digits and underscores here, and each
                             // name must be unique within the suite.
                             return std::string(param.param.name);
                         });

TEST_F(MainUITest, StartShowsTheDiamondsAndTheButtonLabelsInTheCurrentLanguage) {
    GameControl::diamond = 42;
    DataManager::langKey = "de";
    engine::GameObject& menu = Open();
    EXPECT_EQ(TextOf(menu, "diamondText"), "42");
    const std::pair<const char*, const char*> labels[] = {
        {"heroBtnText", "mainUI_Btn1Name"},  {"towerBtnText", "mainUI_Btn2Name"},
        {"enemyBtnText", "mainUI_Btn3Name"}, {"skillBtnText", "mainUI_Btn4Name"},
        {"shopBtnText", "mainUI_Btn5Name"},  {"wuxingBtnText", "mainUI_Btn6Name"}};
    // The expected text is the language, a colon and the key, such as "de:mainUI_Btn1Name", so a
    // wrong key and a wrong language both fail.
    for (const auto& [label, key] : labels)
        EXPECT_EQ(TextOf(menu, label), std::string("de:") + key) << label;
}

TEST_F(MainUITest, DiamondsRefreshAtOnceAndStarsOnlyWithATechnologyChangeOrANewOpening) {
    GameControl::diamond = 10;
    engine::GameObject& menu = Open();
    GameControl::AddDiamond(5);
    // There is no Step() between the change and this check, so the event has to update the label
    // synchronously: 10 + 5 = 15.
    EXPECT_EQ(TextOf(menu, "diamondText"), "15") << "no frame needed";

    GameGlobalData::addLevelStar(1, 3);
    EXPECT_EQ(TextOf(menu, "starText"), "0/9") << "a level won refreshes the menu only when it opens again";
    GameLib::Event::EventCenter::dispatchEvent(GameLogicEventConst::technology_change, 1003);
    EXPECT_EQ(TextOf(menu, "starText"), "3/9");
}

TEST_F(MainUITest, TheSettingsButtonOpensTheSettingsScreenAboveTheMenu) {
    engine::GameObject& menu = Open();
    ClickOn(Child(menu, "setBtn"));
    engine::GameObject* settings = UIManager::getUI("setui");
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->GetComponent<SetUI>(), nullptr);
    // The menu is child 0 of the root, and a later sibling lies above it.
    EXPECT_EQ(&settings->transform(), UIManager::root()->transform().GetChild(1));
}

TEST_F(MainUITest, AClosedMenuNoLongerListens) {
    Open();
    const std::size_t diamonds =
        GameLib::Event::EventCenter::listenerCount(GameLogicEventConst::diamond_change);
    const std::size_t technologies =
        GameLib::Event::EventCenter::listenerCount(GameLogicEventConst::technology_change);
    // Without these two checks a menu that never subscribed would also pass the zero counts below.
    EXPECT_EQ(diamonds, 1u);
    EXPECT_EQ(technologies, 1u);
    UIManager::closeUI("mainui");
    // The counts are read a frame after the close, so the test does not require the listeners to
    // go within closeUI itself.
    Step();
    EXPECT_EQ(GameLib::Event::EventCenter::listenerCount(GameLogicEventConst::diamond_change), 0u);
    EXPECT_EQ(GameLib::Event::EventCenter::listenerCount(GameLogicEventConst::technology_change), 0u);
    // The capture starts after the close, so it covers just the dispatch that no listener
    // receives.
    engine::LogCapture log;
    GameControl::AddDiamond(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ScreenTest
