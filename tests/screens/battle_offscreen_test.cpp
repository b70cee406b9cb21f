// The battle HUD and the game-over screen as the build packs them, over a running battle of the
// first built-in map, drawn offscreen at two window sizes for a person to look at:
// battle_hud_<W>x<H>.png (the counters and the first wave's call buttons), gameover_won_<W>x<H>.png
// (three stars) and gameover_lost_<W>x<H>.png.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/GameOverUI.hpp"
#include "screens/battle/WaveStartBtn.hpp"
#include "tests/screens/PackedScreens.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;

template <int W, int H>
class BattleShotsAt : public PackedScreensAt<W, H> {
protected:
    using Base = PackedScreensAt<W, H>;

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
        ASSERT_NE(this->backend, nullptr);
        const std::string size = std::to_string(W) + "x" + std::to_string(H);
        engine::GameObject& camera = this->world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.template AddComponent<engine::Camera>();
        engine::LogCapture log;
        DataManager::langKey = "en";
        // The battle is drawn behind the HUD, not the main scene's stand-in.
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
        GameControl::Start();
        GameControl::SwitchMap(1);
        GameLogic::Game::Level* level = GameControl::currentLevel();
        ASSERT_NE(level, nullptr) << "the first built-in map is playable";
        // Until the level has made wave 1 ready and its call buttons pulse at their roads.
        for (int i = 0; i < 300 && level->currentWaveNum == 0; ++i)
            Frames(1);
        Frames(20);
        engine::GameObject* hud = UIManager::getUI("battlemainui");
        ASSERT_NE(hud, nullptr);
        EXPECT_FALSE(hud->GetComponentsInChildren<WaveStartBtn>().empty()) << "wave 1 has its call buttons";
        this->Shoot("battle_hud_" + size + ".png");

        GameOverUI& over = *UIManager::openUI("gameoverui").GetComponent<GameOverUI>();
        over.setData(true, 3);
        Frames(2);
        this->Shoot("gameover_won_" + size + ".png");
        over.setData(false, 0);
        Frames(1);
        this->Shoot("gameover_lost_" + size + ".png");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
};

using BattleShots720 = BattleShotsAt<1280, 720>;
using BattleShots1080 = BattleShotsAt<1920, 1080>;

TEST_F(BattleShots720, TheBattleHudAndTheGameOverScreen) {
    Shots();
}

TEST_F(BattleShots1080, TheBattleHudAndTheGameOverScreen) {
    Shots();
}

}  // namespace
}  // namespace ScreenTest
