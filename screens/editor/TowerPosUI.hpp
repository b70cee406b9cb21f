#pragma once

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Button.hpp"
#include "screens/editor/MapEditorTowerHolder.hpp"

namespace GameLogic::UI::MapEditorUI {

// The tower-slot panel of the map editor: one marker on the editing ground per tower base of the
// map being edited, added at the origin, dragged, removed, and stored in the map by saveFun.
class TowerPosUI final : public engine::Behaviour {
public:
    // The editor's scene root, under which the markers are made.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Button> addBtn;
    engine::Ref<engine::Button> removeBtn;

    void loadTowerPos();
    MapEditorTowerHolder& createTowerHolder(engine::Vector2 p);
    void selectedTowerHolder(MapEditorTowerHolder& th);
    void addFun();
    void removeFun();
    void saveFun();

    // The live markers in creation order, and the selected one (none).
    std::vector<MapEditorTowerHolder*> towerHolders() const;
    MapEditorTowerHolder* selected() const { return _selectTh.Get(); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("parent", &TowerPosUI::parent)
            .Add("addBtn", &TowerPosUI::addBtn)
            .Add("removeBtn", &TowerPosUI::removeBtn);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<engine::Ref<MapEditorTowerHolder>> _towerHolders;
    engine::Ref<MapEditorTowerHolder> _selectTh;
};

}  // namespace GameLogic::UI::MapEditorUI
