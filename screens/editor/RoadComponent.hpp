#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "screens/editor/RoadNode.hpp"

namespace GameLogic::UI::MapEditorUI {

// One road of the map editor: ties the road's builder to its node markers, marker i standing
// for node i. A click on the ribbon selects the road (`call`); a marker moved or clicked moves
// or selects its node. Destroying the road destroys its markers.
class RoadComponent final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    // The object name of every marker (template "map/cube").
    static constexpr std::string_view kNodeName = "roadNode";

    RoadComponent() = default;

    engine::Ref<CurveMeshBuilder> cmb;
    std::function<void(RoadComponent&)> call;
    std::vector<engine::Ref<RoadNode>> _roadNodes;

    void OnPointerClick(const engine::PointerEventData& eventData) override;

    // A marker at ground point (pos.x, 0, pos.y) under the road's parent, appended or inserted
    // at `index`; its sibling order follows the node order.
    void addNodeItem(engine::Vector2 pos);
    void insertNodeItem(engine::Vector2 pos, int index);
    void removeNodeItem(int index);
    // Node i of the marker `rn` becomes the selected node and moves to `pos`.
    void moveNode(RoadNode& rn, engine::Vector2 pos);
    // -1 when `rn` is not one of this road's markers.
    int getNodeItemIndex(const RoadNode& rn) const;
    void showNode();
    void hideNode();
    // Tints the ribbon through its own property block; the shared material stays.
    void updateColor(const engine::Color& c);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        (void)fields;
    }

protected:
    void OnDestroy() override;

private:
    RoadNode& makeNode(engine::Vector2 pos);
};

// Sets the colour property "_BaseColor" of the object's mesh renderer through its property
// block, as the battle tints its ground and roads.
void TintBaseColor(engine::GameObject& object, const engine::Color& c);

}  // namespace GameLogic::UI::MapEditorUI
