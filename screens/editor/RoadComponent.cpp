/*
 * Keeps a road's markers in the same order as its builder's nodes, so that a marker's place in
 * `_roadNodes` is its node index. Markers report clicks and drags through a callback, which looks
 * up that index and moves the builder's node. Adding, inserting or removing a marker here leaves
 * the builder untouched, so the caller has to make the matching change there.
 */
#include "screens/editor/RoadComponent.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"

namespace GameLogic::UI::MapEditorUI {

// Reads the renderer's current block before writing it back, so other properties set in it survive
// the tint. An object without a mesh renderer is left as it is.
void TintBaseColor(engine::GameObject& object, const engine::Color& c) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr)
        return;
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    block.SetColor("_BaseColor", c);
    renderer->SetPropertyBlock(block);
}

void RoadComponent::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (call)
        call(*this);
}

RoadNode& RoadComponent::makeNode(engine::Vector2 pos) {
    RoadNode& node = GameLogic::Control::GameControl::CreateFromTemplate<RoadNode>(
        kNodeName, GameLogic::Data::TemplatePath::cube);
    node.transform().SetParent(transform().parent(), false);
    node.transform().SetPosition(engine::Vector3(pos.x, 0.0f, pos.y));
    node.pos = pos;
    // The callback holds a Ref instead of a bare `this`, so a marker that outlives its road finds
    // null and does nothing.
    node.call = [self = engine::Ref<RoadComponent>(this)](RoadNode& rn, engine::Vector2 at) {
        if (RoadComponent* road = self.Get())
            road->moveNode(rn, at);
    };
    return node;
}

void RoadComponent::addNodeItem(engine::Vector2 pos) {
    RoadNode& node = makeNode(pos);
    if (!_roadNodes.empty())
        if (RoadNode* last = _roadNodes.back().Get())
            node.transform().SetSiblingIndex(last->transform().GetSiblingIndex() + 1);
    _roadNodes.emplace_back(&node);
}

// A negative index is treated as 0, and one at or past the end appends: with three markers, -2
// inserts at the front and 3 or 7 goes last.
void RoadComponent::insertNodeItem(engine::Vector2 pos, int index) {
    if (index < 0)
        index = 0;
    if (static_cast<std::size_t>(index) >= _roadNodes.size()) {
        addNodeItem(pos);
        return;
    }
    RoadNode& node = makeNode(pos);
    if (RoadNode* before = _roadNodes[static_cast<std::size_t>(index)].Get())
        node.transform().SetSiblingIndex(before->transform().GetSiblingIndex());
    _roadNodes.insert(_roadNodes.begin() + index, engine::Ref<RoadNode>(&node));
}

void RoadComponent::removeNodeItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _roadNodes.size())
        return;
    // Fetched before the erase, after which this index would name the next marker.
    RoadNode* node = _roadNodes[static_cast<std::size_t>(index)].Get();
    _roadNodes.erase(_roadNodes.begin() + index);
    if (node != nullptr)
        engine::Destroy(node->gameObject());
}

// The index is looked up on every call because inserts and removals shift it. A plain click
// arrives here too, with the marker's own position, so it selects the node without displacing it.
void RoadComponent::moveNode(RoadNode& rn, engine::Vector2 pos) {
    const int i = getNodeItemIndex(rn);
    CurveMeshBuilder* builder = cmb.Get();
    if (i < 0 || builder == nullptr)
        return;
    builder->selectedNodeIndex = i;
    builder->MoveNode(i, pos);
}

int RoadComponent::getNodeItemIndex(const RoadNode& rn) const {
    for (std::size_t i = 0; i < _roadNodes.size(); ++i)
        if (_roadNodes[i].Get() == &rn)
            return static_cast<int>(i);
    return -1;
}

void RoadComponent::showNode() {
    for (const engine::Ref<RoadNode>& node : _roadNodes)
        if (RoadNode* marker = node.Get())
            marker->gameObject().SetActive(true);
}

void RoadComponent::hideNode() {
    for (const engine::Ref<RoadNode>& node : _roadNodes)
        if (RoadNode* marker = node.Get())
            marker->gameObject().SetActive(false);
}

void RoadComponent::updateColor(const engine::Color& c) {
    TintBaseColor(gameObject(), c);
}

// Markers are siblings of the road, not its children, so they have to be destroyed explicitly.
void RoadComponent::OnDestroy() {
    for (const engine::Ref<RoadNode>& node : _roadNodes)
        if (RoadNode* marker = node.Get())
            engine::Destroy(marker->gameObject());
    _roadNodes.clear();
    call = nullptr;
}

}  // namespace GameLogic::UI::MapEditorUI
