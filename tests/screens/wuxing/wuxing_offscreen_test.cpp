// The element screen and the element links drawn offscreen for a person to look at: the screen
// at 1280x720 and 1920x1080 (wuxingui_*.png), a link bought with a real tap (the diamonds fall
// and the save file holds the unlock, read back with savedump), and a battle where the links
// form, with their lines and rings (wuxing_links_battle.png).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/Camera.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/widgets/ITextProvider.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/GameTextProvider.hpp"
#include "game/level/Level.hpp"
#include "screens/wuxing/WuXingUI.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "tests/support/Process.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/links/CheckWuXing.hpp"
#include "units/links/WuXingTransport.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace ScreenTest {
namespace {

using GameLib::GameEntity::EffectPool;
using GameLogic::Control::GameControl;
using GameLogic::Map::Unit::EffectPath;
using GameLogic::UI::wuxingUI::WuXingUI;

template <int W, int H>
class WuXingShots : public PackedScreensAt<W, H> {
protected:
    using Base = PackedScreensAt<W, H>;

    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped())
            return;
        // The layout names its element labels by their text keys, as the game's start-up fills them.
        GameLib::UI::ITextProvider::SetCurrent(&GameLogic::Control::GameTextProvider::instance());
        engine::GameObject& camera = this->world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        DataManager::langKey = "en";
        GameControl::Start();
    }

    void TearDown() override {
        GameLib::UI::ITextProvider::SetCurrent(nullptr);
        GameControl::ResetForTests();
        Base::TearDown();
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            this->Step();
            GameControl::OnFrameUpdate();
        }
    }

    WuXingUI& OpenFromTheMenu() {
        engine::GameObject& menu = UIManager::openUI(UIName::mainui);
        Frames(2);
        this->ClickOn(menu.GetComponent<MainUI>()->wuxingBtn->gameObject());
        Frames(2);
        engine::GameObject* screen = UIManager::getUI(UIName::wuxingui);
        if (screen == nullptr)
            throw std::runtime_error("the main menu's element button opened no wuxingui");
        return *screen->GetComponent<WuXingUI>();
    }
};

using WuXingShots720 = WuXingShots<1280, 720>;
using WuXingShots1080 = WuXingShots<1920, 1080>;

TEST_F(WuXingShots720, ALinkBoughtWithATapIsSavedAndFormsInTheNextBattle) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::LogCapture log;
    GameControl::diamond = 45;
    WuXingUI& ui = OpenFromTheMenu();
    Shoot("wuxingui_1280x720.png");

    // The same-element link of water: the third entry of the first mode.
    ClickOn(ui.A->btns[2]->gameObject());
    EXPECT_EQ(GameControl::diamond, 35);
    EXPECT_TRUE(GameControl::wxT()->getSameAttrUnlockState(3));
    EXPECT_FALSE(ui.A->btns[2]->gameObject().activeSelf());
    // And metal generating water, from the second mode.
    ClickOn(ui.bInfo->showBtn->gameObject());
    ASSERT_EQ(ui.currentMode(), 2);
    ClickOn(ui.B->btns[0]->gameObject());
    EXPECT_EQ(GameControl::diamond, 25);
    Frames(1);
    Shoot("wuxingui_1280x720_generating.png");

    GameControl::saveGameProgress();
    const wx_test::ProcessRun dump =
        wx_test::RunProcess(wx_test::Quote(WX_SAVEDUMP) + " " + wx_test::Quote(DataManager::sd->path()));
    ASSERT_EQ(dump.exitCode, 0) << dump.output;
    EXPECT_NE(dump.output.find("same: [0, 0, 1, 0, 0]"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("atob: [1, 0, 0, 0, 0]"), std::string::npos) << dump.output;
    EXPECT_NE(dump.output.find("25"), std::string::npos) << dump.output;

    ClickOn(ui.closeBtn->gameObject());
    Frames(2);
    if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
        island->SetActive(false);
    GameControl::SwitchMap(6);
    GameLogic::Game::Level* level = GameControl::currentLevel();
    ASSERT_NE(level, nullptr);
    Frames(1);
    level->gold = 100000;

    // A water chain and a metal-water pair side by side on the bases nearest the map's centre.
    std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
    for (const auto& ref : level->TowerHolders)
        if (auto* base = ref.Get())
            bases.push_back(base);
    const engine::Vector3 centre = bases.front()->transform().position();
    std::stable_sort(bases.begin(), bases.end(), [&](const auto* a, const auto* b) {
        return (a->transform().position() - centre).sqrMagnitude() <
               (b->transform().position() - centre).sqrMagnitude();
    });
    const std::vector<std::int32_t> ids{10031, 10032, 10033, 10012, 10022};
    ASSERT_GE(bases.size(), ids.size());
    engine::Vector3 middle;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        middle = middle + bases[i]->transform().position() / static_cast<float>(ids.size());
        const GameLib::Data::TowerConfig& row = GameControl::pb()->GetTowerConfig(ids[i]);
        auto& tower = GameControl::CreateTower("tower", ids[i]);
        tower.id = ids[i];
        tower.WuXingID = row.WuXing();
        tower.currentLevel = level;
        tower.transform().SetPosition(bases[i]->transform().position());
        bases[i]->dispose();
        level->AddTower(tower);
    }
    // Long enough for the battle's opening tip to fade.
    Frames(150);
    // The chain water 1-2-3 and the level-2 metal-water pair.
    EXPECT_EQ(GameControl::wxT()->lines().size(), 2u);
    EXPECT_EQ(GameControl::wxT()->rings().size(), 2u);

    // Closer than the battle's own view, so that lines and rings read.
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    camera->transform().SetPosition(middle + engine::Vector3(0.0f, 44.0f, -30.0f));
    camera->transform().LookAt(middle, engine::Vector3::up);
    // The pointer off the HUD, so that no hover tip covers the field.
    input.Push(engine::InputEvent::MouseMove(engine::Vector2(640.0f, 360.0f)));
    Frames(1);
    Shoot("wuxing_links_battle.png");

    // The spawn marker of the first road, showing the element of the monster made last.
    GameLogic::Map::Unit::CheckWuXing* marker = nullptr;
    for (engine::Transform* child : level->transform().children())
        if (auto* found = child->gameObject().GetComponent<GameLogic::Map::Unit::CheckWuXing>();
            found && !marker)
            marker = found;
    ASSERT_NE(marker, nullptr);
    for (int i = 0; i < 30 * 20 && level->Enemies.empty(); ++i) {
        level->startNextWave = true;
        Frames(1);
    }
    ASSERT_FALSE(level->Enemies.empty());
    const engine::Vector3 gate = marker->transform().position();
    camera->transform().SetPosition(gate + engine::Vector3(0.0f, 14.0f, -16.0f));
    camera->transform().LookAt(gate + engine::Vector3(0.0f, 2.0f, 0.0f), engine::Vector3::up);
    Frames(1);
    Shoot("wuxing_spawn_marker.png");

    GameControl::BackMainScenen();
    EXPECT_EQ(EffectPool::LentCount(EffectPath::wuxingLine), 0u);
    EXPECT_EQ(EffectPool::LentCount(EffectPath::guangquan), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(WuXingShots1080, TheScreenAtFullHdWithEveryModeShown) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::LogCapture log;
    GameControl::diamond = 200;
    GameControl::wxT()->unlockSameAttr(1);
    GameControl::wxT()->unlockAToB(4);
    GameControl::wxT()->unlockWuXingLevel(1);
    WuXingUI& ui = OpenFromTheMenu();
    Shoot("wuxingui_1920x1080.png");
    ClickOn(ui.cInfo->showBtn->gameObject());
    ASSERT_EQ(ui.currentMode(), 3);
    Frames(1);
    Shoot("wuxingui_1920x1080_rings.png");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Long texts (German, Spanish) and a right-to-left script (Arabic) in the same boxes.
TEST_F(WuXingShots720, TheScreenInGermanSpanishAndArabic) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::LogCapture log;
    GameControl::wxT()->unlockSameAttr(2);
    for (const char* language : {"de", "es", "ar"}) {
        UIManager::changeLangauge(language);
        WuXingUI& ui = OpenFromTheMenu();
        ClickOn(ui.bInfo->showBtn->gameObject());
        Frames(1);
        Shoot(std::string("wuxingui_1280x720_") + language + ".png");
        ClickOn(ui.closeBtn->gameObject());
        Frames(2);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace ScreenTest
