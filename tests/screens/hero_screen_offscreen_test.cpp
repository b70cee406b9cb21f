// The hero screen as the build packs it, over the main menu, drawn offscreen for a person to
// look at at both checked window sizes: heroui_1280x720.png and heroui_1920x1080.png (the captain
// in battle with two stars, a spirit with one, the others locked; English), heroui_ar_1280x720.png
// (the same in Arabic, right to left).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameTextProvider.hpp"
#include "screens/hero/HeroItem.hpp"
#include "screens/hero/HeroUI.hpp"
#include "tests/screens/PackedScreens.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

// The captain in battle with two stars, the water spirit with one, 35 diamonds.
template <int W, int H>
class HeroScreenAt : public PackedScreensAt<W, H> {
protected:
    void SetUp() override {
        PackedScreensAt<W, H>::SetUp();
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
        GameControl::diamond = 35;
        GameGlobalData::upgradeStar(1);
        GameGlobalData::upgradeStar(1);
        GameGlobalData::upgradeStar(4);
        GameGlobalData::setHeroInBattle(1);
    }
    void TearDown() override {
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        PackedScreensAt<W, H>::TearDown();
    }

    // Opens the hero screen over the main menu in `language` and keeps the frame as `name`.
    void ShootTheHeroScreen(const std::string& language, const std::string& name) {
        UIManager::changeLangauge(language);
        if (UIManager::getUI("mainui") == nullptr)
            UIManager::openUI("mainui");
        engine::GameObject& screen = UIManager::openUI("heroui");
        this->Step(2);
        EXPECT_EQ(screen.GetComponent<HeroUI>()->selectedHero(), 1);
        EXPECT_EQ(screen.GetComponentsInChildren<HeroItem>().size(), 6u) << "one entry per configured hero";
        this->Shoot(name);
    }
};

using HeroScreen720 = HeroScreenAt<1280, 720>;
using HeroScreen1080 = HeroScreenAt<1920, 1080>;

TEST_F(HeroScreen720, TheHeroScreenIsDrawnInEnglishAndArabic) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ShootTheHeroScreen("en", "heroui_1280x720.png");
    UIManager::closeUI("heroui");
    Step();
    ShootTheHeroScreen("ar", "heroui_ar_1280x720.png");
}

TEST_F(HeroScreen1080, TheHeroScreenIsDrawnAtFullHd) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    ShootTheHeroScreen("en", "heroui_1920x1080.png");
}

}  // namespace
}  // namespace ScreenTest
