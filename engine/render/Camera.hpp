#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/assets/FieldTraits.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Matrix4x4.hpp"
#include "engine/math/Ray.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

namespace engine {

class RenderScene;

// What a camera does to its viewport before drawing.
enum class CameraClearFlags : std::uint8_t {
    SolidColor,  // colour and depth
    Depth,       // depth only: draws on top of the cameras before it
    Nothing,
};

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr bool defined = true;
    static constexpr std::pair<CameraClearFlags, const char*> values[] = {
        {CameraClearFlags::SolidColor, "SolidColor"},
        {CameraClearFlags::Depth, "Depth"},
        {CameraClearFlags::Nothing, "Nothing"}};
};

// A view of the world. Screen coordinates are pixels with the origin at the bottom-left of the
// screen (the render target), y up; "viewport" coordinates are the same normalised to [0, 1] over
// the camera's own rectangle. The camera looks down its transform's +z. A perspective camera has a
// vertical field of view; an orthographic one shows 2 * orthographicSize world units vertically.
//
// The camera registers with the current RenderScene while enabled, which draws every registered
// camera in order of `depth` and answers `main()`.
class Camera final : public Behaviour {
public:
    // The tag that makes a camera the main one.
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    Camera() = default;

    // The first enabled camera tagged "MainCamera" in the current render scene, or nullptr.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool value) { orthographic_ = value; }
    float orthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }

    // Cameras draw from the lowest depth to the highest.
    float depth() const { return depth_; }
    void SetDepth(float value) { depth_ = value; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }
    // Bit i set: objects on layer i are drawn.
    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    // Normalised viewport on the screen, (0, 0, 1, 1) for all of it.
    const Rect& rect() const { return rect_; }
    void SetRect(const Rect& normalized) { rect_ = normalized; }
    // The viewport in pixels of the current screen size (Screen::width/height).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the viewport.
    float aspect() const;

    // OpenGL conventions: the view looks down -z, clip space is [-1, 1] on every axis.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in screen pixels; z is the distance in front of the camera, in world units.
    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    // The inverse: x, y in screen pixels, z the distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& worldPoint) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewportPoint) const;
    // A ray from the near plane through a screen pixel (z of a Vector3 is ignored).
    Ray ScreenPointToRay(Vector2 screenPixel) const;
    Ray ScreenPointToRay(const Vector3& screenPoint) const {
        return ScreenPointToRay(screenPoint.ToVector2());
    }
    Ray ViewportPointToRay(Vector2 viewportPoint) const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("fieldOfView", &Camera::fieldOfView_)
            .Add("orthographic", &Camera::orthographic_)
            .Add("orthographicSize", &Camera::orthographicSize_)
            .Add("nearClipPlane", &Camera::nearClipPlane_)
            .Add("farClipPlane", &Camera::farClipPlane_)
            .Add("depth", &Camera::depth_)
            .Add("clearFlags", &Camera::clearFlags_)
            .Add("backgroundColor", &Camera::backgroundColor_)
            .Add("cullingMask", &Camera::cullingMask_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Screen pixel to viewport coordinates of this camera.
    Vector2 ScreenToViewport(Vector2 screenPixel) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;

    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color backgroundColor_{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 0.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    Rect rect_{0.0f, 0.0f, 1.0f, 1.0f};
    RenderScene* scene_ = nullptr;  // where it is registered while enabled
    std::uint64_t sceneSerial_ = 0;
};

}  // namespace engine
