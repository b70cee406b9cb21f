/*
 * Runs the map editor screen, connecting its panels, the editing ground and the map list. Awake
 * fills the panel places from their layouts and creates the scene root; Start relies on both when
 * it makes the ground and sets the callbacks. Picking a map leads to changeMapData, which makes it
 * current and then has the panels load it, and closeMapData empties the screen again when the
 * opened map is removed. saveFun tests a copy of the map before any panel writes to the real one.
 */
#include "screens/editor/MapEditorUI.hpp"

#include <array>

#include <fmt/format.h>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/MapEditorControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "screens/editor/EditorTemplatePath.hpp"
#include "screens/editor/MapAttrUI.hpp"
#include "screens/editor/MapPartUI.hpp"
#include "screens/editor/MapSaveCheck.hpp"
#include "screens/editor/TowerPosUI.hpp"
#include "screens/editor/WaveUI.hpp"

namespace GameLogic::UI::MapEditorUI {

namespace {

// The panel component `T` of a place filled from its layout, or none.
template <class T>
T* PanelOf(const engine::Ref<engine::GameObject>& place) {
    // fillPanel points a filled place at its panel, so the component is looked up on the panel
    // itself. An empty reference gives null, which every caller checks.
    engine::GameObject* panel = place.Get();
    return panel != nullptr ? panel->GetComponent<T>() : nullptr;
}

}  // namespace

using GameLogic::Control::GameControl;
using GameLogic::Control::MapEditorControl;

void MapEditorUI::Awake() {
    UIView::Awake();
    // A button missing from the layout is skipped, and the remaining ones still get their
    // handlers.
    const auto attach = [this](const engine::Ref<engine::Button>& button, void (MapEditorUI::*handler)()) {
        if (engine::Button* target = button.Get())
            target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    attach(closeBtn, &MapEditorUI::closeFun);
    attach(mapListBtn, &MapEditorUI::mapListFun);
    attach(mapBtn, &MapEditorUI::mapFun);
    attach(roadBtn, &MapEditorUI::roadFun);
    attach(monsterBtn, &MapEditorUI::monsterFun);
    attach(towerPosBtn, &MapEditorUI::towerPosFun);
    attach(decorationsBtn, &MapEditorUI::decFun);
    attach(saveBtn, &MapEditorUI::saveFun);

    // The edited objects hang under a root of their own in the world, not under this screen, which
    // is why OnDestroy has to destroy it explicitly.
    engine::GameObject& root = engine::World::Current().CreateGameObject(std::string(kSceneRootName));
    mapEditorLevel = &root;
    if (RoadUI* roads = roadUI.Get())
        roads->parent = &root.transform();

    fillPanel(waveUI, EditorTemplatePath::waveui);
    fillPanel(mapAttrUI, EditorTemplatePath::mapattrui);
    fillPanel(towerPosUI, EditorTemplatePath::towerposui);
    fillPanel(mapPartUI, EditorTemplatePath::mappartui);
    // These lookups must follow fillPanel, since the components come with the layouts it makes.
    if (TowerPosUI* slots = PanelOf<TowerPosUI>(towerPosUI))
        slots->parent = &root.transform();
    if (MapPartUI* parts = PanelOf<MapPartUI>(mapPartUI))
        parts->parent = &root.transform();
}

void MapEditorUI::fillPanel(engine::Ref<engine::GameObject>& place, std::string_view path) {
    engine::GameObject* container = place.Get();
    if (container == nullptr)
        return;
    // Asking for the bundle first turns a missing layout into a log line and an empty place, with
    // no load attempted.
    if (!GameLib::Assets::AssetBundleLoader::BundlePathOf(path)) {
        engine::Log::Debug(
            fmt::format("the map editor's panel \"{}\" is not in the content; its place stays empty", path));
        return;
    }
    auto layout = GameLib::Assets::AssetBundleLoader::Load<engine::ObjectTemplate>(container, path);
    engine::GameObject& panel = layout->Instantiate(engine::World::Current());
    panel.transform().SetParent(&container->transform(), false);
    // From here the place means the panel and no longer its container, so toggle, hide and PanelOf
    // all act on the panel.
    place = &panel;
}

void MapEditorUI::Start() {
    // No map is open yet, so the tabs that edit or save one stay off until changeMapData; the
    // close and map list buttons are not affected.
    setTabsInteractable(false);
    if (MapListUI* list = mapListUI.Get()) {
        // The list's callbacks hold a reference and resolve it on each call, as a plain `this`
        // would dangle if the list outlived the screen.
        list->call = [self = engine::Ref<MapEditorUI>(this)](std::int32_t id) {
            if (MapEditorUI* screen = self.Get())
                screen->changeMapData(id);
        };
        list->openedMapRemoved = [self = engine::Ref<MapEditorUI>(this)] {
            if (MapEditorUI* screen = self.Get())
                screen->closeMapData();
        };
    }
    MapPlane& ground =
        GameControl::CreateFromTemplate<MapPlane>(kGroundName, GameLogic::Data::TemplatePath::mapplane);
    if (engine::GameObject* root = mapEditorLevel.Get())
        ground.transform().SetParent(&root->transform(), true);
    mapPlane = &ground;
    // A click on the empty ground puts the decoration's transform panel away.
    ground.clicked = [parts = engine::Ref<MapPartUI>(PanelOf<MapPartUI>(mapPartUI))] {
        if (MapPartUI* panel = parts.Get())
            panel->showMPT(nullptr, false);
    };
    MapEditorControl::updateMapIDs();
    // The count is taken from the road panel at the moment of the call, so it includes roads not
    // saved yet; without a road panel it is 0.
    if (WaveUI* waves = PanelOf<WaveUI>(waveUI))
        waves->editedRoadCount = [roads = roadUI] {
            const RoadUI* panel = roads.Get();
            return panel != nullptr ? static_cast<int>(panel->rcs.size()) : 0;
        };
    if (MapAttrUI* attributes = PanelOf<MapAttrUI>(mapAttrUI)) {
        attributes->mp = &ground;
        attributes->tintRoads = [roads = roadUI](const engine::Color& c) {
            if (RoadUI* panel = roads.Get())
                panel->updateRoadColor(c);
        };
    }
}

void MapEditorUI::OnDestroy() {
    if (engine::GameObject* root = mapEditorLevel.Get())
        engine::Destroy(*root);
    mapEditorLevel = nullptr;
    UIView::OnDestroy();
}

void MapEditorUI::setTabsInteractable(bool on) {
    for (const engine::Ref<engine::Button>* button :
         std::array{&mapBtn, &roadBtn, &monsterBtn, &towerPosBtn, &decorationsBtn, &saveBtn})
        if (engine::Button* target = button->Get())
            target->SetInteractable(on);
}

void MapEditorUI::closeFun() {
    GameControl::mapEditorBackToMainScene();
}

// The order matters: the map becomes current first, then the panels are activated, and only then
// do they load.
void MapEditorUI::changeMapData(std::int32_t id) {
    MapEditorControl::changeMapData(id);
    if (!panelsActivated_) {
        // Each hides itself again when it first starts; activated once so that it exists for
        // the loads below and every later opening.
        panelsActivated_ = true;
        for (engine::GameObject* panel : {roadUI.Get() == nullptr ? nullptr : &roadUI->gameObject(),
                                          towerPosUI.Get(), mapPartUI.Get(), mapAttrUI.Get()})
            if (panel != nullptr)
                panel->SetActive(true);
    }
    setTabsInteractable(true);
    if (RoadUI* roads = roadUI.Get())
        roads->loadRoad();
    if (TowerPosUI* slots = PanelOf<TowerPosUI>(towerPosUI))
        slots->loadTowerPos();
    if (MapPartUI* parts = PanelOf<MapPartUI>(mapPartUI))
        parts->loadPart();
    if (MapAttrUI* attributes = PanelOf<MapAttrUI>(mapAttrUI))
        attributes->loadAttr();
}

// The current map is dropped before anything else, so the load calls below run with no map open.
void MapEditorUI::closeMapData() {
    MapEditorControl::changeMapData(std::nullopt);
    if (RoadUI* roads = roadUI.Get()) {
        roads->clearRoads();
        hide(&roads->gameObject());
    }
    // The tower slots and decorations of the removed map leave the ground with their panels.
    if (TowerPosUI* slots = PanelOf<TowerPosUI>(towerPosUI))
        slots->loadTowerPos();
    if (MapPartUI* parts = PanelOf<MapPartUI>(mapPartUI))
        parts->loadPart();
    for (engine::GameObject* panel : {waveUI.Get(), mapAttrUI.Get(), towerPosUI.Get(), mapPartUI.Get()})
        hide(panel);
    setTabsInteractable(false);
}

// Everything that can refuse the save comes first. A refusal shows a tip and returns before any
// panel's saveFun or the file write has run.
void MapEditorUI::saveFun() {
    GameLib::Data::MapData* map = MapEditorControl::currentMapData();
    const GameLogic::Data::PBData* holder = MapEditorControl::pb();
    RoadUI* roads = roadUI.Get();
    if (map == nullptr || holder == nullptr || roads == nullptr)
        return;
    std::size_t shortRoad = 0;
    // When a road is too short there is no result, and `shortRoad` tells the tip which road to
    // name.
    std::optional<std::vector<GameLib::Data::Road>> collected = roads->collectRoads(&shortRoad);
    if (!collected) {
        GameControl::showTooltip(ShortRoadTip(shortRoad), 0.5f, 1.5f);
        return;
    }
    // The map as it would be stored; tower slots and decorations come from positions on the
    // ground, which are always finite.
    GameLib::Data::MapData stored = *map;
    // The copy's roads are replaced by those now in the road panel, so the check judges the
    // current edits and not the roads of the last save.
    stored.Road().clear();
    for (const GameLib::Data::Road& road : *collected)
        stored.Road().push_back(road);
    if (const std::optional<std::string> refusal = MapSaveRefusal(stored, *holder)) {
        GameControl::showTooltip(*refusal, 0.5f, 1.5f);
        return;
    }
    // The attributes panel is not asked to save here: its values reach the map through its own OK,
    // so a colour or gold amount changed without it is not stored.
    roads->saveFun();
    if (TowerPosUI* slots = PanelOf<TowerPosUI>(towerPosUI))
        slots->saveFun();
    if (MapPartUI* parts = PanelOf<MapPartUI>(mapPartUI))
        parts->saveFun();
    // The file is written once, after roads, slots and decorations are all in the map.
    MapEditorControl::saveMapData();
}

// Null is accepted here and in hide, so the tab handlers can pass on a place that may be empty.
void MapEditorUI::toggle(engine::GameObject* panel) {
    if (panel != nullptr)
        panel->SetActive(!panel->activeSelf());
}

void MapEditorUI::hide(engine::GameObject* panel) {
    if (panel != nullptr)
        panel->SetActive(false);
}

void MapEditorUI::mapListFun() {
    toggle(mapListUI.Get() == nullptr ? nullptr : &mapListUI->gameObject());
}

void MapEditorUI::mapFun() {
    toggle(mapAttrUI.Get());
}

void MapEditorUI::monsterFun() {
    toggle(waveUI.Get());
}

void MapEditorUI::decFun() {
    toggle(mapPartUI.Get());
}

// The road and tower-slot panels exclude each other: each handler hides the other panel before
// toggling its own. The remaining panels open and close independently.
void MapEditorUI::roadFun() {
    hide(towerPosUI.Get());
    toggle(roadUI.Get() == nullptr ? nullptr : &roadUI->gameObject());
}

void MapEditorUI::towerPosFun() {
    hide(roadUI.Get() == nullptr ? nullptr : &roadUI->gameObject());
    toggle(towerPosUI.Get());
}

}  // namespace GameLogic::UI::MapEditorUI
