// The battle's tower menus, the info panel and the pause menu as the build packs them, over a
// running battle of the first built-in map, drawn offscreen at two window sizes for a person to
// look at: menu_build_<W>x<H>.png, menu_upgrade_<W>x<H>.png, panel_info_<W>x<H>.png and
// menu_pause_<W>x<H>.png.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/UIName.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;

// Plays one battle from start to pause and takes four pictures along the way, each from the state
// the last one left, so the order of the steps in Shots matters. Shots enters map 1, then opens
// the build menu, the tower's upgrade menu, a monster's info panel and the pause menu in turn.
// Frames moves the engine and the battle on together between these steps. The battle sits in
// GameControl's static state, which is why TearDown resets it before the base fixture's own
// cleanup.
template <int W, int H>
class MenuShotsAt : public PackedScreensAt<W, H> {
protected:
    using Base = PackedScreensAt<W, H>;

    // The engine's step comes first in each pass, then the battle's update, which this loop calls
    // by hand.
    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Base::Step();
            GameControl::OnFrameUpdate();
        }
    }

    void TearDown() override {
        GameControl::ResetForTests();
        Base::TearDown();
    }

    void Shots() {
        ASSERT_TRUE(this->gl.ok()) << this->gl.error();
        const std::string size = std::to_string(W) + "x" + std::to_string(H);
        engine::GameObject& camera = this->world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.template AddComponent<engine::Camera>();
        DataManager::langKey = "en";
        // The main scene's island would stand where the battle has to show behind the menus; a
        // canvas without one is accepted.
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
        GameControl::Start();
        GameControl::SwitchMap(1);
        GameLogic::Game::Level* level = GameControl::currentLevel();
        ASSERT_NE(level, nullptr);
        // Comes on top of the map's own gold, so the purchase below depends less on what the map
        // starts with.
        level->AddGold(1000);
        Frames(2);
        engine::GameObject* hud = UIManager::getUI(UIName::battlemainui);
        ASSERT_NE(hud, nullptr);

        ASSERT_FALSE(level->TowerHolders.empty());
        // Calls the holder's click handler directly, so no screen point over the holder has to be
        // worked out.
        level->TowerHolders.front().Get()->OnPointerClick(engine::PointerEventData{});
        Frames(12);
        this->Shoot("menu_build_" + size + ".png");

        this->ClickOn(this->Child(*hud, "TowerMenu/Row/Tower0"));
        Frames(2);
        ASSERT_FALSE(level->Towers.empty()) << "the metal tower was built";
        GameLogic::Map::Unit::Tower* tower = level->Towers.back().Get();
        // The payload is held as the pointer's exact static type, so the variable is declared as a
        // plain Tower pointer.
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showTowerUpgrader,
                                                   tower);
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showSelectEntityInfo,
                                                   tower);
        Frames(12);
        this->Shoot("menu_upgrade_" + size + ".png");

        // The first wave called at once; the panel of its first monster.
        for (int i = 0; i < 300 && level->currentWaveNum == 0; ++i)
            Frames(1);
        // Sent without a tower this time, before the wave is called and again before the monster
        // is tapped.
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showTowerUpgrader);
        level->startNextWave = true;
        for (int i = 0; i < 300 && level->Enemies.empty(); ++i)
            Frames(1);
        // Lets the wave run on before the picture. The list is checked after these frames, not
        // before, because front() below needs a monster that is still there.
        Frames(30);
        ASSERT_FALSE(level->Enemies.empty());
        GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showTowerUpgrader);
        level->Enemies.front().Get()->OnPointerClick(engine::PointerEventData{});
        Frames(1);
        this->Shoot("panel_info_" + size + ".png");

        this->ClickOn(this->Child(*hud, "PauseBtn"));
        Frames(2);
        ASSERT_NE(UIManager::getUI(UIName::setmenuui), nullptr);
        this->Shoot("menu_pause_" + size + ".png");
    }
};

using MenuShots720 = MenuShotsAt<1280, 720>;
using MenuShots1080 = MenuShotsAt<1920, 1080>;

// The fixture goes by an alias because the comma in MenuShotsAt<1280, 720> would split the macro's
// arguments.
TEST_F(MenuShots720, TheTowerMenusThePanelAndThePauseMenu) {
    Shots();
}

TEST_F(MenuShots1080, TheTowerMenusThePanelAndThePauseMenu) {
    Shots();
}

}  // namespace
}  // namespace ScreenTest
