// Pictures of the map editor's panels over an editing ground, at 1280x720 and 1920x1080, left in
// the build tree for a person to look at: the waves with a wave of two entries and the monster
// chooser, the attributes with the colour dialog, three tower slots, and a decoration with its
// transform panel.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "screens/editor/EditorTemplatePath.hpp"
#include "screens/editor/ChooseMonsterUI.hpp"
#include "screens/editor/MapAttrUI.hpp"
#include "screens/editor/MapPartUI.hpp"
#include "screens/editor/MapPlane.hpp"
#include "screens/editor/RoadComponent.hpp"
#include "screens/editor/TowerPosUI.hpp"
#include "screens/editor/WaveMonsterUI.hpp"
#include "screens/editor/WaveUI.hpp"
#include "tests/screens/editor/EditorPanelsFixture.hpp"

namespace ScreenTest {
namespace {

using GameLogic::UI::MapEditorUI::EditorTemplatePath;
using namespace GameLogic::UI::MapEditorUI;

// Lays out a lit ground, a band for the road and a filled map record before the panels open. The
// picture size comes in as a type, because a typed test repeats its body per type and the base
// class needs both numbers at compile time.
template <class Size>
class EditorPanelsPictures : public EditorPanelsAt<Size::kW, Size::kH> {
protected:
    using Base = EditorPanelsAt<Size::kW, Size::kH>;

    void SetUp() override {
        Base::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop
        // itself before it touches the world.
        if (this->IsSkipped())
            return;
        // A fatal failure in SetUp keeps the test body from running, so no picture is tried
        // without a working GL context.
        ASSERT_TRUE(this->gl.ok()) << this->gl.error();
        // The editing ground stands where the island's stand-in would cover it.
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
        engine::GameObject& sun = this->world.CreateGameObject("Sun");
        sun.transform().SetEulerAngles(engine::Vector3(50.0f, 30.0f, 0.0f));
        auto& light = sun.template AddComponent<engine::Light>();
        light.SetIntensity(0.7f);
        light.SetAmbient(engine::Color(0.55f, 0.58f, 0.65f, 1.0f));
        engine::GameObject& ground = this->world.CreateGameObject("mapPlane", this->root);
        ground.transform().SetLocalScale(engine::Vector3(8.0f, 1.0f, 6.0f));
        ground.template AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Plane());
        ground.template AddComponent<engine::MeshRenderer>();
        plane = &ground.template AddComponent<MapPlane>();
        // A road's ribbon stands in as a band across the ground.
        engine::GameObject& road = this->world.CreateGameObject("road", this->root);
        // Raised by 0.01 so that the band does not share a plane with the ground and flicker
        // through it.
        road.transform().SetPosition(engine::Vector3(0.0f, 0.01f, 4.0f));
        road.transform().SetLocalScale(engine::Vector3(7.0f, 1.0f, 0.5f));
        road.template AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Plane());
        road.template AddComponent<engine::MeshRenderer>();
        roadObject = &road;

        // The record's road is separate from the band drawn above: this one is data for the
        // panels, the band is just scenery.
        auto& row = this->map.Road().emplace_back();
        for (int i = 0; i < 3; ++i)
            row.Waypoints().emplace_back();
        this->map.set_Gold(420);
        this->map.set_LimitTowerLv(2);
        this->map.LimitTowerIDs().push_back(10021);
        this->map.set_MapBgColor(Record(0.42f, 0.62f, 0.35f));
        this->map.set_RoadColor(Record(0.78f, 0.68f, 0.5f));
        // The ground and the band are tinted by hand with the values just put in the record, so
        // that scene and record agree from the start.
        plane->updateColor(engine::Color(0.42f, 0.62f, 0.35f, 1.0f));
        TintBaseColor(road, engine::Color(0.78f, 0.68f, 0.5f, 1.0f));
        // wave refers into the list, so its second entry is added before the next push_back, which
        // could move the elements.
        auto& wave = this->map.mutable_Waves().Data().emplace_back(WaveUI::NewWave());
        GameLib::Data::WaveMonster second = WaveUI::NewEntry();
        second.set_MonsterId(1004);
        second.set_MonsterNum(6);
        second.set_IsBoss(true);
        wave.Monsters().push_back(second);
        this->map.mutable_Waves().Data().push_back(WaveUI::NewWave());
    }

    // Alpha is fixed at 1, so the record's colours are opaque.
    static GameLib::Data::MapColor Record(float r, float g, float b) {
        GameLib::Data::MapColor c;
        c.set_R(r);
        c.set_G(g);
        c.set_B(b);
        c.set_A(1.0f);
        return c;
    }

    // "waves" at the small size gives editor_waves_1280x720.png; the size in the name keeps the
    // two runs from overwriting each other.
    std::string Name(const std::string& what) const {
        return "editor_" + what + "_" + std::to_string(Size::kW) + "x" + std::to_string(Size::kH) + ".png";
    }

    // Both are set in SetUp and point at things the world owns, so nothing here frees them.
    MapPlane* plane = nullptr;
    engine::GameObject* roadObject = nullptr;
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
TYPED_TEST_SUITE(EditorPanelsPictures, Sizes);

// The panels take turns on one ground: a panel is opened, photographed and destroyed, and a step
// follows before the next opens, so that no picture shows two. The last one is left to the
// fixture's teardown.
TYPED_TEST(EditorPanelsPictures, EachPanelOverTheEditingGround) {
    {
        WaveUI& ui = this->template Panel<WaveUI>(EditorTemplatePath::waveui);
        // Wave 0 is the one with two entries, so it is chosen first; index 1 of the monster list
        // is then its second entry.
        ui.waveList.Get()->setSelectIndex(0);
        ui.monsterList.Get()->setSelectIndex(1);
        this->Step(3);
        this->Shoot(this->Name("waves"));
        ui.waveMonsterUI.Get()->iconFun();
        this->Step(3);
        // The three steps before this give the chooser its first frames, so that its list is ready
        // to take a selection.
        ui.waveMonsterUI.Get()->chooseIconUI.Get()->list.Get()->setSelectIndex(3);
        this->Step(3);
        this->Shoot(this->Name("waves_chooser"));
        engine::Destroy(ui.gameObject());
        this->Step(1);
    }
    {
        MapAttrUI& ui = this->template Panel<MapAttrUI>(EditorTemplatePath::mapattrui);
        // The ground and the tint callback are in place before loadAttr, so the colours it loads
        // have somewhere to go. The callback stands in for the editor's roads and paints the one
        // band.
        ui.mp = this->plane;
        ui.tintRoads = [this](const engine::Color& c) { TintBaseColor(*this->roadObject, c); };
        ui.loadAttr();
        this->Step(3);
        this->Shoot(this->Name("attributes"));
        ui.roadColorFun();
        this->Step(3);
        this->Shoot(this->Name("attributes_colour"));
        engine::Destroy(ui.gameObject());
        this->Step(1);
    }
    {
        TowerPosUI& ui = this->template Panel<TowerPosUI>(EditorTemplatePath::towerposui);
        ui.parent = this->root;
        // The slots stand 12 apart in x, so their markers do not overlap in the picture.
        for (const engine::Vector2 at : {engine::Vector2(-12.0f, -6.0f), engine::Vector2(0.0f, 0.0f),
                                          engine::Vector2(12.0f, -6.0f)})
            ui.createTowerHolder(at);
        this->Step(3);
        this->Shoot(this->Name("towerslots"));
        engine::Destroy(ui.gameObject());
        this->Step(1);
    }
    {
        MapPartUI& ui = this->template Panel<MapPartUI>(EditorTemplatePath::mappartui);
        ui.parent = this->root;
        GameLib::UI::UIList& list = *ui.partList.Get();
        list.setSelectIndex(0);
        ui.addFun();
        list.setSelectIndex(12);
        ui.addFun();
        // Moves the second decoration away from the first, which stays where addFun put it.
        // Selecting it afterwards brings up the transform panel at its new place.
        ui.parts()[1]->transform().SetPosition(engine::Vector3(-10.0f, 0.0f, -2.0f));
        this->Step(3);
        ui.selectedPart(*ui.parts()[1]);
        this->Step(3);
        this->Shoot(this->Name("decorations"));
    }
}

}  // namespace
}  // namespace ScreenTest
