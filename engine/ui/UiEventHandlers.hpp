#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/physics/PointerHandlers.hpp"

namespace engine {

// Screen widgets hear pointers through the same handler interfaces as world objects (down, up,
// click, begin drag, drag, end drag: engine/physics/PointerHandlers.hpp), plus the ones below.
// The event system sends an event to the nearest object, from the widget under the pointer up
// through its parents, that has a listening handler for it, and to every such component on that
// object. A Selectable that is not interactable is no handler: the event passes on to its
// parents. Enter and exit go to every object along the way (see EventSystem).

// The pointer came over the object or one of its children.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

// The pointer left the object and its children.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& eventData) = 0;

protected:
    ~IPointerExitHandler() = default;
};

// A press landed on the object that takes the drag, before any drag began: the place to stop
// a scroll view's glide or to drop the drag threshold (eventData.useDragThreshold = false).
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

// The mouse wheel turned over the object; `scrollDelta` as Input::mouseScrollDelta gives it.
class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& eventData, Vector2 scrollDelta) = 0;

protected:
    ~IScrollHandler() = default;
};

// The object became the event system's selected object (an input field takes the keyboard).
class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

// Another object, or none, became selected.
class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

// Once per frame while the object is selected, before the pointers are processed.
class IUpdateSelectedHandler {
public:
    virtual void OnUpdateSelected() = 0;

protected:
    ~IUpdateSelectedHandler() = default;
};

}  // namespace engine
