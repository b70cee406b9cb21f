/*
 * Places a tower's rally flag, lets the pointer drag it over the ground and hands the new point to
 * the tower on a valid drop. PlaceFor links flag and tower both ways; the drag handlers then move
 * the flag, and the end of a drag calls Drop. flagPos and _offsetPos are set when a drag begins
 * and serve until it ends.
 */
#include "units/towers/ArmyFlag.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

ArmyFlag& ArmyFlag::PlaceFor(Tower& t) {
    t.ShowAttackRangeView(true);
    ArmyFlag* flag = t.armyFlag.Get();
    // A flag already marked for destruction can still be reached through the reference, so it
    // counts as none and a new one is made.
    if (flag == nullptr || flag->gameObject().IsDestroyPending()) {
        flag = &GameLogic::Control::GameControl::CreateFromTemplate<ArmyFlag>(
            "armyFlag", GameLogic::Data::TemplatePath::soldierFlag);
        t.armyFlag = flag;
    }
    flag->transform().SetPosition(t.rallyPoint);
    flag->tower = &t;
    return *flag;
}

void ArmyFlag::updatePos(const engine::Vector2& screenPoint) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    float enter = 0.0f;
    if (_floor.Raycast(ray, enter))
        transform().SetPosition(ray.GetPoint(enter));
}

void ArmyFlag::OnBeginDrag(const engine::PointerEventData& eventData) {
    flagPos = transform().position();
    updatePos(eventData.position);
    // With the flag at (4, 0, 4) and the pointer on (5, 0, 4), the offset is (1, 0, 0); a pointer
    // at (7, 0, 4) then puts the flag at (6, 0, 4), so it does not jump to the pointer.
    _offsetPos = transform().position() - flagPos;
}

void ArmyFlag::followPointer(const engine::Vector2& screenPoint) {
    updatePos(screenPoint);
    transform().SetPosition(transform().position() - _offsetPos);
}

void ArmyFlag::OnDrag(const engine::PointerEventData& eventData) {
    followPointer(eventData.position);
}

void ArmyFlag::OnEndDrag(const engine::PointerEventData& eventData) {
    followPointer(eventData.position);
    Drop();
}

bool ArmyFlag::Drop() {
    Tower* t = tower.Get();
    if (t == nullptr || t->isDead)
        return false;
    const engine::Vector3 at = transform().position();
    // A drop exactly at the range is accepted. A refused one leaves the range disc showing and the
    // flag in place for another try.
    if (engine::Vector3::Distance(at, t->transform().position()) > t->attackRange) {
        transform().SetPosition(flagPos);
        return false;
    }
    // Set before RallPointChange, so an override that moves soldiers reads the new point.
    t->rallyPoint = at;
    t->RallPointChange();
    t->ShowAttackRangeView(false);
    // The object goes at the end of the frame; the tower asks for a new flag at once.
    t->armyFlag = nullptr;
    if (!gameObject().IsDestroyPending())
        engine::Destroy(gameObject());
    return true;
}

}  // namespace GameLogic::Map::Unit
