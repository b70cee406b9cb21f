// The menu screens as the build packs them: every screen key opens from the packed content with
// its components wired, and the settings screen, switched to English and then to Arabic by
// clicks, is drawn offscreen into PNGs (setui_en.png, setui_ar.png and the menus beside them)
// for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "screens/MainUI.hpp"
#include "screens/PromptUI.hpp"
#include "screens/SetUI.hpp"
#include "screens/UIName.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace ScreenTest {
namespace {

using PackedScreensTest = PackedScreensAt<1280, 720>;

// Each screen is closed before the next one opens, so a key is tested without the earlier screens
// beneath it. The key is streamed into the failure message because one loop covers them all.
TEST_F(PackedScreensTest, EveryScreenKeyOpensFromThePackedContentAsAScreen) {
    for (const std::string_view key : UIName::kChecked) {
        engine::GameObject& screen = UIManager::openUI(std::string(key));
        EXPECT_NE(screen.GetComponent<GameLib::View::UIView>(), nullptr) << key;
        UIManager::closeUI(std::string(key));
    }
}

TEST_F(PackedScreensTest, TheMenuLayoutsWireEveryFieldTheirScreensRead) {
    // The capture starts before the first screen opens, so the counts at the end cover the loading
    // of all three screens.
    engine::LogCapture log;
    const SetUI& settings = *UIManager::openUI("setui").GetComponent<SetUI>();
    // This has to be fatal: the loop below indexes langs with the same i and reads ts[0] for the
    // group.
    ASSERT_EQ(settings.ts.size(), SetUI::kLanguageCount);
    for (std::size_t i = 0; i < settings.ts.size(); ++i) {
        ASSERT_TRUE(settings.ts[i]) << "switch " << i;
        // The screen pairs switch i with langs[i], so the order of the switches in the layout
        // matters. Switch 1, for example, must be named "Lang_en" when langs[1] is "en".
        EXPECT_EQ(settings.ts[i]->gameObject().name(), "Lang_" + settings.langs[i])
            << "switches follow langs";
        EXPECT_EQ(settings.ts[i]->group(), settings.ts[0]->group()) << "one group keeps one language on";
    }
    EXPECT_TRUE(settings.soundT && settings.closeBtn && settings.resetBtn && settings.editorBtn);
    EXPECT_TRUE(settings.editorBtn->interactable()) << "the map editor is entered from here";
    EXPECT_TRUE(settings.titleText && settings.soundText && settings.langText && settings.soundTText &&
                settings.resetBtnText && settings.resetLabel);

    const MainUI& menu = *UIManager::openUI("mainui").GetComponent<MainUI>();
    EXPECT_TRUE(menu.starText && menu.diamondText && menu.addDiamondBtn && menu.setBtn);
    EXPECT_TRUE(menu.skillBtn && menu.towerBtn && menu.heroBtn && menu.enemyBtn && menu.shopBtn &&
                menu.wuxingBtn);
    EXPECT_TRUE(menu.skillBtnText && menu.towerBtnText && menu.heroBtnText && menu.enemyBtnText &&
                menu.shopBtnText && menu.wuxingBtnText);

    const PromptUI& prompt = *UIManager::openUI("promptui").GetComponent<PromptUI>();
    ASSERT_TRUE(prompt.item);
    EXPECT_TRUE(prompt.item->label);
    Step(2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "every sprite the layouts name is packed";
}

TEST_F(PackedScreensTest, TheSettingsScreenSwitchesToEnglishThenToArabic) {
    // Without a working GL context there is nothing to draw into, so the test stops before it
    // changes any game state.
    ASSERT_TRUE(gl.ok()) << gl.error();
    ASSERT_NE(backend, nullptr);
    engine::LogCapture log;
    // The progress is set before the menu opens, so that its picture shows real figures: 120
    // diamonds and 3 + 2 = 5 stars.
    GameLogic::Control::GameControl::diamond = 120;
    GameLogic::Data::GameGlobalData::addLevelStar(1, 3);
    GameLogic::Data::GameGlobalData::addLevelStar(2, 2);
    UIManager::openUI("mainui");
    engine::GameObject& screen = UIManager::openUI("setui");
    Step(2);
    const SetUI& settings = *screen.GetComponent<SetUI>();
    // Reading the Chinese title first proves that the later texts come from the clicks and not
    // from the starting language.
    EXPECT_EQ(settings.titleText->text(), "设置");

    ClickOn(settings.ts[1]->gameObject());
    ASSERT_EQ(DataManager::langKey, "en");
    EXPECT_EQ(settings.titleText->text(), "Settings");
    EXPECT_EQ(settings.resetBtnText->text(), "Reset progress");
    Shoot("setui_en.png");

    ClickOn(settings.ts[13]->gameObject());
    ASSERT_EQ(DataManager::langKey, "ar");
    EXPECT_EQ(DataManager::gd->langKey, "ar");
    EXPECT_EQ(settings.titleText->text(), "الإعدادات");
    // The text engine has a language setting of its own, which must follow the language key;
    // changing the strings alone would not satisfy this.
    EXPECT_EQ(engine::Text::language(), engine::TextLanguage::Arabic);
    Shoot("setui_ar.png");

    // Settings must be closed before the last picture, which is meant to show the menu with a tip
    // over it. The three frames stepped below are fewer than the tip's delay of 0.5 s, so it is
    // still standing when drawn.
    ClickOn(settings.closeBtn->gameObject());
    EXPECT_EQ(UIManager::getUI("setui"), nullptr);
    UIManager::openUI("promptui")
        .GetComponent<PromptUI>()
        ->setTooltip("ليس لديك ما يكفي من الماس", 0.5f, 0.5f);
    Step(3);
    Shoot("mainui_ar.png");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ScreenTest
