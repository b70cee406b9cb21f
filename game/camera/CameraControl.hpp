#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/Camera.hpp"
#include "framework/input/gesture/PinchGestureRecognizer.hpp"
#include "framework/input/gesture/SwipeGestureRecognizer.hpp"
#include "framework/input/gesture/TapGestureRecognizer.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Map {

// Keeps the battle camera over the playing field. The camera looks down onto the ground plane
// y = 0; after every move the controller works out the rectangle of ground the camera sees and
// pushes the camera back so that this rectangle stays inside the scene's limits ("horizontal"
// limits are world x, "vertical" ones world z). It sits on the main camera's object; the game
// controller rewrites the limits at every scene change.
//
// A limit narrower than the seen rectangle has a lower bound above its upper one; the camera
// then sits at the midpoint of the two instead of jumping between them at every drag.
//
// Main thread only.
class CameraControl final : public engine::Behaviour {
public:
    using PinchGestureRecognizer = GameLib::GameInput::Gesture::PinchGestureRecognizer;
    using SwipeGestureRecognizer = GameLib::GameInput::Gesture::SwipeGestureRecognizer;
    using TapGestureRecognizer = GameLib::GameInput::Gesture::TapGestureRecognizer;

    // Dispatched with no data after the camera moved or zoomed: screen elements that follow
    // world positions place themselves again.
    static constexpr std::string_view kCameraScaleEvent = GameLogic::Data::GameLogicEventConst::cameraScale;
    // Dispatched by a tap with the ground point (engine::Vector3) under the finger.
    static constexpr std::string_view kGameSceneClickEvent =
        GameLogic::Data::GameLogicEventConst::gameSceneClick;
    // Field-of-view degrees per pixel of pinch (fingers apart zoom in).
    static constexpr float kPinchZoomPerPixel = -0.05f;

    CameraControl() = default;
    static void DeclareFields(engine::Fields<CameraControl>& fields);

    engine::Vector2 moveHorizontal;      // (min, max) world x of the seen ground
    engine::Vector2 moveVertical;        // (min, max) world z of the seen ground
    engine::Vector2 zoom;                // (min, max) field of view in degrees, for the pinch
    engine::Ref<engine::Camera> camera;  // the camera on the same object, taken at creation
    bool isRun = false;
    engine::Vector3 moveStartPos;  // camera position when the swipe began
    bool isSwipe = false;
    engine::Plane _floor{engine::Vector3::up, engine::Vector3::zero};
    engine::Rect xzRect;  // the last seen-ground rectangle: x and width world x, y and height world z

    // Works out the seen ground into xzRect and moves the camera back inside the limits.
    void ClampCameraPos();
    // The rectangle of ground the camera sees; zero when the camera has none.
    void getCameraProXZRect(engine::Rect& r) const;
    // The rectangle of ground `camera` sees: zero unless it is pitched down by more than half
    // its field of view (the upper edge of the view must reach the ground).
    static engine::Rect ComputeGroundRect(const engine::Camera& camera);
    void setCameraPos(const engine::Vector3& p);
    void start() { isRun = true; }
    void stop() { isRun = false; }

    // Gesture handlers; only the pinch is registered (and the game leaves touch collection off).
    void pinchUpdate(PinchGestureRecognizer& gesture);
    void swipeStart(SwipeGestureRecognizer& gesture);
    void swipeUpdate(SwipeGestureRecognizer& gesture);
    void swipeFinish(SwipeGestureRecognizer& gesture);
    void tapDown(TapGestureRecognizer& gesture);
    void tapUp(TapGestureRecognizer& gesture);
    void tapClick(TapGestureRecognizer& gesture);
    void tapLongClick(TapGestureRecognizer& gesture);

    // `value` kept within [min, max]; the midpoint when min is above max.
    static float ClampToLimits(float value, float min, float max);

protected:
    // Takes the camera of the object.
    void Awake() override;
    // Switches the framework's touch collection off and registers the pinch handler.
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PinchGestureRecognizer> pinch_;
};

}  // namespace GameLogic::Map
