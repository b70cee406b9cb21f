// The map editor's tower-slot and decoration panels on the packed content: markers and pieces
// placed, dragged, turned, scaled, copied, deleted, saved into the map and loaded from it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "screens/editor/EditorTemplatePath.hpp"
#include "screens/editor/MapEditorMapPart.hpp"
#include "screens/editor/MapEditorTowerHolder.hpp"
#include "screens/editor/MapPartTransform.hpp"
#include "screens/editor/MapPartUI.hpp"
#include "screens/editor/TowerPosUI.hpp"
#include "tests/screens/editor/EditorPanelsFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::UI::MapEditorUI::EditorTemplatePath;
using GameLogic::UI::MapEditorUI::MapEditorMapPart;
using GameLogic::UI::MapEditorUI::MapEditorTowerHolder;
using GameLogic::UI::MapEditorUI::MapPartUI;
using GameLogic::UI::MapEditorUI::TowerPosUI;

// The getters hang what a panel places under root. The tests call the panel's button methods
// directly and read the result from the shared map, which takes the edits when saveFun runs.
class PlacementPanelsTest : public EditorPanels {
protected:
    TowerPosUI& Slots() {
        TowerPosUI& ui = Panel<TowerPosUI>(EditorTemplatePath::towerposui);
        // Set before the first add, because the marker test expects root as the parent of the new
        // marker.
        ui.parent = root;
        return ui;
    }
    MapPartUI& Parts() {
        MapPartUI& ui = Panel<MapPartUI>(EditorTemplatePath::mappartui);
        ui.parent = root;
        return ui;
    }
    // Selects palette row `key`.
    static void Choose(MapPartUI& ui, const std::string& key) {
        // Runs over the whole palette without an early end. A key that no row has leaves the
        // selection as it was, so a following addFun would use the former row or, with none
        // selected, add nothing.
        GameLib::UI::UIList& list = *ui.partList.Get();
        for (int i = 0; i < list.getItemNum(); ++i)
            if (std::any_cast<GameLib::Data::MapPartConfig>(list.data()->Get(i)).Key() == key)
                list.setSelectIndex(i);
    }
    // x and y are the two ground axes, and a saved y comes back as world z. ry is a yaw in
    // degrees. Zero in ry or in a scale field has a meaning of its own on loading, traced in the
    // test of saved turns and scales.
    static GameLib::Data::MapPart Part(const std::string& key, float x, float y, float ry, float sx, float sy,
                                       float sz) {
        GameLib::Data::MapPart part;
        part.set_Key(key);
        part.set_X(x);
        part.set_Y(y);
        part.set_Ry(ry);
        part.set_Sx(sx);
        part.set_Sy(sy);
        part.set_Sz(sz);
        return part;
    }
    static float Yaw(const MapEditorMapPart& part) { return part.transform().eulerAngles().y; }
};

TEST_F(PlacementPanelsTest, TowerSlotsAreAddedDraggedRemovedAndSaved) {
    TowerPosUI& ui = Slots();
    EXPECT_TRUE(ui.towerHolders().empty());
    // A marker that was never dragged still gets an entry in the map, at the origin.
    ui.addFun();
    ui.saveFun();
    ASSERT_EQ(map.TowerPos().size(), 1u);
    EXPECT_EQ(map.TowerPos()[0].X(), 0.0f);
    EXPECT_EQ(map.TowerPos()[0].Y(), 0.0f);
    EXPECT_EQ(saves, 1);

    // The reference is used again after the second addFun, so it has to name the component itself
    // and not the list's entry, which may move when the list grows.
    MapEditorTowerHolder& marker = *ui.towerHolders()[0];
    EXPECT_EQ(marker.gameObject().name(), "towerHolder");
    EXPECT_EQ(marker.transform().parent(), root);
    // The grab begins where the marker stands, at the origin, so the drag point is the expected
    // place with or without a grab offset.
    marker.OnBeginDrag(At(engine::Vector3::zero));
    marker.OnDrag(At(engine::Vector3(12.5f, 0.0f, -3.0f)));
    EXPECT_EQ(ui.selected(), &marker) << "the marker being dragged is the selected one";
    ui.addFun();
    ui.saveFun();
    ASSERT_EQ(map.TowerPos().size(), 2u);
    // World z becomes the saved Y: the drag to (12.5, 0, -3) is stored as X 12.5 and Y -3.
    EXPECT_NEAR(map.TowerPos()[0].X(), 12.5f, 1e-3f);
    EXPECT_NEAR(map.TowerPos()[0].Y(), -3.0f, 1e-3f);

    // Far out, where the pointer hits no collider at all, the marker follows the ground point
    // under it instead of jumping to the origin.
    marker.OnDrag(At(engine::Vector3(30.0f, 0.0f, 40.0f)));
    EXPECT_NEAR(marker.transform().position().x, 30.0f, 0.05f);
    EXPECT_NEAR(marker.transform().position().z, 40.0f, 0.05f);
    // Brought back to (12.5, -3) so that the last check can tell the markers apart: the other one
    // still stands at the origin.
    marker.OnDrag(At(engine::Vector3(12.5f, 0.0f, -3.0f)));

    // removeFun works on the selected marker, so the click has to come first. The second removeFun
    // finds nothing selected and must leave the remaining marker alone.
    ui.towerHolders()[1]->OnPointerClick(engine::PointerEventData{});
    ui.removeFun();
    Step(1);
    EXPECT_EQ(ui.selected(), nullptr);
    ui.removeFun();
    ui.saveFun();
    ASSERT_EQ(map.TowerPos().size(), 1u) << "the clicked marker went, and a second remove did nothing";
    EXPECT_NEAR(map.TowerPos()[0].X(), 12.5f, 1e-3f);
}

TEST_F(PlacementPanelsTest, LoadingAMapReplacesTheMarkers) {
    TowerPosUI& ui = Slots();
    // This marker is never saved. With two positions in the map, a load that appended would end
    // with three markers, so a count of two shows that the old one was dropped.
    ui.addFun();
    map.TowerPos().push_back(P(3.0f, 4.0f));
    map.TowerPos().push_back(P(-6.0f, 2.5f));
    ui.loadTowerPos();
    Step(1);
    ASSERT_EQ(ui.towerHolders().size(), 2u);
    EXPECT_EQ(ui.towerHolders()[1]->transform().position(), engine::Vector3(-6.0f, 0.0f, 2.5f));
    EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(PlacementPanelsTest, APieceFacesYaw180AndTurnsInStepsOfFive) {
    MapPartUI& ui = Parts();
    // The palette has one row for each configured piece, so a new config needs no change here.
    ASSERT_EQ(ui.partList.Get()->getItemNum(), static_cast<int>(holder->configs.MapPartConfigs().size()));
    ui.addFun();
    EXPECT_TRUE(ui.parts().empty()) << "nothing is added without a palette row";
    Choose(ui, "oak");
    ui.addFun();
    ASSERT_EQ(ui.parts().size(), 1u);
    MapEditorMapPart& oak = *ui.parts()[0];
    EXPECT_EQ(oak.gameObject().name(), "oak");
    EXPECT_NEAR(Yaw(oak), 180.0f, 1e-3f);
    oak.OnPointerClick(engine::PointerEventData{});
    ASSERT_EQ(ui.selected(), &oak);
    auto& panel = *ui.mpT.Get();
    EXPECT_TRUE(panel.gameObject().activeSelf()) << "a click shows the transform panel";
    // Left adds five degrees and right takes five away: 180 to 185 and back to 180.
    panel.rLeftFun();
    EXPECT_NEAR(Yaw(oak), 185.0f, 1e-3f);
    panel.rRightFun();
    EXPECT_NEAR(Yaw(oak), 180.0f, 1e-3f);

    ui.saveFun();
    ASSERT_EQ(map.Parts().size(), 1u);
    EXPECT_EQ(map.Parts()[0].Key(), "oak");
    // The saved turn is the full yaw, 180, and not the difference from the starting one.
    EXPECT_NEAR(map.Parts()[0].Ry(), 180.0f, 1e-3f);
}

TEST_F(PlacementPanelsTest, LoadedPiecesTakeTheirSavedTurnAndScale) {
    struct Case {
        GameLib::Data::MapPart part;
        float yaw;
        engine::Vector3 scale;  // zero: the template's
    };
    // A saved turn of 0 loads as 180. A zero Sy or Sz takes the value of Sx: rock's (2, 0, 3)
    // becomes (2, 2, 3) and pine's (1.5, 2.5, 0) becomes (1.5, 2.5, 1.5). A zero Sx drops the
    // whole saved scale, so bush keeps the template's in spite of its two fours.
    const std::vector<Case> cases{
        {Part("rock", 5.0f, -2.0f, 0.0f, 2.0f, 0.0f, 3.0f), 180.0f, {2.0f, 2.0f, 3.0f}},
        {Part("pine", 1.0f, 1.0f, 90.0f, 1.5f, 2.5f, 0.0f), 90.0f, {1.5f, 2.5f, 1.5f}},
        {Part("bush", 0.0f, 0.0f, 45.0f, 0.0f, 4.0f, 4.0f), 45.0f, {}},
    };
    for (const Case& c : cases)
        map.Parts().push_back(c.part);
    // Pushed last, so that leaving it out does not shift the others and parts()[i] still matches
    // cases[i].
    map.Parts().push_back(Part("nosuchpart", 0, 0, 0, 1, 1, 1));
    MapPartUI& ui = Parts();
    ui.loadPart();
    ASSERT_EQ(ui.parts().size(), cases.size()) << "a key without a palette row is not shown";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const MapEditorMapPart& part = *ui.parts()[i];
        EXPECT_NEAR(Yaw(part), cases[i].yaw, 1e-3f) << cases[i].part.Key();
        EXPECT_NEAR(part.transform().position().x, cases[i].part.X(), 1e-4f);
        EXPECT_NEAR(part.transform().position().z, cases[i].part.Y(), 1e-4f);
        const engine::Vector3 scale = part.transform().localScale();
        if (cases[i].scale == engine::Vector3::zero)
            EXPECT_EQ(scale, engine::Vector3::one) << "the template's scale stays";
        else
            EXPECT_EQ(scale, cases[i].scale) << cases[i].part.Key();
    }
}

TEST_F(PlacementPanelsTest, ACopyStandsAtTheOriginWithTheSameKeyTurnAndScale) {
    // The unequal z scale and the place away from the origin show which values a copy takes over
    // and which it does not.
    map.Parts().push_back(Part("well", 5.0f, 5.0f, 30.0f, 1.5f, 1.5f, 2.0f));
    MapPartUI& ui = Parts();
    ui.loadPart();
    Step(1);
    MapEditorMapPart& well = *ui.parts()[0];
    well.OnPointerClick(engine::PointerEventData{});
    ui.mpT.Get()->copyFun();
    Step(1);
    ASSERT_EQ(ui.parts().size(), 2u);
    MapEditorMapPart& copy = *ui.parts()[1];
    EXPECT_EQ(copy.gameObject().name(), "well");
    EXPECT_EQ(copy.transform().position(), engine::Vector3::zero);
    EXPECT_NEAR(Yaw(copy), 30.0f, 1e-3f);
    EXPECT_EQ(copy.transform().localScale(), engine::Vector3(1.5f, 1.5f, 2.0f));
    EXPECT_EQ(copy.transform().parent(), root);
    // The click moves the selection from the original to the copy, so the delete below takes the
    // copy. The saved X of 5 proves it, as the copy stood at 0.
    copy.OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(ui.selected(), &copy) << "the copy answers clicks like any piece";

    ui.mpT.Get()->delFun();
    Step(1);
    EXPECT_EQ(ui.parts().size(), 1u);
    EXPECT_EQ(ui.selected(), nullptr);
    EXPECT_FALSE(ui.mpT.Get()->gameObject().activeSelf());
    ui.saveFun();
    ASSERT_EQ(map.Parts().size(), 1u);
    EXPECT_NEAR(map.Parts()[0].X(), 5.0f, 1e-4f);
}

// Each step is 0.1. If it would bring an axis it changes to zero or below, the whole step is
// refused: from (1, 0.1, 1) the result stays as it was and does not become (0.9, 0.1, 0.9). A step
// from 0.2 to 0.1 is still allowed.
TEST_F(PlacementPanelsTest, AScaleOfZeroOrLessIsRefused) {
    struct Case {
        const char* what;
        engine::Vector3 start;
        void (GameLogic::UI::MapEditorUI::MapPartTransform::*button)();
        engine::Vector3 expected;
    };
    using T = GameLogic::UI::MapEditorUI::MapPartTransform;
    const std::vector<Case> cases{
        {"all axes from 0.1", {0.1f, 0.1f, 0.1f}, &T::sBottomFun, {0.1f, 0.1f, 0.1f}},
        {"all axes with y at 0.1", {1.0f, 0.1f, 1.0f}, &T::sBottomFun, {1.0f, 0.1f, 1.0f}},
        {"x from 0.1", {0.1f, 1.0f, 1.0f}, &T::scaleXFun1, {0.1f, 1.0f, 1.0f}},
        {"z from 0.05", {1.0f, 1.0f, 0.05f}, &T::scaleZFun1, {1.0f, 1.0f, 0.05f}},
        {"x from 0.2 goes to 0.1", {0.2f, 1.0f, 1.0f}, &T::scaleXFun1, {0.1f, 1.0f, 1.0f}},
        {"all axes up", {1.0f, 1.0f, 1.0f}, &T::sTopFun, {1.1f, 1.1f, 1.1f}},
        {"z up", {1.0f, 1.0f, 1.0f}, &T::scaleZFun, {1.0f, 1.0f, 1.1f}},
    };
    MapPartUI& ui = Parts();
    Choose(ui, "rock");
    ui.addFun();
    MapEditorMapPart& rock = *ui.parts()[0];
    // The panel's buttons act on the selected piece, so without this click the steps would not
    // reach the rock.
    rock.OnPointerClick(engine::PointerEventData{});
    T& panel = *ui.mpT.Get();
    for (const Case& c : cases) {
        // Written straight to the transform, so each row starts from its own scale and not from
        // the result of the row before.
        rock.transform().SetLocalScale(c.start);
        (panel.*c.button)();
        const engine::Vector3 now = rock.transform().localScale();
        EXPECT_NEAR(now.x, c.expected.x, 1e-5f) << c.what;
        EXPECT_NEAR(now.y, c.expected.y, 1e-5f) << c.what;
        EXPECT_NEAR(now.z, c.expected.z, 1e-5f) << c.what;
    }
}

TEST_F(PlacementPanelsTest, LoadingAMapClearsTheSelectedPieceAndItsPanel) {
    map.Parts().push_back(Part("hut", 2.0f, 2.0f, 0.0f, 1.0f, 1.0f, 1.0f));
    MapPartUI& ui = Parts();
    ui.loadPart();
    ui.parts()[0]->OnPointerClick(engine::PointerEventData{});
    ASSERT_TRUE(ui.mpT.Get()->gameObject().activeSelf());
    // Emptying the map before the second load leaves no piece that the old selection could stand
    // for.
    map.Parts().clear();
    ui.loadPart();
    Step(1);
    EXPECT_EQ(ui.selected(), nullptr);
    EXPECT_FALSE(ui.mpT.Get()->gameObject().activeSelf());
    // Both ways to copy are tried, the transform panel's button and the piece panel's own method.
    ui.mpT.Get()->copyFun();
    ui.copyFun();
    ui.delFun();
    Step(1);
    EXPECT_TRUE(ui.parts().empty()) << "copy and delete do nothing without a selection";
}

TEST_F(PlacementPanelsTest, AGrabbedPieceKeepsItsOffsetUnderThePointer) {
    MapPartUI& ui = Parts();
    Choose(ui, "stump");
    ui.addFun();
    MapEditorMapPart& stump = *ui.parts()[0];
    stump.transform().SetPosition(engine::Vector3(4.0f, 0.0f, 4.0f));
    // Grabbed one unit east of its centre, then dragged so that the grab point lands on (10, 0, -2).
    stump.OnBeginDrag(At(engine::Vector3(5.0f, 0.0f, 4.0f)));
    // The stop on the way shows that the offset is measured from the grab and does not add up from
    // one drag event to the next. Grabbed at x 5 with the centre at 4, the piece ends at 10 - 1 =
    // 9.
    stump.OnDrag(At(engine::Vector3(8.0f, 0.0f, 0.0f)));
    stump.OnDrag(At(engine::Vector3(10.0f, 0.0f, -2.0f)));
    stump.OnEndDrag(At(engine::Vector3(10.0f, 0.0f, -2.0f)));
    EXPECT_NEAR(stump.transform().position().x, 9.0f, 0.02f);
    EXPECT_NEAR(stump.transform().position().z, -2.0f, 0.02f);
    EXPECT_EQ(ui.selected(), &stump) << "the end of a drag selects the piece";
}

// PanelPosition is static and works from its arguments alone, so no fixture or packed content is
// needed.
TEST(MapPartPanelPlacement, ThePanelStaysInsideTheCanvasAtEveryWindowSize) {
    struct Case {
        const char* what;
        // p is in screen pixels from the lower left corner; expected is in canvas units from the
        // canvas centre.
        engine::Vector2 p, screen, canvas;
        engine::Vector2 expected;
    };
    const engine::Vector2 panel(232.0f, 128.0f);
    // The point is scaled to canvas units, moved to the centre as origin and then clamped. (480,
    // 270) on 1920x1080 gives 480 / 1920 * 1280 - 640 = -320 and 270 / 1080 * 720 - 360 = -180.
    // The right edge gives 640, which is cut to (1280 - 232) / 2 = 524 so that half the panel
    // still fits; the top gives 360, cut to 296.
    const std::vector<Case> cases{
        {"the centre of 1280x720", {640, 360}, {1280, 720}, {1280, 720}, {0, 0}},
        {"the right edge of 1280x720", {1280, 360}, {1280, 720}, {1280, 720}, {(1280 - 232) / 2.0f, 0}},
        {"the left edge of 1280x720", {0, 360}, {1280, 720}, {1280, 720}, {-(1280 - 232) / 2.0f, 0}},
        // At 1920x1080 the canvas is 1280x720 units: the panel's room is in those units.
        {"the right edge of 1920x1080", {1920, 540}, {1920, 1080}, {1280, 720}, {(1280 - 232) / 2.0f, 0}},
        {"the top of 1920x1080", {960, 1080}, {1920, 1080}, {1280, 720}, {0, (720 - 128) / 2.0f}},
        {"a quarter in on 1920x1080", {480, 270}, {1920, 1080}, {1280, 720}, {-320, -180}},
        {"off screen to the right", {2500, 540}, {1920, 1080}, {1280, 720}, {(1280 - 232) / 2.0f, 0}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 at = MapPartUI::PanelPosition(c.p, c.screen, c.canvas, panel);
        EXPECT_NEAR(at.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(at.y, c.expected.y, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace ScreenTest
