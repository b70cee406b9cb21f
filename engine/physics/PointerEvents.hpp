#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/math/Ray.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/PointerEventData.hpp"

namespace engine {

class World;

// Turns the input's pointers into pointer events on world objects: each frame it casts every
// pointer through the main camera (Physics::Raycast within the camera's clip range and culling
// mask) and calls the handlers (PointerHandlers.hpp) of the object hit: down, up, click, begin
// drag, drag, end drag. With touches on the screen each finger is a pointer; otherwise the
// mouse's three buttons are, all at the mouse position.
//
// The screen toolkit comes first: while the blocker says a pointer is over a screen widget,
// that pointer is over no world object (a press there reaches none, a release there clicks
// none), though a drag that began on a world object goes on.
//
// Stepped once per frame as a frame service of its world (after every Update), reading Input.
class PointerEvents final {
public:
    // The ray through a screen point, its length and layer mask; false when nothing can be hit.
    using RaySource =
        std::function<bool(Vector2 screen, Ray& ray, float& maxDistance, std::uint32_t& layerMask)>;
    // Whether the pointer at this position is over a screen widget: asked with a finger id, or
    // with PointerEventData::kMouseLeftId for the mouse (all its buttons).
    using Blocker = std::function<bool(int pointerId, Vector2 screen)>;

    static constexpr float kDefaultDragThreshold = 10.0f;  // pixels
    static constexpr float kMultiClickSeconds = 0.3f;

    // The world's dispatcher, made on first use; it lives as long as the world. The host makes
    // it once at start-up so world objects hear pointers.
    static PointerEvents& For(World& world);

    PointerEvents(const PointerEvents&) = delete;
    PointerEvents& operator=(const PointerEvents&) = delete;

    // By default the ray comes from Camera::main() (none without a main camera, or outside its
    // viewport).
    void SetRaySource(RaySource source);
    void SetBlocker(Blocker blocker) { blocker_ = std::move(blocker); }
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

    // One frame: reads Input and sends the events. The world calls it after every Update.
    void Step();

    // The state of a pointer seen so far (a mouse id, or a finger that is down); nullptr for
    // one that is not known.
    const PointerEventData* Pointer(int pointerId) const;

    // What the ray through a screen point hits, as the dispatcher sees it (blocker included).
    PointerRaycast CastAt(int pointerId, Vector2 screen) const;

private:
    explicit PointerEvents(World& world);

    void Process(PointerEventData& data, Vector2 position, const PointerRaycast& cast, bool pressed,
                 bool released);
    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);

    World& world_;
    RaySource raySource_;
    Blocker blocker_;
    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
