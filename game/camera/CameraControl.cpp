/*
 * Bounds the camera by the ground it sees instead of by its own position. Pinch and swipe first
 * change the field of view or the position, then ClampCameraPos measures the seen rectangle afresh
 * and corrects x and z, and only then is kCameraScaleEvent dispatched, so listeners read the final
 * placement. Awake has to find the camera before the handlers can use it; Start then hands over
 * the pinch recognizer and OnDestroy takes it back. A tap leaves the camera alone and sends the
 * ground point it hits.
 */
#include "game/camera/CameraControl.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Ray.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/input/InputControl.hpp"

namespace GameLogic::Map {
namespace {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using GameLib::Event::EventCenter;

float Min4(float a, float b, float c, float d) {
    return std::min({a, b, c, d});
}

float Tan(float degrees) {
    return Mathf::Tan(degrees * Mathf::Deg2Rad);
}

}  // namespace

void CameraControl::DeclareFields(engine::Fields<CameraControl>& fields) {
    fields.Add("moveHorizontal", &CameraControl::moveHorizontal)
        .Add("moveVertical", &CameraControl::moveVertical)
        .Add("zoom", &CameraControl::zoom);
}

void CameraControl::Awake() {
    camera = gameObject().GetComponent<engine::Camera>();
}

void CameraControl::Start() {
    GameLib::GameInput::InputControl::enable = false;
    pinch_ = std::make_shared<PinchGestureRecognizer>();
    // The recognizer is handed to InputControl as well, so its callback reaches this component
    // through a Ref that it checks at each pinch, not through a bare `this`.
    pinch_->PinchUpdateAction = [self = engine::Ref<CameraControl>(this)](PinchGestureRecognizer& gesture) {
        if (CameraControl* control = self.Get())
            control->pinchUpdate(gesture);
    };
    GameLib::GameInput::InputControl::addGesture(pinch_);
    isRun = true;
}

// `pinch_` is still null when the object is destroyed before Start has run.
void CameraControl::OnDestroy() {
    if (pinch_)
        GameLib::GameInput::InputControl::removeGesture(pinch_);
    pinch_.reset();
}

float CameraControl::ClampToLimits(float value, float min, float max) {
    if (min > max)
        return (min + max) / 2.0f;
    return Mathf::Clamp(value, min, max);
}

engine::Rect CameraControl::ComputeGroundRect(const engine::Camera& cam) {
    const engine::Transform& t = cam.transform();
    const float f = cam.fieldOfView() / 2.0f;
    // Read as a signed angle: a camera tilted up (an x angle just below 360) sees no ground.
    const float p = Mathf::DeltaAngle(0.0f, t.localEulerAngles().x);
    const Vector3 position = t.position();
    const float h = position.y;
    // At f >= p the upper edge of the view is level or points upward, and h / Tan(p - f) below
    // would divide by zero or turn negative.
    if (f >= p)
        return engine::Rect::zero;

    const Vector3 right = t.right();
    // The view direction levelled onto the ground.
    const Vector3 level = (engine::Quaternion::AngleAxis(p, -right) * t.forward()).normalized();
    const Vector3 underCamera = position - Vector3(0.0f, h, 0.0f);
    // The lower edge of the view points p + f below the horizon, the upper edge p - f. At height
    // 10, pitch 45 and field of view 60 the near point is 10 * tan 15 = 2.68 ahead and the far
    // point 10 / tan 15 = 37.32. When p + f exceeds 90, the near point lies behind the camera.
    const Vector3 nearPoint = underCamera + level * (h * Tan(90.0f - p - f));
    const Vector3 farPoint = underCamera + level * (h / Tan(p - f));
    // The width is taken at the far edge, where the view is widest. In the example above the slant
    // distance is 38.64, which gives a half width of 19.32 times the aspect.
    const float halfWidth =
        Vector3::Distance(position, farPoint) * Mathf::Sin(f * Mathf::Deg2Rad) * cam.aspect();

    const float gx = halfWidth * right.x;
    const float gz = halfWidth * right.z;
    engine::Rect r;
    // The smallest corner is searched for because `right` and the view direction may point along
    // negative axes, as they do at a yaw of 180.
    r.x = Min4(nearPoint.x + gx, nearPoint.x - gx, farPoint.x + gx, farPoint.x - gx);
    r.y = Min4(nearPoint.z + gz, nearPoint.z - gz, farPoint.z + gz, farPoint.z - gz);
    // Width is measured across the view and height along it; they are extents in world x and z
    // when the yaw is 0 or 180.
    r.width = 2.0f * halfWidth;
    r.height = Vector3::Distance(farPoint, nearPoint);
    return r;
}

void CameraControl::getCameraProXZRect(engine::Rect& r) const {
    const engine::Camera* cam = camera.Get();
    r = cam ? ComputeGroundRect(*cam) : engine::Rect::zero;
}

void CameraControl::ClampCameraPos() {
    getCameraProXZRect(xzRect);
    engine::Transform& t = transform();
    const Vector3 position = t.position();
    // The seen ground's centre lies this far ahead of the camera on the ground.
    const float ahead = Vector2::Distance({position.x, position.z}, xzRect.center());
    // Half the seen width is taken off each limit. Limits 0 to 10 with a width of 16 give the
    // bounds 8 and 2, so the camera rests at x = 5.
    const float x = ClampToLimits(position.x, moveHorizontal.x + xzRect.width / 2.0f,
                                  moveHorizontal.y - xzRect.width / 2.0f);
    // Subtracting `ahead` turns bounds for the rectangle's centre into bounds for the camera,
    // which holds for a camera looking toward positive z.
    const float z = ClampToLimits(position.z, moveVertical.x + xzRect.height / 2.0f - ahead,
                                  moveVertical.y - xzRect.height / 2.0f - ahead);
    t.SetPosition({x, position.y, z});
}

// Neither clamps nor dispatches, unlike the gesture handlers; a caller that needs the limits kept
// calls ClampCameraPos afterwards.
void CameraControl::setCameraPos(const engine::Vector3& p) {
    transform().SetPosition(p);
}

void CameraControl::pinchUpdate(PinchGestureRecognizer& gesture) {
    const float delta = gesture.delta();
    engine::Log::Debug(fmt::format("pinch:{}", delta));
    if (engine::Camera* cam = camera.Get())
        cam->SetFieldOfView(ClampToLimits(cam->fieldOfView() + delta * kPinchZoomPerPixel, zoom.x, zoom.y));
    // A wider field of view sees more ground, so a position that was within the limits before the
    // zoom may now be outside them.
    ClampCameraPos();
    EventCenter::dispatchEvent(kCameraScaleEvent);
}

void CameraControl::swipeStart(SwipeGestureRecognizer&) {
    engine::Log::Debug("swipeStart");
    isSwipe = true;
    moveStartPos = transform().position();
}

void CameraControl::swipeUpdate(SwipeGestureRecognizer& gesture) {
    if (!isSwipe)
        return;
    const engine::Camera* cam = camera.Get();
    if (cam == nullptr)
        return;
    // Both touch points taken at the camera's height as depth. The camera moves against the
    // finger, so the ground under the finger stays under it.
    const float depth = transform().position().y;
    const Vector3 from = cam->ScreenToWorldPoint({gesture.startPosition.x, gesture.startPosition.y, depth});
    const Vector3 to = cam->ScreenToWorldPoint({gesture.currentPosition.x, gesture.currentPosition.y, depth});
    // Both points come from the same camera pose, so its position cancels out in the difference.
    // The whole drag is added to the start position at every update, so rounding and clamping
    // don't add up.
    const Vector3 moved = moveStartPos + (from - to);
    transform().SetPosition({moved.x, transform().position().y, moved.z});
    ClampCameraPos();
    EventCenter::dispatchEvent(kCameraScaleEvent);
}

void CameraControl::swipeFinish(SwipeGestureRecognizer&) {
    isSwipe = false;
}

void CameraControl::tapDown(TapGestureRecognizer&) {
    engine::Log::Debug("tapDown");
}

void CameraControl::tapUp(TapGestureRecognizer&) {
    engine::Log::Debug("tapUp");
}

void CameraControl::tapClick(TapGestureRecognizer& gesture) {
    isSwipe = false;
    engine::Log::Debug(fmt::format("tapClick:{}", isSwipe ? "True" : "False"));
    const engine::Camera* cam = camera.Get();
    if (cam == nullptr)
        return;
    const engine::Ray ray = cam->ScreenPointToRay(gesture.currentPosition);
    float enter = 0.0f;
    // A ray that misses the ground plane dispatches nothing.
    if (_floor.Raycast(ray, enter))
        EventCenter::dispatchEvent(kGameSceneClickEvent, ray.GetPoint(enter));
}

void CameraControl::tapLongClick(TapGestureRecognizer&) {
    engine::Log::Debug("tapLongClick");
}

}  // namespace GameLogic::Map
