#pragma once

#include <map>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/PointerEventData.hpp"

namespace engine {

// Routes the input's pointers to screen widgets, once per frame in its Update (before the
// frame services, so widgets hear a pointer before world objects do). Put one in the scene;
// without one, widgets hear nothing.
//
// Each frame: the canvases are brought up to date; the selected object gets OnUpdateSelected;
// then each pointer (every touch, or else the mouse's three buttons at the mouse's position) is
// cast against the canvases, and the topmost widget under it gets the events: enter and exit
// (to every object from the widget up to the first one shared with the previous widget), down,
// up, click (released over the object that took the press), begin drag (once the pointer has
// moved pixelDragThreshold pixels, or at once for handlers that drop the threshold), drag, end
// drag, and the mouse wheel. A press away from the selected object deselects it.
//
// While enabled it is the world's pointer blocker (PointerEvents::SetBlocker): a pointer over
// a widget reaches no world object, so one pointer stream serves both.
class EventSystem final : public Behaviour {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;
    static constexpr float kMultiClickSeconds = 0.3f;

    EventSystem() = default;

    // The most recently enabled event system of the current world, or nullptr.
    static EventSystem* current();

    float pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }

    // Whether a screen widget is under the pointer now: the mouse for the mouse ids (the
    // default), otherwise the touch with that finger id (false when that finger is not down).
    bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;
    // Whether a widget that takes pointers is at this screen point.
    bool IsScreenPointOverWidget(Vector2 screen) const;
    // The widget objects at a screen point, topmost first.
    std::vector<GameObject*> RaycastAll(Vector2 screen) const;

    // A pointer as last processed (its pointerEnter is the object it last entered), or nullptr.
    const PointerEventData* PointerData(int pointerId) const;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object (OnDeselect), then selects the new one (OnSelect).
    void SetSelectedGameObject(GameObject* object);

    // One frame of event processing (Update calls it).
    void Process();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold_);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Process(); }

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<GameObject>> hovered;  // entered objects, the widget's chain up
    };

    void ProcessPointer(PointerState& state, Vector2 position, GameObject* over, bool pressed, bool released,
                        bool hovers);
    void Press(PointerState& state);
    void Release(PointerState& state);
    void Drag(PointerState& state);
    void HandleEnterExit(PointerState& state, GameObject* entered);
    void Scroll(PointerState& state, Vector2 delta);
    void InstallBlocker();

    float pixelDragThreshold_ = kDefaultDragThreshold;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    bool resetPointers_ = false;
};

}  // namespace engine
