#pragma once

#include "engine/physics/PointerEventData.hpp"

namespace engine {

// Interfaces a component implements to hear about pointers on its object (world objects through
// their colliders; later, screen widgets). An event goes to the nearest object, from the one
// under the pointer up through its parents, that has an enabled component with the handler, and
// to every such component on it. Handlers run through the engine's guard: a throw is logged with
// the object's name and the others still run.

// The pointer went down over the object.
class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// The pointer that went down over the object was released, wherever it is now.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// Pressed and released over the same object (a drag on an object that also takes drags still
// counts; eventData.dragging tells).
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;

protected:
    ~IPointerClickHandler() = default;
};

// The pointer that went down over the object moved beyond the drag threshold.
class IBeginDragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

protected:
    ~IBeginDragHandler() = default;
};

// Each frame the dragging pointer moves. An object needs this one to be dragged at all.
class IDragHandler {
public:
    virtual void OnDrag(const PointerEventData& eventData) = 0;

protected:
    ~IDragHandler() = default;
};

// The dragging pointer was released.
class IEndDragHandler {
public:
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace engine
