// The map editor's attributes panel on the packed content: gold, lives, tower limits and the two
// colours, shown at once on the ground and the roads and stored in the map by OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "screens/editor/EditorTemplatePath.hpp"
#include "screens/editor/ColorPickUI.hpp"
#include "screens/editor/MapAttrUI.hpp"
#include "screens/editor/MapPlane.hpp"
#include "tests/screens/editor/EditorPanelsFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::UI::MapEditorUI::EditorTemplatePath;
using GameLogic::UI::MapEditorUI::MapAttrTowerIcon;
using GameLogic::UI::MapEditorUI::MapAttrUI;
using GameLogic::UI::MapEditorUI::MapPlane;

// Alpha is fixed at 1, so the tests need to tell colours apart by r, g and b only.
GameLib::Data::MapColor ColorRecord(float r, float g, float b) {
    GameLib::Data::MapColor c;
    c.set_R(r);
    c.set_G(g);
    c.set_B(b);
    c.set_A(1.0f);
    return c;
}

class MapAttrUITest : public EditorPanels {
protected:
    // The tint hook is attached after Panel has returned, so roadTints records nothing the panel
    // does while it is being made. A test that counts tints must call loadAttr or close the picker
    // afterwards.
    MapAttrUI& Attributes() {
        MapAttrUI& ui = Panel<MapAttrUI>(EditorTemplatePath::mapattrui);
        ui.tintRoads = [this](const engine::Color& c) { roadTints.push_back(c); };
        return ui;
    }
    // Ids come out in icon order, not sorted, so callers sort them before comparing with a list
    // from the tower table.
    std::vector<std::int32_t> ForbiddenIds(const MapAttrUI& ui) const {
        std::vector<std::int32_t> ids;
        for (const auto& ref : ui.icons())
            if (ref.Get()->forbidden())
                ids.push_back(ref.Get()->id);
        return ids;
    }
    // Works out the expected switches from the tower table itself, without asking the panel. The
    // comparison is strict: a limit of 2 leaves towers of level 1 and 2 allowed and forbids level
    // 3. Towers past kLastListedTower have no switch and must be left out.
    std::vector<std::int32_t> IdsAboveLevel(std::int32_t level) const {
        std::vector<std::int32_t> ids;
        for (const auto& [id, row] : holder->getTowers())
            if (id <= MapAttrUI::kLastListedTower && row.Level() > level)
                ids.push_back(id);
        return ids;
    }
    // Grows by one for every call of the hook, so tests clear it just before the step whose tints
    // they count.
    std::vector<engine::Color> roadTints;
};

TEST_F(MapAttrUITest, TheSwitchesShowTheMapsLimitsAndTheLevelStepperResetsThem) {
    // The limits go into the map before the panel is made, because no loadAttr call follows: the
    // panel has to read them as it opens.
    map.set_LimitTowerLv(2);
    map.LimitTowerIDs().push_back(10021);
    MapAttrUI& ui = Attributes();
    std::size_t listed = 0;
    for (const auto& [id, row] : holder->getTowers())
        listed += id <= MapAttrUI::kLastListedTower ? 1 : 0;
    ASSERT_EQ(ui.icons().size(), listed) << "one switch per tower up to 10055";
    std::vector<std::int32_t> expected = IdsAboveLevel(2);
    // 10021 is added without a check for duplicates, so the comparison also relies on that tower
    // having level 2 or less in the packed table.
    expected.push_back(10021);
    std::sort(expected.begin(), expected.end());
    std::vector<std::int32_t> shown = ForbiddenIds(ui);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, expected);

    // One step takes the limit from 2 to 3. The switches are then set by the level alone, which
    // drops the hand-set 10021. The empty result also relies on no listed tower being above level
    // 3.
    ui.limitTowerLv.Get()->add1Fun();
    EXPECT_EQ(ui.limitTowerLv.Get()->getNum(), 3);
    EXPECT_TRUE(ForbiddenIds(ui).empty()) << "raising the level to 3 turns every switch off, 10021's too";
    ui.okFun();
    EXPECT_EQ(map.LimitTowerLv(), 3);
    EXPECT_TRUE(map.LimitTowerIDs().empty());
}

TEST_F(MapAttrUITest, OkStoresTheShownValuesInTheOpenedMapOnly) {
    GameLib::Data::MapData a;
    a.set_Id(1);
    a.set_Gold(500);
    GameLib::Data::MapData b;
    b.set_Id(2);
    b.set_Gold(800);
    b.set_LimitTowerLv(3);
    map = a;
    MapAttrUI& ui = Attributes();
    EXPECT_EQ(ui.goldAttr.Get()->getNum(), 500);
    // Takes the record back after the panel has shown it, so anything written during loading would
    // turn up in the checks on a.
    a = map;
    map = b;
    // Swapping the map under an open panel does not refresh it; loadAttr makes it read the new
    // record, here 500 giving way to 800.
    ui.loadAttr();
    EXPECT_EQ(ui.goldAttr.Get()->getNum(), 800);
    ui.okFun();
    EXPECT_EQ(map.Gold(), 800);
    // Neither record sets a life here, yet 20 is expected after OK.
    EXPECT_EQ(map.Life(), 20);
    EXPECT_EQ(a.Gold(), 500) << "map A is untouched";
    EXPECT_EQ(a.MapBgColor(), nullptr);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(ui.gameObject().activeSelf());
}

TEST_F(MapAttrUITest, OkOnANewMapStoresLivesGoldColoursAndTheSwitchedTowers) {
    MapAttrUI& ui = Attributes();
    // Read before any edit: the new map has no colours, so these are the ones OK must store.
    const engine::Color ground = ui.mapImage.Get()->color();
    const engine::Color road = ui.roadImage.Get()->color();
    // The steppers add up from 0: 100 + 10 = 110.
    ui.goldAttr.Get()->add100Fun();
    ui.goldAttr.Get()->add10Fun();
    ui.icons()[1].Get()->selectT(true);
    ui.okFun();
    EXPECT_EQ(map.Gold(), 110);
    EXPECT_EQ(map.Life(), 20);
    ASSERT_NE(map.MapBgColor(), nullptr);
    ASSERT_NE(map.RoadColor(), nullptr);
    EXPECT_FLOAT_EQ(map.MapBgColor()->G(), ground.g);
    EXPECT_FLOAT_EQ(map.RoadColor()->R(), road.r);
    // Level 0 forbids every tower; the explicit switch is among them.
    std::vector<std::int32_t> expected = IdsAboveLevel(0);
    // Comparing whole sorted lists also catches an id stored twice, as could happen to a tower
    // forbidden both by level and by its switch.
    std::vector<std::int32_t> stored(map.LimitTowerIDs().begin(), map.LimitTowerIDs().end());
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, expected);
}

TEST_F(MapAttrUITest, PickedColoursShowAtOnceAndReachTheMapOnlyByOk) {
    engine::GameObject& ground = world.CreateGameObject("mapPlane");
    ground.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Plane());
    ground.AddComponent<engine::MeshRenderer>();
    MapPlane& plane = ground.AddComponent<MapPlane>();
    map.set_RoadColor(ColorRecord(0.1f, 0.2f, 0.3f));
    MapAttrUI& ui = Attributes();
    ui.mp = &plane;
    GameLib::UI::ColorPick& picker = *ui.cpUI.Get()->cp.Get();

    ui.roadColorFun();
    // The picker gets two frames after its first opening before its paint area is driven. The
    // second opening further down needs no such wait.
    Step(2);
    ASSERT_TRUE(ui.cpUI.Get()->gameObject().activeSelf());
    picker.Paint.Get()->SetColor(engine::Color(0.9f, 0.1f, 0.1f, 1.0f));
    // Cleared here so that the count of one covers only what closing the picker does.
    roadTints.clear();
    // Closing is the step that hands the picked colour back to the panel; setting the paint area
    // alone changes nothing the test checks.
    ui.cpUI.Get()->closeFun();
    ASSERT_EQ(roadTints.size(), 1u) << "every road is tinted at once";
    EXPECT_FLOAT_EQ(roadTints[0].r, 0.9f);
    EXPECT_FLOAT_EQ(ui.roadImage.Get()->color().r, 0.9f);
    EXPECT_FLOAT_EQ(map.RoadColor()->R(), 0.1f) << "the map keeps its colour until OK";

    ui.mapColorFun();
    picker.Paint.Get()->SetColor(engine::Color(0.2f, 0.6f, 0.3f, 1.0f));
    ui.cpUI.Get()->closeFun();
    engine::MaterialPropertyBlock block;
    // The colour is read from the renderer's own property block, which is where the panel's ground
    // tint has to arrive.
    ground.GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetColor("_BaseColor").g, 0.6f) << "the ground shows the picked colour";
    EXPECT_EQ(saves, 0);
    ui.okFun();
    EXPECT_FLOAT_EQ(map.RoadColor()->R(), 0.9f);
    EXPECT_FLOAT_EQ(map.MapBgColor()->G(), 0.6f);
}

TEST_F(MapAttrUITest, AMapWithoutColoursShowsTheTemplateColoursNotThePreviousMaps) {
    // The map has no colours yet, so the two read next are the template's own and serve as the
    // yardstick for the reset.
    MapAttrUI& ui = Attributes();
    const engine::Color ground = ui.mapImage.Get()->color();
    const engine::Color road = ui.roadImage.Get()->color();
    map.set_MapBgColor(ColorRecord(0.0f, 0.0f, 1.0f));
    map.set_RoadColor(ColorRecord(1.0f, 0.0f, 0.0f));
    ui.loadAttr();
    EXPECT_FLOAT_EQ(ui.mapImage.Get()->color().b, 1.0f);
    // A fresh record carries neither colour while the panel still shows blue and red, so loadAttr
    // must actively put the template colours back.
    map = GameLib::Data::MapData();
    roadTints.clear();
    ui.loadAttr();
    EXPECT_EQ(ui.mapImage.Get()->color(), ground);
    EXPECT_EQ(ui.roadImage.Get()->color(), road);
    ASSERT_EQ(roadTints.size(), 1u) << "the roads show the colour OK would store";
    EXPECT_EQ(roadTints[0], road);
}

TEST_F(MapAttrUITest, WithoutAnOpenedMapNothingIsLoadedOrStored) {
    // Must be cleared before Attributes(), since the panel already tries to load when it is made.
    hasMap = false;
    MapAttrUI& ui = Attributes();
    EXPECT_FALSE(ui.icons().empty()) << "the switches are made all the same";
    ui.okFun();
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace ScreenTest
