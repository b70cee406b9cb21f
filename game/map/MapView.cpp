/*
 * Converts pointer events on the ground into camera movement and menu events. A drag stores the
 * camera position and finger position at its start; each later drag event projects the start and
 * current finger points onto the ground and places the camera from the difference. OnBeginDrag
 * therefore has to run before OnDrag. The skill-range marker is separate from this: one handle
 * shared by all callers through a static method.
 */
#include "game/map/MapView.hpp"

#include <any>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/camera/CameraControl.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/TemplatePath.hpp"

namespace GameLogic::Map {

namespace {

using GameLib::Event::EventCenter;
using GameLogic::Data::GameLogicEventConst;

// The marker outlives any one battle; a handle, so a marker destroyed with its scene is made anew.
engine::Ref<engine::Transform> _sr;

// The constant is there for the side effect of its initialisation. The reset clears only the
// handle, so the next skillRange() call makes a new marker.
[[maybe_unused]] const bool kStaticsReset = engine::StaticResets::Register(
    engine::StaticLayer::Game, "GameLogic::Map::MapView", [] { _sr = nullptr; });

}  // namespace

engine::Transform& MapView::skillRange() {
    if (engine::Transform* marker = _sr.Get())
        return *marker;
    auto& marker = GameLogic::Control::GameControl::CreateFromTemplate<engine::Transform>(
        "skillRange", GameLogic::Data::TemplatePath::skillrange);
    // Only a new marker is hidden here; an existing one is returned in whatever state its last
    // user left it, so callers switch it on and off themselves.
    marker.gameObject().SetActive(false);
    _sr = &marker;
    return marker;
}

void MapView::CloseMenus() {
    // This event carries an explicit false; the three after it go out without data.
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerMenu, std::any(false));
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerUpgrader);
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill);
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo);
}

void MapView::Start() {
    _pbData = dynamic_cast<GameLogic::Data::PBData*>(
        GameLib::Data::DataManager::getData(GameLogic::Data::PBData::name));
    // Looked up once: without a main camera at this moment cc stays empty, and later drags pan
    // without the clamp.
    if (engine::Camera* camera = engine::Camera::main())
        cc = camera->gameObject().GetComponent<CameraControl>();
}

engine::Vector3 MapView::updatePos(float x, float y) const {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return engine::Vector3::zero;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector2(x, y));
    float enter = 0.0f;
    // A ray that runs parallel to the ground or points away from it has no hit; otherwise enter is
    // the distance along the ray to the ground.
    if (!_floor.Raycast(ray, enter))
        return engine::Vector3::zero;
    return ray.GetPoint(enter);
}

void MapView::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    CloseMenus();
}

void MapView::OnBeginDrag(const engine::PointerEventData& eventData) {
    if (const engine::Camera* camera = engine::Camera::main())
        moveStartPos = camera->transform().position();
    _startMousePos = engine::Vector3(eventData.position.x, eventData.position.y, 0.0f);
    CloseMenus();
}

void MapView::OnDrag(const engine::PointerEventData& eventData) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return;
    _endMousePos = engine::Vector3(eventData.position.x, eventData.position.y, 0.0f);
    // Both points are taken with the camera where it is now: only their difference matters, and
    // the camera's position is rebuilt from the drag's start every time.
    const engine::Vector3 a = updatePos(_startMousePos.x, _startMousePos.y);
    const engine::Vector3 b = updatePos(_endMousePos.x, _endMousePos.y);
    engine::Transform& t = camera->transform();
    // The camera moves against the finger and keeps its height. With a start x of 10, a.x = 2 and
    // b.x = 5, the new x is 10 - 3 = 7, which brings the grabbed ground point back under the
    // finger.
    t.SetPosition(
        engine::Vector3(moveStartPos.x - (b.x - a.x), t.position().y, moveStartPos.z - (b.z - a.z)));
    // Has to follow SetPosition, since it works on the position just set; the event below goes out
    // last, when the camera's place for this drag step is settled.
    if (CameraControl* control = cc.Get())
        control->ClampCameraPos();
    EventCenter::dispatchEvent(GameLogicEventConst::cameraScale);
}

void MapView::OnEndDrag(const engine::PointerEventData& eventData) {
    (void)eventData;
}

}  // namespace GameLogic::Map
