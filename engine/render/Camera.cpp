/*
 * Registers the enabled camera with the render scene and converts points between world, viewport
 * (0 to 1 across the camera's rectangle) and screen pixels. Aspect, projection and the screen
 * conversions rest on pixelRect, which is computed on each call, so a new scene size takes effect
 * at once. World to screen runs through the matrices; the way back uses the field of view or
 * orthographic size directly. In both directions z is the distance along the camera's forward
 * axis.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {

// The first match in the scene's list wins. Cameras join that list in OnEnable and leave it in
// OnDisable, so a disabled one is not found.
Camera* Camera::main() {
    for (Camera* camera : RenderScene::Current().cameras())
        if (camera->gameObject().tag == kMainCameraTag)
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    RenderScene& scene = RenderScene::Current();
    scene_ = &scene;
    // Goes with the pointer into IsLive, so that check need not rest on an address that a newer
    // scene could occupy.
    sceneSerial_ = scene.serial();
    scene.AddCamera(*this);
}

void Camera::OnDisable() {
    // The scene may be gone before its camera; the old pointer must not be followed then.
    if (RenderScene::IsLive(scene_, sceneSerial_))
        scene_->RemoveCamera(*this);
    scene_ = nullptr;
}

Rect Camera::pixelRect() const {
    // A camera that is not enabled, or has outlived its scene, measures against the current one.
    const RenderScene& scene = RenderScene::IsLive(scene_, sceneSerial_) ? *scene_ : RenderScene::Current();
    const float w = static_cast<float>(scene.width());
    const float h = static_cast<float>(scene.height());
    // The viewport is clipped to the screen, as a camera cannot draw outside its target.
    const float x0 = Mathf::Clamp01(rect_.xMin()) * w, x1 = Mathf::Clamp01(rect_.xMax()) * w;
    const float y0 = Mathf::Clamp01(rect_.yMin()) * h, y1 = Mathf::Clamp01(rect_.yMax()) * h;
    // Edges are rounded, not sizes, so neighbouring viewports meet exactly: at width 101 a split
    // at 0.5 puts both edges at 51, giving 51 and 50 pixels. The max turns an inverted rectangle
    // into an empty one.
    return Rect::MinMaxRect(std::round(x0), std::round(y0), std::round(std::max(x0, x1)),
                            std::round(std::max(y0, y1)));
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}

int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport counts as square, which keeps a zero out of the projection.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    // Placement without scale: a scaled camera object does not stretch what it sees.
    const Transform& t = transform();
    // View space looks along -z while the transform's forward is +z; the flip places view point
    // (0, 0, -5) five units ahead.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one) * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    return Matrix4x4::WorldToCamera(Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one));
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    // orthographicSize_ is half the visible height: size 5 at aspect 2 spans -10 to 10 across and
    // -5 to 5 upwards.
    if (orthographic_)
        return Matrix4x4::Ortho(-orthographicSize_ * a, orthographicSize_ * a, -orthographicSize_,
                                orthographicSize_, nearClipPlane_, farClipPlane_);
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

// Not clamped: a pixel left of the viewport gives a negative x. An empty viewport gives 0.
Vector2 Camera::ScreenToViewport(Vector2 screenPixel) const {
    const Rect r = pixelRect();
    return {r.width > 0.0f ? (screenPixel.x - r.x) / r.width : 0.0f,
            r.height > 0.0f ? (screenPixel.y - r.y) / r.height : 0.0f};
}

Vector2 Camera::ViewportToScreen(Vector2 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& worldPoint) const {
    const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(worldPoint);
    const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // A point in the camera's own plane has no projection; keep the numbers finite.
    float w = clip.w;
    if (std::fabs(w) < 1e-7f)
        w = w < 0.0f ? -1e-7f : 1e-7f;
    // Moves the projected range -1 to 1 onto 0 to 1. Negating view z makes points ahead positive,
    // so a caller can tell those behind by z below 0.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
    const Vector3 v = WorldToViewportPoint(worldPoint);
    const Vector2 s = ViewportToScreen({v.x, v.y});
    return {s.x, s.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewportPoint) const {
    const float ndcX = viewportPoint.x * 2.0f - 1.0f;
    const float ndcY = viewportPoint.y * 2.0f - 1.0f;
    const float distance = viewportPoint.z;
    // Half the height seen at that distance: 60 degrees at distance 10 gives tan(30) * 10, about
    // 5.77. The orthographic value is the same at every distance.
    const float halfHeight =
        orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f) * distance;
    // In the camera's own frame (+z forward), then placed in the world.
    const Vector3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, distance);
    const Transform& t = transform();
    // Leaves out the object's scale, as the matrices do, so both directions agree.
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screenPoint) const {
    const Vector2 v = ScreenToViewport(screenPoint.ToVector2());
    return ViewportToWorldPoint({v.x, v.y, screenPoint.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewportPoint) const {
    const Vector3 origin = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane_});
    // Orthographic rays are parallel: the origin moves with the point, the direction does not.
    if (orthographic_)
        return Ray(origin, transform().forward());
    // Through the point at unit distance, which exists even with a zero near plane.
    const Vector3 ahead = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, 1.0f});
    // Perspective rays spread from the camera's position, so subtracting it from a point ahead
    // gives the direction, although the ray itself starts on the near plane.
    return Ray(origin, ahead - transform().position());
}

Ray Camera::ScreenPointToRay(Vector2 screenPixel) const {
    return ViewportPointToRay(ScreenToViewport(screenPixel));
}

}  // namespace engine
