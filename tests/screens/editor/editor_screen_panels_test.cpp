// The wave, attribute, tower-slot and decoration panels inside the map editor's screen on the
// packed content: opened with a map, edited and saved into the player's map file, and closed with
// a removed map. Leaves pictures of the whole screen at 1280x720 and 1920x1080.
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Light.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/MapEditorControl.hpp"
#include "screens/UIName.hpp"
#include "screens/editor/MapAttrUI.hpp"
#include "screens/editor/MapEditorUI.hpp"
#include "screens/editor/MapPartUI.hpp"
#include "screens/editor/RoadUI.hpp"
#include "screens/editor/TowerPosUI.hpp"
#include "screens/editor/WaveUI.hpp"
#include "tests/screens/editor/EditorPanelsFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::MapEditorControl;
using namespace GameLogic::UI::MapEditorUI;

// Runs the real editor screen instead of single panels, so the data passes through the screen, its
// panels and the editor control together. The size is a type for the sake of the typed test.
template <class Size>
class EditorScreenPanels : public EditorPanelsAt<Size::kW, Size::kH> {
protected:
    void SetUp() override {
        EditorPanelsAt<Size::kW, Size::kH>::SetUp();
        // Without this check a skipped base SetUp would be followed by lookups in a world that may
        // not be ready.
        if (this->IsSkipped())
            return;
        // The panels work on the editor control's opened map, as in the game.
        EditedMap::UseForTests(nullptr, nullptr);
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
        engine::GameObject& sun = this->world.CreateGameObject("Sun");
        sun.transform().SetEulerAngles(engine::Vector3(50.0f, 30.0f, 0.0f));
        sun.template AddComponent<engine::Light>().SetAmbient(engine::Color(0.55f, 0.58f, 0.65f, 1.0f));
    }
    void TearDown() override {
        // The control's opened map is static and would carry over into the next test, so it is
        // reset before the base takes the world down.
        MapEditorControl::ResetForTests();
        EditorPanelsAt<Size::kW, Size::kH>::TearDown();
    }
    // Call it once the screen has filled the place with a T. The checks are EXPECT because ASSERT
    // can stand only in functions that return void.
    template <class T>
    static T& PanelIn(const engine::Ref<engine::GameObject>& place) {
        EXPECT_NE(place.Get(), nullptr);
        T* panel = place.Get()->GetComponent<T>();
        EXPECT_NE(panel, nullptr) << "the place holds the panel of its layout";
        return *panel;
    }
    // The prefix keeps these pictures apart from others of the same panels, as in
    // editor_screen_waves_1280x720.png.
    std::string Name(const std::string& what) const {
        return "editor_screen_" + what + "_" + std::to_string(Size::kW) + "x" + std::to_string(Size::kH) + ".png";
    }
};

struct Small {
    static constexpr int kW = 1280;
    static constexpr int kH = 720;
};
struct Large {
    static constexpr int kW = 1920;
    static constexpr int kH = 1080;
};
using Sizes = ::testing::Types<Small, Large>;
TYPED_TEST_SUITE(EditorScreenPanels, Sizes);

// Follows one map through its whole life: created, edited in four panels, saved, read back from
// disk and removed. The order matters, since the saved record is compared before closeMapData
// takes the map away.
TYPED_TEST(EditorScreenPanels, ANewMapGetsItsWaveSlotsDecorationGoldAndColourSaved) {
    engine::GameObject& screenObject = UIManager::openUI(UIName::mapeditorui);
    this->Step(3);
    MapEditorUI& screen = *screenObject.GetComponent<MapEditorUI>();
    EXPECT_FALSE(screen.waveUI.Get()->activeSelf()) << "the wave panel waits for its tab";
    const std::optional<std::int32_t> id = MapEditorControl::newMapData();
    ASSERT_TRUE(id.has_value());
    screen.changeMapData(*id);
    this->Step(3);
    EXPECT_FALSE(screen.towerPosUI.Get()->activeSelf()) << "the panels hide after their first start";

    // Three tower slots.
    screen.towerPosFun();
    TowerPosUI& slots = this->template PanelIn<TowerPosUI>(screen.towerPosUI);
    for (const engine::Vector3 at : {engine::Vector3(-12.0f, 0.0f, -6.0f), engine::Vector3(0.0f, 0.0f, -8.0f),
                                      engine::Vector3(12.0f, 0.0f, -6.0f)}) {
        // addFun puts the new marker at the back of the list, so back() is the one to drag. The
        // drag goes through pointer events as a player's would, from the ground's origin to the
        // wanted spot.
        slots.addFun();
        MapEditorTowerHolder& marker = *slots.towerHolders().back();
        marker.OnBeginDrag(this->At(engine::Vector3::zero));
        marker.OnDrag(this->At(at));
    }
    // Slots hang under the editor level and not under the panel, so hiding the panel does not hide
    // them.
    EXPECT_EQ(slots.towerHolders().back()->transform().parent(), &screen.mapEditorLevel.Get()->transform());
    this->Step(2);
    this->Shoot(this->Name("towerslots"));
    screen.towerPosFun();

    // A decoration.
    screen.decFun();
    MapPartUI& parts = this->template PanelIn<MapPartUI>(screen.mapPartUI);
    // Gives the panel a frame after it is shown, before its list is used.
    this->Step(1);
    parts.partList.Get()->setSelectIndex(1);
    parts.addFun();
    parts.parts().back()->transform().SetPosition(engine::Vector3(-8.0f, 0.0f, 6.0f));
    parts.selectedPart(*parts.parts().back());
    this->Step(2);
    this->Shoot(this->Name("decorations"));
    screen.mapPlane.Get()->OnPointerClick(engine::PointerEventData{});
    EXPECT_FALSE(parts.mpT.Get()->gameObject().activeSelf()) << "a click on the ground puts the panel away";
    screen.decFun();

    // A wave of two monster entries.
    screen.monsterFun();
    WaveUI& waves = this->template PanelIn<WaveUI>(screen.waveUI);
    this->Step(1);
    // The new wave already has one entry; monsterAddFun brings it to the two that the saved map
    // must show.
    waves.waveAddFun();
    waves.waveList.Get()->setSelectIndex(0);
    waves.monsterAddFun();
    waves.monsterList.Get()->setSelectIndex(1);
    this->Step(2);
    this->Shoot(this->Name("waves"));
    // The panel hides when its waves are accepted. The map has not been saved yet, so the road
    // drawn in the editor has to be enough.
    waves.okFun();
    EXPECT_FALSE(waves.gameObject().activeSelf()) << "the road the editor draws counts before it is saved";

    // The gold and the road colour.
    screen.mapFun();
    MapAttrUI& attributes = this->template PanelIn<MapAttrUI>(screen.mapAttrUI);
    this->Step(1);
    // The first number, 350, is the gold expected in the saved map.
    attributes.goldAttr.Get()->setData(350, 1, 10, 100, 0, 10000);
    attributes.roadColorFun();
    // Sets the picker's colour directly. It has to last through closeFun and okFun to reach the
    // record, where its red of 0.8 is checked.
    attributes.cpUI.Get()->cp.Get()->Paint.Get()->SetColor(engine::Color(0.8f, 0.3f, 0.2f, 1.0f));
    this->Step(2);
    this->Shoot(this->Name("attributes"));
    attributes.cpUI.Get()->closeFun();
    attributes.okFun();

    // Up to here the edits came from separate panels; this one call must gather them into the
    // record and the file.
    screen.saveFun();
    const GameLib::Data::MapData* saved = MapEditorControl::currentMapData();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->TowerPos().size(), 3u);
    // The second slot was dragged to z = -8, and the ground's z is stored as Y. The tolerance
    // allows for the trip through screen coordinates.
    EXPECT_NEAR(saved->TowerPos()[1].Y(), -8.0f, 0.05f);
    ASSERT_EQ(saved->Parts().size(), 1u);
    ASSERT_NE(saved->Waves(), nullptr);
    ASSERT_EQ(saved->Waves()->Data().size(), 1u);
    EXPECT_EQ(saved->Waves()->Data()[0].Monsters().size(), 2u);
    EXPECT_EQ(saved->Gold(), 350);
    // Life is not set in this test, so 20 is what a new map starts with. The road below was not
    // edited here either.
    EXPECT_EQ(saved->Life(), 20);
    ASSERT_NE(saved->RoadColor(), nullptr);
    EXPECT_FLOAT_EQ(saved->RoadColor()->R(), 0.8f);
    EXPECT_FALSE(saved->Road().empty());

    // The file holds what the table holds.
    const std::string path = this->holder->mapFilePath();
    ASSERT_TRUE(std::filesystem::exists(path));
    const std::string bytes = wx_test::ReadFile(path);
    // The bytes are parsed afresh, so the check does not lean on the table in memory. The cast is
    // needed because the file is read as chars and the parser takes unsigned bytes.
    const GameLib::Data::MapDatas file = GameLib::Data::MapDatas::Parser().ParseFrom(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(file.Data().contains(*id));
    // Compares the whole record, which also covers the fields not checked one by one above.
    EXPECT_TRUE(file.Data().at(*id) == *saved);

    // Removing the opened map takes its slots and decorations off the ground.
    screen.closeMapData();
    // The step lets the removal take effect. The panels are hidden but not destroyed, so slots and
    // parts can still be asked for their lists.
    this->Step(1);
    EXPECT_TRUE(slots.towerHolders().empty());
    EXPECT_TRUE(parts.parts().empty());
}

}  // namespace
}  // namespace ScreenTest
