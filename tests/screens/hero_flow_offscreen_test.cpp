// A player's way with a hero, on the content as the build packs it, drawn offscreen for a
// person to look at: from the main menu into the hero screen, the metal spirit's first star
// bought and the spirit sent to battle (hero_screen_bought.png), the save read back with savedump,
// the spirit standing on the island; then in the first battle its portrait tapped and a road
// tapped (battle_hero_selected.png, the portrait marked), and the spirit walking there
// (battle_hero_portrait.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/HeroIconItem.hpp"
#include "screens/battle/HeroIconUI.hpp"
#include "screens/hero/HeroItem.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "tests/support/Process.hpp"
#include "units/heroes/Hero.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Hero;

constexpr std::int32_t kMetalSpirit = 2;

class HeroFlow : public PackedScreensAt<1280, 720> {
protected:
    void SetUp() override {
        PackedScreensAt::SetUp();
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
    }
    void TearDown() override {
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        GameControl::ResetForTests();
        PackedScreensAt::TearDown();
    }

    // Rendered frames with the controller's logic steps, as the game's loop runs them.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            GameControl::OnFrameUpdate();
        }
    }

    // A mouse click at a screen point, as the player gives it.
    void ClickAt(const engine::Vector2& at) {
        input.Push(engine::InputEvent::MouseMove(at));
        input.Push(engine::InputEvent::MouseDown(at, 0));
        Frames(1);
        input.Push(engine::InputEvent::MouseUp(at, 0));
        Frames(1);
    }

    static HeroItem& Entry(engine::GameObject& screen, std::int32_t id) {
        for (HeroItem* entry : screen.GetComponentsInChildren<HeroItem>())
            if (entry->heroId() == id)
                return *entry;
        throw std::runtime_error("no entry of hero " + std::to_string(id));
    }
};

TEST_F(HeroFlow, AHeroIsBoughtSentToBattleSavedShownOnTheIslandAndWalkedToARoad) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = std::string(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    DataManager::langKey = "en";
    GameControl::Start();
    GameControl::AddDiamond(25);
    Frames(2);

    // The main menu's hero button, then the metal spirit's entry, its first star and the battle.
    engine::GameObject* menu = UIManager::getUI("mainui");
    ASSERT_NE(menu, nullptr);
    ClickOn(Child(*menu, "BottomBar/Buttons/HeroBtn"));
    Frames(2);
    engine::GameObject* screen = UIManager::getUI("heroui");
    ASSERT_NE(screen, nullptr) << "the hero button opens the hero screen";
    ClickOn(Entry(*screen, kMetalSpirit).gameObject());
    Frames(2);
    ClickOn(Child(*screen, "Panel/DetailCard/UpgradeBtn"));
    Frames(2);
    EXPECT_EQ(GameGlobalData::getHeroStar(kMetalSpirit), 1);
    const std::int32_t price = GameControl::pb()->getHeroConfig(kMetalSpirit).UpgradeStarNeedNum()[0];
    EXPECT_EQ(GameControl::diamond, 25 - price);
    ClickOn(Child(*screen, "Panel/DetailCard/BattleBtn"));
    Frames(2);
    EXPECT_EQ(GameGlobalData::ToBattleHeroId, kMetalSpirit);
    Shoot("hero_screen_bought.png");

    // The save holds the star, what is left of the diamonds and the hero in battle.
    GameControl::saveGameProgress();
    const wx_test::ProcessRun dump = wx_test::RunProcess(
        wx_test::Quote(WX_SAVEDUMP) + " " +
        wx_test::Quote((std::filesystem::path(data.path()) / "tmp" / "tmp.trn").string()));
    EXPECT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("diamond: " + std::to_string(25 - price) + "\n"), std::string::npos)
        << dump.output;
    EXPECT_NE(dump.output.find("toBattleHeroId: 2\n"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("id 2, lv 0, star 1\n"), std::string::npos) << dump.output;

    // The spirit stands on the island once the screen is closed.
    ClickOn(Child(*screen, "Panel/Header/CloseBtn"));
    Frames(2);
    EXPECT_EQ(UIManager::getUI("heroui"), nullptr);
    Hero* shown = GameControl::battleHero();
    ASSERT_NE(shown, nullptr) << "the island shows the hero in battle";
    EXPECT_EQ(shown->id, kMetalSpirit);
    EXPECT_TRUE(shown->gameObject().activeInHierarchy());

    // The first battle: the portrait shows the spirit; a tap on it, then one on the road.
    if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
        island->SetActive(false);
    GameControl::SwitchMap(1);
    GameLogic::Game::Level* level = GameControl::currentLevel();
    ASSERT_NE(level, nullptr);
    Frames(4);
    Hero* hero = level->getBattleHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(shown != nullptr && GameControl::battleHero() != nullptr &&
                 GameControl::battleHero()->gameObject().activeInHierarchy())
        << "the island's hero is hidden during the battle";
    engine::GameObject* hud = UIManager::getUI("battlemainui");
    ASSERT_NE(hud, nullptr);
    HeroIconItem* portrait = Child(*hud, "HeroIcon").GetComponent<HeroIconUI>()->item();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->heroId(), kMetalSpirit);
    ClickOn(portrait->gameObject());
    Frames(1);
    EXPECT_EQ(GameGlobalData::SelectHeroId(), kMetalSpirit);
    EXPECT_TRUE(portrait->selectImage->gameObject().activeSelf());
    Shoot("battle_hero_selected.png");

    const auto& centre = level->Ways.at(0).wayPoints.at(1).points;
    const engine::Vector2 point = centre.at(centre.size() / 3);
    const engine::Vector3 goal(point.x, 0.0f, point.y);
    const engine::Vector3 onScreen = engine::Camera::main()->WorldToScreenPoint(goal);
    ClickAt(engine::Vector2(onScreen.x, onScreen.y));
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1) << "the road tap spends the selection";
    EXPECT_TRUE(hero->GetBlackBoard().GetBool(Hero::kMoveToPos)) << "and gives the move order";
    const engine::Vector3 from = hero->transform().position();
    Frames(45);
    const engine::Vector3 mid = hero->transform().position();
    EXPECT_LT((mid - goal).magnitude(), (from - goal).magnitude()) << "the spirit walks towards the point";
    Shoot("battle_hero_portrait.png");
    int waited = 0;
    for (; waited < 30 * 60 && hero->GetBlackBoard().GetBool(Hero::kMoveToPos); ++waited)
        Frames(1);
    EXPECT_LE((hero->transform().position() - goal).sqrMagnitude(), 0.1f) << "it arrives";
}

}  // namespace
}  // namespace ScreenTest
