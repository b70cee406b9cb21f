/*
 * Keeps the road list, each road's curve nodes and the markers for those nodes in step. Loading
 * rebuilds them from the opened map's stored curves; the buttons then edit the selected road `rc`
 * at its builder's selected node, changing builder and markers together. A click on a ribbon
 * returns through the callback set in addRoad and changes the selection. Saving converts the nodes
 * to curve points and lanes and hands over all roads at once, or none if one is too short.
 */
#include "screens/editor/RoadUI.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "game/control/GameControl.hpp"
#include "game/control/MapEditorControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/map/MapPath.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/TextFormat.hpp"

namespace GameLogic::UI::MapEditorUI {

using GameLogic::Control::GameControl;
using GameLogic::Control::MapEditorControl;

namespace {

GameLib::Data::Point ToPoint(engine::Vector2 v) {
    GameLib::Data::Point point;
    point.set_X(v.x);
    point.set_Y(v.y);
    return point;
}

engine::Color ToColor(const GameLib::Data::MapColor& c) {
    return {c.R(), c.G(), c.B(), c.A()};
}

}  // namespace

std::string ShortRoadTip(std::size_t index) {
    return TextFormat::Format(GameControl::getLang(LanguageKey::mapEditor_roadTooShort),
                              {std::to_string(index)});
}

void RoadUI::Awake() {
    // Each button is optional: an unset reference is skipped. The listener is registered with this
    // panel as its owner.
    const auto attach = [this](const engine::Ref<engine::Button>& button, void (RoadUI::*handler)()) {
        if (engine::Button* target = button.Get())
            target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    attach(addRoadBtn, &RoadUI::addRoadFun);
    attach(removeRoadBtn, &RoadUI::removeRoadFun);
    attach(addBtn, &RoadUI::addFun);
    attach(insertBtn, &RoadUI::insertFun);
    attach(removeBtn, &RoadUI::removeFun);
}

void RoadUI::Start() {
    gameObject().SetActive(false);
}

// Null when no road is selected or its builder is gone. Callers that get a builder may therefore
// use `rc` without a further check.
CurveMeshBuilder* RoadUI::selectedBuilder() const {
    RoadComponent* road = rc.Get();
    return road == nullptr ? nullptr : road->cmb.Get();
}

void RoadUI::destroyRoad(RoadComponent& road) {
    // The markers go with the road (RoadComponent::OnDestroy), but only at the end of the
    // frame; hidden now, so the ground shows the edit at once.
    road.hideNode();
    engine::Destroy(road.gameObject());
}

void RoadUI::clearRoads() {
    for (const engine::Ref<RoadComponent>& road : rcs)
        if (RoadComponent* target = road.Get())
            destroyRoad(*target);
    rcs.clear();
    rc = nullptr;
}

// The old roads are cleared before the map is looked up, so with no map open the ground ends up
// empty. Each addRoad selects its road and hides the previous one's markers, which leaves the last
// road selected after loading.
void RoadUI::loadRoad() {
    clearRoads();
    const GameLib::Data::MapData* map = MapEditorControl::currentMapData();
    if (map == nullptr)
        return;
    for (const GameLib::Data::Road& road : map->Road())
        addRoad(&road);
    if (map->Road().empty())
        addRoadFun();
}

RoadComponent& RoadUI::addRoad(const GameLib::Data::Road* road) {
    // The battle's road template, so that the ribbon drawn here, and the lanes saved from it,
    // have the smoothness and width the battle draws.
    CurveMeshBuilder& builder =
        GameControl::CreateFromTemplate<CurveMeshBuilder>(kRoadName, GameLogic::Data::TemplatePath::road);
    // A battle road's taps send the hero; here a tap selects the road.
    if (auto* battleInput = builder.gameObject().GetComponent<GameLogic::Map::MapPath>())
        engine::World::Current().DestroyImmediate(*battleInput);
    // Whatever nodes the template carries are dropped, because no markers exist for them and node
    // i must match marker i.
    builder.nodeList.clear();
    builder.selectedNodeIndex = -1;
    builder.SetRefreshMesh(true);
    if (engine::Transform* root = parent.Get())
        builder.transform().SetParent(root, false);

    RoadComponent& component = builder.gameObject().AddComponent<RoadComponent>();
    component.cmb = &builder;
    component.call = [self = engine::Ref<RoadUI>(this)](RoadComponent& clicked) {
        if (RoadUI* panel = self.Get())
            panel->selectRoad(clicked);
    };
    rcs.emplace_back(&component);
    // Selected before the nodes are added: the previous road's markers are hidden here, and
    // addRoadFun relies on the new road being the one addFun extends.
    selectRoad(component);
    // A new road takes the map's stored road colour; without one it keeps the template's look.
    if (const GameLib::Data::MapData* map = MapEditorControl::currentMapData())
        if (const GameLib::Data::MapColor* color = map->RoadColor())
            component.updateColor(ToColor(*color));
    if (road != nullptr)
        for (const GameLib::Data::Point& point : road->Curve()) {
            const engine::Vector2 at(point.X(), point.Y());
            builder.AddNode(at);
            builder.selectedNodeIndex = static_cast<int>(builder.nodeList.size()) - 1;
            component.addNodeItem(at);
        }
    return component;
}

// Relies on addRoad having selected the new road. The first addFun places (0, 0), and the next two
// each step 1 to the right of the last node.
void RoadUI::addRoadFun() {
    addRoad(nullptr);
    for (int i = 0; i < 3; ++i)
        addFun();
}

void RoadUI::addFun() {
    CurveMeshBuilder* builder = selectedBuilder();
    if (builder == nullptr)
        return;
    const engine::Vector2 at = builder->nodeList.empty()
                                   ? engine::Vector2(0.0f, 0.0f)
                                   : builder->nodeList.back() + engine::Vector2(1.0f, 0.0f);
    // The node goes into the builder first, then its marker, both at the end, so their indices
    // agree.
    builder->AddNode(at);
    builder->selectedNodeIndex = static_cast<int>(builder->nodeList.size()) - 1;
    rc->addNodeItem(at);
}

void RoadUI::insertFun() {
    CurveMeshBuilder* builder = selectedBuilder();
    if (builder == nullptr)
        return;
    // The new node goes in front of the selected one. Between (0, 0) and (2, 0) with i = 1 it
    // lands at (1, 0); with i = 0 there is no earlier node, so it lands at (-1, 0), one unit left
    // of the first.
    const int i = builder->selectedNodeIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= builder->nodeList.size())
        return;
    const std::vector<engine::Vector2>& nodes = builder->nodeList;
    const engine::Vector2 at =
        i > 0 ? (nodes[static_cast<std::size_t>(i) - 1] + nodes[static_cast<std::size_t>(i)]) * 0.5f
              : nodes[0] - engine::Vector2(1.0f, 0.0f);
    builder->InsertNode(i, at);
    // The inserted node now has index i and becomes the selected one, so a repeated insert halves
    // the gap before it again.
    builder->selectedNodeIndex = i;
    rc->insertNodeItem(at, i);
}

void RoadUI::removeFun() {
    CurveMeshBuilder* builder = selectedBuilder();
    if (builder == nullptr)
        return;
    const int i = builder->selectedNodeIndex;
    if (i < 0 || static_cast<std::size_t>(i) >= builder->nodeList.size())
        return;
    builder->RemoveNode(i);
    rc->removeNodeItem(i);
    // Removing the last of three nodes (i = 2) leaves two, so the selection steps back to node 1.
    // Removing the only node gives -1, meaning none.
    if (static_cast<std::size_t>(i) >= builder->nodeList.size())
        builder->selectedNodeIndex = i - 1;
    if (!builder->nodeList.empty())
        return;
    // A road without nodes is removed altogether. It leaves `rcs` at once because destruction
    // waits for the end of the frame, and an empty road still listed would make collectRoads
    // refuse the save.
    RoadComponent* emptied = rc.Get();
    std::erase_if(rcs, [emptied](const engine::Ref<RoadComponent>& road) { return road.Get() == emptied; });
    destroyRoad(*emptied);
    rc = nullptr;
    // Selects the first road still alive, so the node buttons keep working; with none left, `rc`
    // stays null.
    for (const engine::Ref<RoadComponent>& road : rcs)
        if (RoadComponent* first = road.Get()) {
            selectRoad(*first);
            break;
        }
}

// Unlike removeFun, this selects no other road, so node buttons do nothing until a road is clicked
// or added.
void RoadUI::removeRoadFun() {
    RoadComponent* selected = rc.Get();
    if (selected == nullptr)
        return;
    std::erase_if(rcs, [selected](const engine::Ref<RoadComponent>& road) { return road.Get() == selected; });
    destroyRoad(*selected);
    rc = nullptr;
}

// Selecting the road that is already selected skips the hiding and just shows its markers again.
void RoadUI::selectRoad(RoadComponent& road) {
    if (RoadComponent* previous = rc.Get(); previous != nullptr && previous != &road)
        previous->hideNode();
    rc = &road;
    road.showNode();
}

void RoadUI::updateRoadColor(const engine::Color& c) {
    for (const engine::Ref<RoadComponent>& road : rcs)
        if (RoadComponent* target = road.Get())
            target->updateColor(c);
}

// All or nothing: one short road discards the roads gathered so far. An empty `rcs` gives an empty
// list, which is a success and differs from none.
std::optional<std::vector<GameLib::Data::Road>> RoadUI::collectRoads(std::size_t* shortRoad) const {
    std::vector<GameLib::Data::Road> roads;
    for (std::size_t r = 0; r < rcs.size(); ++r) {
        const RoadComponent* component = rcs[r].Get();
        const CurveMeshBuilder* builder = component == nullptr ? nullptr : component->cmb.Get();
        // Entries whose road or builder is gone are skipped, but they still count in `r`, so the
        // reported index is the position in `rcs`.
        if (builder == nullptr)
            continue;
        const std::optional<CurveMeshBuilder::Lanes> lanes = builder->CalculateWayPoint(kLanes);
        if (builder->nodeList.size() < kMinNodes || !lanes) {
            if (shortRoad != nullptr)
                *shortRoad = r;
            return std::nullopt;
        }
        GameLib::Data::Road& road = roads.emplace_back();
        for (int lane = 0; lane < kLanes; ++lane) {
            GameLib::Data::Waypoints& points = road.Waypoints().emplace_back();
            for (const engine::Vector2& point : (*lanes)[static_cast<std::size_t>(lane)])
                points.Points().push_back(ToPoint(point));
        }
        // The nodes are stored beside the lanes because loadRoad rebuilds a road from its curve
        // alone.
        for (const engine::Vector2& node : builder->nodeList)
            road.Curve().push_back(ToPoint(node));
    }
    return roads;
}

// Nothing is handed to MapEditorControl unless every collected road has its lanes, so a refused
// save leaves the map's stored roads unchanged.
bool RoadUI::saveFun() {
    std::size_t shortRoad = 0;
    std::optional<std::vector<GameLib::Data::Road>> roads = collectRoads(&shortRoad);
    if (!roads) {
        GameControl::showTooltip(ShortRoadTip(shortRoad), 0.5f, 1.5f);
        return false;
    }
    return MapEditorControl::saveRoad(std::move(*roads));
}

}  // namespace GameLogic::UI::MapEditorUI
