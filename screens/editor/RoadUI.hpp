#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/Button.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/editor/RoadComponent.hpp"

namespace GameLogic::UI::MapEditorUI {

// The road panel of the map editor: the roads of the opened map laid out on the editing ground,
// each a ribbon through control nodes that the player adds, inserts, removes and drags. The
// roads reach the map only when it is saved, as their nodes (`curve`) and three lanes
// (`waypoints`). The order of `rcs` is the order of the map's roads. Node operations without a
// selected road do nothing.
class RoadUI final : public engine::Behaviour {
public:
    // The object name of every road ribbon.
    static constexpr std::string_view kRoadName = "road";
    // The lanes every road is saved with.
    static constexpr int kLanes = 3;
    // A road needs a start and an end for its lanes.
    static constexpr std::size_t kMinNodes = 2;

    RoadUI() = default;

    // The editor's scene root; set by the editor screen.
    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::Button> addRoadBtn;
    engine::Ref<engine::Button> removeRoadBtn;
    engine::Ref<engine::Button> addBtn;
    engine::Ref<engine::Button> insertBtn;
    engine::Ref<engine::Button> removeBtn;
    engine::Ref<RoadComponent> rc;
    std::vector<engine::Ref<RoadComponent>> rcs;

    // Replaces the roads on the ground with those of the opened map; a map without roads gets
    // one new road of three nodes.
    void loadRoad();
    // Destroys every road (with its markers); none is selected.
    void clearRoads();
    // A new road, selected; with a record, one node per `curve` point, the last one selected.
    RoadComponent& addRoad(const GameLib::Data::Road* road);
    // A new road of the nodes (0, 0), (1, 0), (2, 0).
    void addRoadFun();
    void addFun();
    void insertFun();
    void removeFun();
    void removeRoadFun();
    void selectRoad(RoadComponent& road);
    void updateRoadColor(const engine::Color& c);

    // The roads as the map stores them, lanes from CalculateWayPoint(3); none when a road has
    // fewer than two nodes, whose index then goes to `shortRoad`.
    std::optional<std::vector<GameLib::Data::Road>> collectRoads(std::size_t* shortRoad = nullptr) const;
    // Stores the roads in the opened map and writes the map file. A road with fewer than two
    // nodes refuses the save with a tip naming it; false then, or when the write failed.
    bool saveFun();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("addRoadBtn", &RoadUI::addRoadBtn)
            .Add("removeRoadBtn", &RoadUI::removeRoadBtn)
            .Add("addBtn", &RoadUI::addBtn)
            .Add("insertBtn", &RoadUI::insertBtn)
            .Add("removeBtn", &RoadUI::removeBtn);
    }

protected:
    void Awake() override;
    // The panel hides itself when it first starts; the editor activates it once, when the first
    // map is opened, so that it exists for the roads of every map.
    void Start() override;

private:
    CurveMeshBuilder* selectedBuilder() const;
    void destroyRoad(RoadComponent& road);
};

// The tip that refuses a save because road `index` has fewer than two nodes.
std::string ShortRoadTip(std::size_t index);

}  // namespace GameLogic::UI::MapEditorUI
