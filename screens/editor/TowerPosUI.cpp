/*
 * Turns the tower points of the edited map into marker objects and back again. loadTowerPos
 * replaces the markers with one per stored point, and saveFun rewrites the points from where the
 * markers stand, so adding or removing a marker leaves the map data alone until then. A click on a
 * marker sets _selectTh, which removeFun acts on. After another map becomes current, loadTowerPos
 * has to run before saveFun, or the old map's markers would be written into the new one.
 */
#include "screens/editor/TowerPosUI.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "screens/editor/EditedMap.hpp"

using GameLogic::Control::GameControl;

namespace GameLogic::UI::MapEditorUI {

void TowerPosUI::Awake() {
    if (engine::Button* button = addBtn.Get())
        button->onClick.AddListener(*this, [this] { addFun(); });
    if (engine::Button* button = removeBtn.Get())
        button->onClick.AddListener(*this, [this] { removeFun(); });
}

void TowerPosUI::Start() {
    // The editor shows the panel once when the first map is opened; the tab shows it after.
    gameObject().SetActive(false);
}

std::vector<MapEditorTowerHolder*> TowerPosUI::towerHolders() const {
    std::vector<MapEditorTowerHolder*> live;
    // A destroyed marker can still be reachable for a while, so one that is pending destruction is
    // left out as well as one that is gone.
    for (const auto& marker : _towerHolders)
        if (MapEditorTowerHolder* th = marker.Get(); th != nullptr && !th->gameObject().IsDestroyPending())
            live.push_back(th);
    return live;
}

void TowerPosUI::loadTowerPos() {
    // The markers are destroyed before the list is cleared, because towerHolders reads that list.
    // With no current map the panel simply ends up empty.
    for (MapEditorTowerHolder* th : towerHolders())
        engine::Destroy(th->gameObject());
    _towerHolders.clear();
    _selectTh = nullptr;
    const GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr)
        return;
    for (const GameLib::Data::Point& point : map->TowerPos())
        createTowerHolder(engine::Vector2(point.X(), point.Y()));
}

MapEditorTowerHolder& TowerPosUI::createTowerHolder(engine::Vector2 p) {
    auto& th = GameControl::CreateFromTemplate<MapEditorTowerHolder>("towerHolder",
                                                                     GameLogic::Data::TemplatePath::mapEditorTH);
    th.transform().SetParent(parent.Get(), false);
    // Map points lie on the ground plane: point (3, 5) stands at world (3, 0, 5), and saveFun
    // reads x and z back.
    th.transform().SetPosition(engine::Vector3(p.x, 0.0f, p.y));
    th.call = [this](MapEditorTowerHolder& clicked) { selectedTowerHolder(clicked); };
    _towerHolders.emplace_back(&th);
    return th;
}

void TowerPosUI::selectedTowerHolder(MapEditorTowerHolder& th) {
    _selectTh = &th;
}

void TowerPosUI::addFun() {
    createTowerHolder(engine::Vector2(0.0f, 0.0f));
}

void TowerPosUI::removeFun() {
    MapEditorTowerHolder* th = _selectTh.Get();
    if (th == nullptr)
        return;
    _towerHolders.erase(std::remove_if(_towerHolders.begin(), _towerHolders.end(),
                                       [th](const engine::Ref<MapEditorTowerHolder>& m) { return m.Get() == th; }),
                        _towerHolders.end());
    engine::Destroy(th->gameObject());
    _selectTh = nullptr;
}

void TowerPosUI::saveFun() {
    GameLib::Data::MapData* map = EditedMap::current();
    if (map == nullptr)
        return;
    map->TowerPos().clear();
    for (const MapEditorTowerHolder* th : towerHolders()) {
        const engine::Vector3 at = th->transform().position();
        GameLib::Data::Point& point = map->TowerPos().emplace_back();
        point.set_X(at.x);
        point.set_Y(at.z);
    }
    EditedMap::save();
}

}  // namespace GameLogic::UI::MapEditorUI
