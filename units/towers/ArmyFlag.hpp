#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace GameLogic::Map::Unit {

class Tower;

// The rally flag the player drags over the battle ground to move a tower's rally point. The
// battle menus make it for a soldier-keeping tower and put it at the tower's rally point. A drop
// within the tower's attack range moves the rally point, tells the tower and takes the flag
// away; a drop beyond it sends the flag back to where the drag began. Its template carries the
// collider that receives the drags.
class ArmyFlag final : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // The ground: straight up, through the origin.
    engine::Plane _floor{engine::Vector3::up, engine::Vector3::zero};
    engine::Ref<Tower> tower;
    // Where the flag stood when the current drag began.
    engine::Vector3 flagPos;
    // The flag's offset from the pointer's ground point, kept through a drag.
    engine::Vector3 _offsetPos;

    // The battle menus' flag button: shows t's range, makes t's flag on first use and puts it
    // at t's rally point.
    static ArmyFlag& PlaceFor(Tower& t);

    // Puts the flag where the main camera's ray through `screenPoint` meets the ground; leaves
    // it where it is when the ray misses the ground or there is no main camera.
    void updatePos(const engine::Vector2& screenPoint);
    // The drop: accepted within the tower's range (the rally point moves and the flag goes),
    // refused beyond it. Returns whether it was accepted.
    bool Drop();

    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields&) {}

private:
    void followPointer(const engine::Vector2& screenPoint);
};

}  // namespace GameLogic::Map::Unit
