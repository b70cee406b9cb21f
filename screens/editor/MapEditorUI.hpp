#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "framework/view/UIView.hpp"
#include "screens/editor/MapListUI.hpp"
#include "screens/editor/MapPlane.hpp"
#include "screens/editor/RoadUI.hpp"

namespace GameLogic::UI::MapEditorUI {

// The map editor's screen, "mapeditorui": a row of tabs that show and hide the editing panels,
// a save button, a close button, and the scene root "mapEditorLevel" under which every editor
// object of the 3-D scene lives (roads, markers, slots, decorations, the editing ground).
//
// Until a map is opened only the map list and close work. Opening a map loads it into the
// panels; the panels and the save act on the opened map only. Removing the opened map closes
// its panels until another map is opened.
class MapEditorUI final : public GameLib::View::UIView {
public:
    static constexpr std::string_view kSceneRootName = "mapEditorLevel";
    static constexpr std::string_view kGroundName = "mapPlane";

    MapEditorUI() = default;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> mapListBtn;
    engine::Ref<engine::Button> mapBtn;
    engine::Ref<engine::Button> roadBtn;
    engine::Ref<engine::Button> monsterBtn;
    engine::Ref<engine::Button> towerPosBtn;
    engine::Ref<engine::Button> decorationsBtn;
    engine::Ref<engine::Button> saveBtn;
    // The places of the wave, attribute, tower-slot and decoration panels; each is filled from
    // its panel layout when the screen is created, and then refers to the panel made there.
    engine::Ref<engine::GameObject> waveUI;
    engine::Ref<engine::GameObject> mapAttrUI;
    engine::Ref<RoadUI> roadUI;
    engine::Ref<MapListUI> mapListUI;
    engine::Ref<engine::GameObject> towerPosUI;
    engine::Ref<engine::GameObject> mapPartUI;
    engine::Ref<engine::GameObject> mapEditorLevel;
    engine::Ref<MapPlane> mapPlane;

    std::string Name() const override { return "MapEditorUI"; }

    void closeFun();
    // Stores the opened map: roads, then tower slots, then decorations, then the whole table.
    // A map the battle would refuse is not stored: a tip says what is missing.
    void saveFun();
    // Opens map `id`: the first opening activates the panels and the tabs; every opening loads
    // the map into the road, tower-slot, decoration and attribute panels, in this order.
    void changeMapData(std::int32_t id);
    // Closes the opened map's panels and clears its roads; the tabs wait for the next opening.
    void closeMapData();
    void mapListFun();
    void mapFun();
    void roadFun();
    void monsterFun();
    void towerPosFun();
    void decFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("closeBtn", &MapEditorUI::closeBtn)
            .Add("mapListBtn", &MapEditorUI::mapListBtn)
            .Add("mapBtn", &MapEditorUI::mapBtn)
            .Add("roadBtn", &MapEditorUI::roadBtn)
            .Add("monsterBtn", &MapEditorUI::monsterBtn)
            .Add("towerPosBtn", &MapEditorUI::towerPosBtn)
            .Add("decorationsBtn", &MapEditorUI::decorationsBtn)
            .Add("saveBtn", &MapEditorUI::saveBtn)
            .Add("waveUI", &MapEditorUI::waveUI)
            .Add("mapAttrUI", &MapEditorUI::mapAttrUI)
            .Add("roadUI", &MapEditorUI::roadUI)
            .Add("mapListUI", &MapEditorUI::mapListUI)
            .Add("towerPosUI", &MapEditorUI::towerPosUI)
            .Add("mapPartUI", &MapEditorUI::mapPartUI);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Makes the panel of layout `path` inside `place` and points `place` at it; without the
    // layout the place stays empty, with a log line.
    static void fillPanel(engine::Ref<engine::GameObject>& place, std::string_view path);
    static void toggle(engine::GameObject* panel);
    static void hide(engine::GameObject* panel);
    void setTabsInteractable(bool on);

    bool panelsActivated_ = false;
};

}  // namespace GameLogic::UI::MapEditorUI
