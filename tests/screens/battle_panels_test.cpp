// The battle HUD's pause menu, its info panel of a tapped unit, and the ground's taps and drags.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/map/MapPath.hpp"
#include "game/map/MapView.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/EntityInfoData.hpp"
#include "tests/screens/BattleHudFixture.hpp"
#include "units/monsters/Enemy.hpp"

namespace ScreenTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Enemy;

// Counts the build menu's closings ("showTowerMenu" with false).
int closings = 0;
// The pointer form of any_cast gives null for an empty payload or another type instead of
// throwing, so such events, and those carrying true, leave the count alone.
void CountClosing(std::string_view, const GameLib::Event::EventData& data) {
    if (const bool* shown = std::any_cast<bool>(&data); shown != nullptr && !*shown)
        ++closings;
}

// Taps go either through ClickOn on a HUD button or straight to a unit's or the ground's click
// handler. The HUD is then read by object path.
class BattlePanelsTest : public BattleHudFixture {
protected:
    static GameLib::Data::MapData OneWave() { return Map({Wave(1, {Entry(kWalker, 0, 1)})}); }

    // Asks for the state in the hierarchy, so a row whose own flag is on still counts as hidden
    // while the panel above it is off.
    static bool Shown(const engine::GameObject& hud, const std::string& path) {
        return Child(hud, path).activeInHierarchy();
    }

    // The base tables go in first, then the one name the panel looks up for a monster with the id
    // kWalker.
    void ExtendTables(GameLib::Data::Configs& configs) override {
        BattleHudFixture::ExtendTables(configs);
        configs.LanguageConfigs().Set("monsterName_1001", TextRow("monsterName_1001"));
    }

    // A monster with the numbers the test gives, on an inactive object (it never starts: only
    // its record is read).
    Enemy& Monster(double hp, double maxHp, float speed) {
        engine::GameObject& object = ui.world.CreateGameObject("monster");
        // Has to come before AddComponent, so that the component is added to an object that is
        // already inactive and does not wake.
        object.SetActive(false);
        Enemy& monster = object.AddComponent<Enemy>();
        monster.id = kWalker;
        monster.maxHp = maxHp;
        monster.set_hp(hp);
        monster.set_speed(speed);
        // The fractions tell truncation from rounding: 12.9 must show as 12, where rounding would
        // give 13.
        monster.minAttack = 12.9;
        monster.maxAttack = 20.2;
        monster.attackInterval = 30;
        monster.defense = 15;
        monster.magicDefense = 40;
        monster.costLife = 2;
        return monster;
    }
};

TEST_F(BattlePanelsTest, ThePauseMenuStopsTheLogicStepsUntilItIsClosed) {
    engine::GameObject& hud = Battle(OneWave());
    ClickOn(Child(hud, "PauseBtn"));
    engine::GameObject* menu = UIManager::getUI(UIName::setmenuui);
    ASSERT_NE(menu, nullptr) << "the pause button opens the pause menu";
    // The menu's captions are read only after a frame has passed since it was opened.
    Frame();
    EXPECT_EQ(TextOf(*menu, "Panel/CloseBtn/Text"), "zh:seMenuUI_label1");
    EXPECT_EQ(TextOf(*menu, "Panel/BackBtn/Text"), "zh:backMenu");
    EXPECT_EQ(TextOf(*menu, "Panel/RestartBtn/Text"), "zh:restartGameText");
    EXPECT_TRUE(GameControl::IsPause);
    // A long wait on purpose: the zero below means something because the same battle does reach
    // wave 1 once the menu is closed.
    Frame(300);
    EXPECT_EQ(Level().currentWaveNum, 0) << "no wave becomes ready while paused";

    ClickOn(Child(*menu, "Panel/CloseBtn"));
    Frame();
    EXPECT_EQ(UIManager::getUI(UIName::setmenuui), nullptr);
    EXPECT_FALSE(GameControl::IsPause);
    UntilWaveChange(hud);
    EXPECT_EQ(Level().currentWaveNum, 1) << "the battle goes on where it stopped";
}

TEST_F(BattlePanelsTest, RestartAndBackLeaveThePauseMenuUnpaused) {
    engine::GameObject& hud = Battle(OneWave());
    // Kept only to compare addresses; it is not dereferenced after the restart.
    const GameLogic::Game::Level* before = &Level();
    ClickOn(Child(hud, "PauseBtn"));
    ClickOn(Child(*UIManager::getUI(UIName::setmenuui), "Panel/RestartBtn"));
    Frame();
    EXPECT_NE(GameControl::currentLevel(), nullptr);
    EXPECT_NE(GameControl::currentLevel(), before) << "the battle was built anew";
    EXPECT_EQ(UIManager::getUI(UIName::setmenuui), nullptr);
    EXPECT_FALSE(GameControl::IsPause);

    // Looked up again instead of using hud, which belongs to the battle before the restart.
    engine::GameObject* fresh = UIManager::getUI(UIName::battlemainui);
    ASSERT_NE(fresh, nullptr);
    ClickOn(Child(*fresh, "PauseBtn"));
    ClickOn(Child(*UIManager::getUI(UIName::setmenuui), "Panel/BackBtn"));
    Frame();
    // Going back leaves no level at all, unlike the restart, and the main screen takes the HUD's
    // place.
    EXPECT_EQ(GameControl::currentLevel(), nullptr);
    EXPECT_NE(UIManager::getUI(UIName::mainui), nullptr);
    EXPECT_EQ(UIManager::getUI(UIName::battlemainui), nullptr);
    EXPECT_FALSE(GameControl::IsPause);
}

TEST_F(BattlePanelsTest, AMonsterRecordTruncatesItsNumbersAndGivesItsSpeedPerSecond) {
    // Loading the tables is enough here, since the record is filled straight from the monster
    // without a HUD.
    Load(OneWave());
    EntityInfoData record;
    record.enemy(Monster(99.7, 120.0, 0.05f));
    EXPECT_EQ(record.type, EntityInfoData::type_enemy);
    EXPECT_EQ(record.id, kWalker);
    // Both halves are cut to whole numbers: 99.7 of 120.0 reads 99/120, not 100/120.
    EXPECT_EQ(record.hp, "99/120");
    EXPECT_EQ(record.atk, "12-20");
    EXPECT_EQ(record.atkSpeed, "30");
    EXPECT_EQ(record.atkRange, "");
    // The monster's speed is per logic step and the record's per second, at 30 steps a second:
    // 0.05 * 30 = 1.5, written with two decimals. The attack interval above is passed on as it is.
    EXPECT_EQ(record.speed, "1.50");
    EXPECT_EQ(record.def, "15");
    EXPECT_EQ(record.magicDef, "40");
    EXPECT_EQ(record.life, "2");
    // Decimals appear only when needed: 3.5 keeps its one, and 12.0 loses the point altogether.
    EXPECT_EQ(EntityInfoData::ShortFloat(3.5f), "3.5");
    EXPECT_EQ(EntityInfoData::ShortFloat(12.0f), "12");
}

TEST_F(BattlePanelsTest, TappingAMonsterShowsItsSevenRowsAndTheGroundHidesThem) {
    engine::GameObject& hud = Battle(OneWave());
    EXPECT_FALSE(Shown(hud, "InfoPanel")) << "the panel starts hidden";
    // No frame runs between the tap and the checks below, so the panel has to be filled within the
    // handler call itself.
    Monster(40.0, 50.0, 0.1f).OnPointerClick(engine::PointerEventData{});
    ASSERT_TRUE(Shown(hud, "InfoPanel"));
    EXPECT_EQ(TextOf(hud, "InfoPanel/Name"), "zh:monsterName_1001");
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/Hp/Value"), "40/50");
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/Speed/Value"), "3.00");
    for (const char* row : {"Hp", "Atk", "AtkSpeed", "Speed", "Def", "MagicDef", "Life"})
        EXPECT_TRUE(Shown(hud, std::string("InfoPanel/Stats/") + row)) << row;
    EXPECT_FALSE(Shown(hud, "InfoPanel/Stats/AtkRange"));
    // The row labels are checked only after a frame, while the values above are already there when
    // the tap returns.
    Frame();
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/Hp/Label"), "zh:entityInfo_hp");

    // A second unit replaces the texts and the rows at once.
    EntityInfoData tower;
    // The type decides which rows show, not whether a text is filled: the attack speed is not set
    // here, yet its row is expected below.
    tower.type = EntityInfoData::type_tower;
    tower.id = 10011;
    // A tower's name is shown as given, while the monster's came out of the language table by its
    // id.
    tower.name = "Beam";
    tower.atk = "5-9";
    tower.atkRange = "12";
    // The payload is a pointer to the local record, not a copy, so the record has to outlive the
    // dispatch. The checks right after it rely on the listeners running inside the call.
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, std::any(&tower));
    EXPECT_EQ(TextOf(hud, "InfoPanel/Name"), "Beam");
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/AtkRange/Value"), "12");
    for (const char* row : {"Atk", "AtkSpeed", "AtkRange"})
        EXPECT_TRUE(Shown(hud, std::string("InfoPanel/Stats/") + row)) << row;
    // These rows were on for the monster, so this proves that the second record also puts away
    // what the first one showed.
    for (const char* row : {"Hp", "Speed", "Def", "MagicDef", "Life"})
        EXPECT_FALSE(Shown(hud, std::string("InfoPanel/Stats/") + row)) << row;

    GameControl::currentLevel()->mapPlane.Get()->GetComponent<GameLogic::Map::MapView>()->OnPointerClick(
        engine::PointerEventData{});
    EXPECT_FALSE(Shown(hud, "InfoPanel")) << "a tap on the ground closes the panel";
}

TEST_F(BattlePanelsTest, DraggingTheGroundKeepsThePointUnderTheFinger) {
    Battle(OneWave());
    auto* view = GameControl::currentLevel()->mapPlane.Get()->GetComponent<GameLogic::Map::MapView>();
    ASSERT_NE(view, nullptr) << "the level template's ground carries the ground input";
    const engine::Vector3 camera = engine::Camera::main()->transform().position();
    // The ground point under the screen point where the drag begins, taken before the camera
    // moves.
    const engine::Vector3 grabbed = view->updatePos(640.0f, 360.0f);

    engine::PointerEventData pointer;
    pointer.position = engine::Vector2(640.0f, 360.0f);
    view->OnBeginDrag(pointer);
    // Five moves of 20 pixels, 660 to 740, make 100 in all. Multiples of 20 are exact in a float,
    // so the last pass at 740 does run.
    for (float x = 660.0f; x <= 740.0f; x += 20.0f) {
        pointer.position = engine::Vector2(x, 360.0f);
        view->OnDrag(pointer);
    }
    const engine::Vector3 moved = engine::Camera::main()->transform().position();
    EXPECT_LT(moved.x, camera.x) << "dragging right moves the camera left";
    EXPECT_FLOAT_EQ(moved.y, camera.y);
    // Asked again with the moved camera: the point grabbed at x 640 must now lie under x 740. The
    // small tolerance leaves room for rounding over the five moves.
    const engine::Vector3 under = view->updatePos(740.0f, 360.0f);
    EXPECT_NEAR(under.x, grabbed.x, 1e-3f);
    EXPECT_NEAR(under.z, grabbed.z, 1e-3f);
}

TEST_F(BattlePanelsTest, ARoadTapEndsTheHeroSelectionAndAGroundTapKeepsIt) {
    Battle(OneWave());
    // The counter outlives a single test, and starting the battle could send closings of its own,
    // so it is zeroed after Battle and before the listener is added.
    closings = 0;
    EventCenter::addListener(GameLogicEventConst::showTowerMenu, &CountClosing);

    GameGlobalData::set_SelectHeroId(3);
    GameControl::currentLevel()->mapPlane.Get()->GetComponent<GameLogic::Map::MapView>()->OnPointerClick(
        engine::PointerEventData{});
    EXPECT_EQ(GameGlobalData::SelectHeroId(), 3) << "the ground off the roads keeps the selection";
    EXPECT_EQ(closings, 1);

    // A bare object with the component is enough, because the tap handler needs no road mesh.
    ui.world.CreateGameObject("road").AddComponent<GameLogic::Map::MapPath>().OnPointerClick(
        engine::PointerEventData{});
    // -1 stands for no hero selected.
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
    EXPECT_EQ(closings, 2) << "a road tap closes the menus too";
    // The listener is a plain function registered with a static event centre, so it would go on
    // counting in later tests if it stayed.
    EventCenter::removeListener(GameLogicEventConst::showTowerMenu, &CountClosing);
}

TEST_F(BattlePanelsTest, TheSkillRangeMarkerIsMadeHiddenOnceAndKept) {
    Load(OneWave());
    engine::Transform& first = GameLogic::Map::MapView::skillRange();
    EXPECT_FALSE(first.gameObject().activeSelf());
    // Switched on so that the second call meets a marker already in use; the equal address shows
    // that it is not made again.
    first.gameObject().SetActive(true);
    EXPECT_EQ(&GameLogic::Map::MapView::skillRange(), &first);
}

}  // namespace
}  // namespace ScreenTest
