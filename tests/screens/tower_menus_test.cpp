// The battle HUD's tower menus: building on a base, upgrading, selling, the locks and the
// placement of the menus inside the window.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/battle/BattleMainUI.hpp"
#include "screens/battle/SellTower.hpp"
#include "tests/screens/BattleHudFixture.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace ScreenTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Map::Unit::Tower;
using GameLogic::Map::Unit::TowerHolder;

// Runs the tower menus in a battle on a small map. A test builds a map with Field, starts it with
// Battle, opens a menu by tapping a base or sending an event, clicks an entry, then looks up the
// result with Built. The opening helpers step ten frames, because a click sent during the opening
// animation might not reach its entry.
class TowerMenusTest : public BattleHudFixture {
protected:
    // The last two digits carry the meaning used by the table rows below: the tens digit is the
    // element and the units digit sets the level. 10011 is element 1 at level 1, and 10051 is
    // element 5 at level 1.
    static constexpr std::int32_t kIds[] = {10011, 10012, 10013, 10014, 10015, 10021, 10031, 10041, 10051};

    // Every id in kIds gets a bare prefab with only a Tower component. The list must cover each
    // tower a test builds, because the prefab path is made from the id.
    void SetUp() override {
        BattleHudFixture::SetUp();
        for (const std::int32_t id : kIds)
            extraTemplates.emplace_back("assets/gamelogic/res/prefab/tower/" + std::to_string(id) + ".json",
                                        R"({"name": "tower", "components": [{"type": "Tower"}]})");
    }

    // The base class fills its rows first and the tower rows are added to them. Each tower costs
    // 100 and hits for 5 to 9 at range 12.5, and the gold, refund and panel checks below rely on
    // these numbers.
    void ExtendTables(GameLib::Data::Configs& configs) override {
        BattleHudFixture::ExtendTables(configs);
        for (const std::int32_t id : kIds) {
            GameLib::Data::TowerConfig row;
            row.set_Id(id);
            // Units digit 1 gives level 1, digit 2 gives level 2, and the rest give level 3, so
            // 10013, 10014 and 10015 are three towers of the same top level.
            row.set_Level(id % 10 == 1 ? 1 : id % 10 == 2 ? 2 : 3);
            row.set_MinAttack(5);
            row.set_MaxAttack(9);
            row.set_AttackInterval(1.0f);
            row.set_AttackRange(12.5f);
            row.set_CostGold(100);
            // Integer division drops the units digit and the remainder keeps the next one: 10021 /
            // 10 is 1002, and 1002 % 10 is 2.
            row.set_WuXing((id / 10) % 10);
            configs.TowerConfigs().Set(id, row);
            const std::string name = "towerName_" + std::to_string(id);
            configs.LanguageConfigs().Set(name, TextRow(name));
        }
    }

    // One road and two bases: one in the middle of the field, one far to the right.
    GameLib::Data::MapData Field(std::int32_t gold, std::int32_t limitLv = 3) {
        // The wave holds a single walker, enough for a valid level. The default limit of 3 equals
        // the highest level in the rows, so nothing is locked by level unless a test passes less.
        GameLib::Data::MapData map = Map({Wave(1, {Entry(kWalker, 0, 1)})});
        map.set_Gold(gold);
        map.set_LimitTowerLv(limitLv);
        map.TowerPos().push_back(P(0.0f, 10.0f));
        map.TowerPos().push_back(P(60.0f, 10.0f));
        return map;
    }

    // The index counts the bases standing now. Once a tower takes the first base that entry leaves
    // the list, and Base(0) then means the far one on the right. An index past the end throws.
    TowerHolder& Base(std::size_t i) { return *Level().TowerHolders.at(i).Get(); }

    // Taps a base and waits out the menu's opening.
    engine::GameObject& OpenBuildMenu(engine::GameObject& hud, std::size_t base = 0) {
        Base(base).OnPointerClick(engine::PointerEventData{});
        Frame(10);
        return Child(hud, "TowerMenu");
    }

    // Dead towers are skipped, as a sold or replaced tower may still be in the list. With no match
    // it throws, which fails the test at once instead of handing back a null.
    Tower& Built(std::int32_t id) {
        for (const auto& ref : Level().Towers)
            if (Tower* tower = ref.Get(); tower != nullptr && !tower->isDead && tower->id == id)
                return *tower;
        throw std::runtime_error("no live tower " + std::to_string(id));
    }

    // The event carries a plain Tower pointer, so the tower must be alive when this is called.
    void OpenUpgrader(Tower& tower) {
        EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, &tower);
        Frame(10);
    }

    // Asks for the state in the hierarchy, so an entry whose own flag is on still counts as hidden
    // while the menu around it is off.
    static bool Shown(const engine::GameObject& hud, const std::string& path) {
        return Child(hud, path).activeInHierarchy();
    }
};

TEST_F(TowerMenusTest, BuildingWithExactlyTheCostLeavesNoGoldAndTakesTheBase) {
    // The gold equals the cost of 100, the edge case where a purchase must still go through.
    engine::GameObject& hud = Battle(Field(100));
    engine::GameObject& menu = OpenBuildMenu(hud);
    ASSERT_TRUE(menu.activeSelf());
    EXPECT_EQ(TextOf(menu, "Row/Tower0/Badge/Price"), "100");
    // The position is copied before the click, because building removes the base.
    const engine::Vector3 at = Base(0).transform().position();
    ClickOn(Child(menu, "Row/Tower0"));
    EXPECT_EQ(Level().gold, 0);
    Tower& tower = Built(10011);
    EXPECT_EQ(tower.WuXingID, 1);
    EXPECT_EQ(tower.transform().position(), at);
    EXPECT_EQ(Level().TowerHolders.size(), 1u) << "the base gave its place to the tower";
    EXPECT_FALSE(menu.activeSelf());
}

TEST_F(TowerMenusTest, ShortGoldShowsTheTipAndChangesNothing) {
    // One gold short of the cost, the other side of the same edge.
    engine::GameObject& hud = Battle(Field(99));
    engine::GameObject& menu = OpenBuildMenu(hud);
    ClickOn(Child(menu, "Row/Tower0"));
    EXPECT_EQ(Level().gold, 99);
    EXPECT_TRUE(Level().Towers.empty());
    EXPECT_EQ(Level().TowerHolders.size(), 2u);
    EXPECT_TRUE(menu.activeSelf()) << "the menu stays open";
    EXPECT_NE(UIManager::getUI("promptui"), nullptr) << "the tip \"map_lable1\" is shown";
}

TEST_F(TowerMenusTest, TheMapLocksTowersAboveItsLevelAndTheTowersItForbids) {
    // 500 gold pays for any tower here, so a refusal can come only from a lock. 10021 is level 1
    // and within the map's limit, which leaves the forbidden list as the one reason to lock it.
    GameLib::Data::MapData map = Field(500, 1);
    map.LimitTowerIDs().push_back(10021);
    engine::GameObject& hud = Battle(map);
    engine::GameObject& menu = OpenBuildMenu(hud);
    EXPECT_TRUE(Shown(menu, "Row/Tower1/Lock")) << "10021 is forbidden by the map";
    EXPECT_FALSE(Shown(menu, "Row/Tower1/Badge"));
    EXPECT_FALSE(Shown(menu, "Row/Tower1/Icon"));
    EXPECT_FALSE(Shown(menu, "Row/Tower0/Lock"));
    ClickOn(Child(menu, "Row/Tower1"));
    EXPECT_EQ(Level().gold, 500) << "a locked entry builds nothing";

    ClickOn(Child(menu, "Row/Tower0"));
    OpenUpgrader(Built(10011));
    EXPECT_TRUE(Shown(hud, "TowerUpgrader/Row/Choice1/Lock")) << "10012 is above the map's level 1";
}

TEST_F(TowerMenusTest, UpgradingReplacesTheTowerAndKeepsItsRallyPoint) {
    engine::GameObject& hud = Battle(Field(1000));
    ClickOn(Child(OpenBuildMenu(hud), "Row/Tower0"));
    Frame();
    Tower& first = Built(10011);
    // An unusual point set by hand. The new tower must receive it as its preset rally point, which
    // no default would match by chance.
    first.rallyPoint = engine::Vector3(7.0f, 0.0f, 3.0f);
    OpenUpgrader(first);
    EXPECT_TRUE(Shown(hud, "TowerUpgrader"));
    // A level-1 tower has a single upgrade, and it is shown in the middle place, so Choice0 and
    // Choice2 stay hidden.
    EXPECT_FALSE(Shown(hud, "TowerUpgrader/Row/Choice0"));
    EXPECT_TRUE(Shown(hud, "TowerUpgrader/Row/Choice1"));
    EXPECT_FALSE(Shown(hud, "TowerUpgrader/Row/Choice2"));
    EXPECT_TRUE(Shown(hud, "TowerUpgrader/Row/Sell"));
    ClickOn(Child(hud, "TowerUpgrader/Row/Choice1"));
    EXPECT_TRUE(first.isDead);
    Tower& second = Built(10012);
    EXPECT_EQ(second.presetRallyPoint, engine::Vector3(7.0f, 0.0f, 3.0f));
    EXPECT_EQ(second.transform().position(), first.transform().position());
    // 1000 less 100 for the first tower and 100 for the upgrade leaves 800; nothing is credited
    // for the tower replaced.
    EXPECT_EQ(Level().gold, 800) << "an upgrade costs the full price of the new tower";
    EXPECT_FALSE(Shown(hud, "TowerUpgrader"));

    Frame();
    OpenUpgrader(second);
    for (const char* choice : {"Choice0", "Choice1", "Choice2", "Sell"})
        EXPECT_TRUE(Shown(hud, std::string("TowerUpgrader/Row/") + choice)) << choice;
    // The third choice of the level-2 tower is 10015, which Built looks for two lines on. Being
    // level 3, it is sent through the same upgrader event but must open the skill menu.
    ClickOn(Child(hud, "TowerUpgrader/Row/Choice2"));
    Frame();
    OpenUpgrader(Built(10015));
    EXPECT_FALSE(Shown(hud, "TowerUpgrader")) << "a level-3 tower has no upgrades";
    EXPECT_TRUE(Shown(hud, "TowerSkill")) << "its skill menu opens instead";
}

// The player leaves a base's menu open and taps a tower, or the other way round: only the menu
// of what was tapped last stays.
TEST_F(TowerMenusTest, OneTowerMenuIsOpenAtATime) {
    engine::GameObject& hud = Battle(Field(1000));
    ClickOn(Child(OpenBuildMenu(hud), "Row/Tower0"));
    Frame();
    Tower& tower = Built(10011);
    // The first base is already taken by the tower, so index 0 is the remaining one here.
    OpenBuildMenu(hud, 0);
    ASSERT_TRUE(Shown(hud, "TowerMenu"));
    OpenUpgrader(tower);
    EXPECT_TRUE(Shown(hud, "TowerUpgrader"));
    EXPECT_FALSE(Shown(hud, "TowerMenu")) << "the base's menu closed when the tower was tapped";
    OpenBuildMenu(hud, 0);
    EXPECT_TRUE(Shown(hud, "TowerMenu"));
    EXPECT_FALSE(Shown(hud, "TowerUpgrader")) << "the tower's menu closed when a base was tapped";
}

TEST_F(TowerMenusTest, SellingRefundsSixtyOnePerHundredAndLeavesABase) {
    // Building spends all 100 gold, so the 61 found after the sale is the refund alone.
    engine::GameObject& hud = Battle(Field(100));
    ClickOn(Child(OpenBuildMenu(hud), "Row/Tower0"));
    Frame();
    Tower& tower = Built(10011);
    const engine::Vector3 at = tower.transform().position();
    OpenUpgrader(tower);
    EXPECT_EQ(TextOf(hud, "TowerUpgrader/Row/Sell/Badge/Refund"), "61");
    ClickOn(Child(hud, "TowerUpgrader/Row/Sell"));
    EXPECT_EQ(Level().gold, 61);
    EXPECT_TRUE(tower.isDead);
    ASSERT_EQ(Level().TowerHolders.size(), 2u);
    // The base left by the sale is appended after the untouched one, so it is the last entry of
    // two.
    TowerHolder& base = *Level().TowerHolders.back().Get();
    EXPECT_EQ(base.transform().position(), at);
    EXPECT_FALSE(Shown(hud, "TowerUpgrader"));

    // The new base takes a tower again.
    Frame();
    base.OnPointerClick(engine::PointerEventData{});
    Frame(10);
    EXPECT_TRUE(Shown(hud, "TowerMenu"));
}

TEST_F(TowerMenusTest, RefundsRoundUpInSinglePrecision) {
    struct Case {
        std::int32_t cost;
        std::int32_t refund;
    };
    // The figures match cost * 0.6f rounded up, with the product held in float. 100 gives slightly
    // more than 60 and becomes 61, 200 gives slightly more than 120 and becomes 121, but 150
    // rounds to exactly 90 and stays there. Exact arithmetic would give 60, 90 and 120, so a
    // change of type or of the order of operations shows up here.
    for (const Case& c : {Case{100, 61}, Case{150, 90}, Case{200, 121}, Case{0, 0}}) {
        GameLib::Data::TowerConfig row;
        row.set_CostGold(c.cost);
        EXPECT_EQ(SellTower::Refund(row), c.refund) << c.cost;
    }
}

TEST_F(TowerMenusTest, ATappedTowerFillsThePanelWithItsThreeRows) {
    engine::GameObject& hud = Battle(Field(100));
    ClickOn(Child(OpenBuildMenu(hud), "Row/Tower0"));
    Frame();
    // Selecting a tower is done by the event itself, with the tower's address as its payload; no
    // click on the field is needed.
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, &Built(10011));
    ASSERT_TRUE(Shown(hud, "InfoPanel"));
    EXPECT_EQ(TextOf(hud, "InfoPanel/Name"), "zh:towerName_10011");
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/AtkRange/Value"), "12.5");
    EXPECT_EQ(TextOf(hud, "InfoPanel/Stats/Atk/Value"), "5-9");
    // These rows do not apply to a tower, so they must be hidden and not left with an empty or old
    // value.
    for (const char* row : {"Hp", "Speed", "Def", "MagicDef", "Life"})
        EXPECT_FALSE(Shown(hud, std::string("InfoPanel/Stats/") + row)) << row;
}

TEST_F(TowerMenusTest, WithoutARunningLevelTheMenusStayShut) {
    engine::GameObject& hud = Battle(Field(100));
    ClickOn(Child(OpenBuildMenu(hud), "Row/Tower0"));
    Frame();
    Tower& tower = Built(10011);
    // With the level unloaded, three events go out that would each open a menu in a running
    // battle, and none may do so. The first carries a bool and the other two a tower.
    GameControl::unloadMap(GameControl::currentLevel());
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, true);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader, &tower);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, &tower);
    EXPECT_FALSE(Shown(hud, "TowerMenu"));
    EXPECT_FALSE(Shown(hud, "TowerUpgrader"));
    EXPECT_FALSE(Shown(hud, "TowerSkill"));
}

// A menu over a base at the right edge of the field, at both window sizes: the menu stays
// inside the canvas (which keeps the reference's 1280 x 720 units at 1920 x 1080 pixels).
class TowerMenuPlacementTest : public TowerMenusTest,
                               public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TowerMenuPlacementTest, AMenuAtTheEdgeStaysInsideTheWindow) {
    // The size has to be set before the battle starts, so that the HUD is laid out for this window
    // from the beginning.
    ui.scene.SetScreenSize(GetParam().first, GetParam().second);
    engine::GameObject& hud = Battle(Field(100));
    engine::GameObject& menu = OpenBuildMenu(hud, 1);
    const auto& rect = *menu.GetComponent<engine::RectTransform>();
    const engine::Vector2 canvas = hud.GetComponent<BattleMainUI>()->canvas()->size();
    // The position is taken as the menu's centre measured from the canvas centre, so half the
    // menu's size is added or taken off to get its edges. On a canvas 1280 wide the right edge may
    // reach 640; the extra 0.01 allows for float rounding.
    const engine::Vector2 at = rect.anchoredPosition();
    const engine::Vector2 size = rect.sizeDelta();
    EXPECT_LE(at.x + size.x / 2.0f, canvas.x / 2.0f + 0.01f);
    EXPECT_GE(at.x - size.x / 2.0f, -canvas.x / 2.0f - 0.01f);
    EXPECT_LE(at.y + size.y / 2.0f, canvas.y / 2.0f + 0.01f);
    EXPECT_GE(at.y - size.y / 2.0f, -canvas.y / 2.0f - 0.01f);
    // Without this, a menu that always opened in the centre of the window would pass the four
    // checks above.
    EXPECT_GT(at.x, 0.0f) << "the menu is on the base's side of the window";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TowerMenuPlacementTest,
                         ::testing::Values(std::make_pair(1280, 720), std::make_pair(1920, 1080)));

}  // namespace
}  // namespace ScreenTest
