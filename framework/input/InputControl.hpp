#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/input/Touch.hpp"
#include "framework/input/Finger.hpp"
#include "framework/input/ScreenPointerQuery.hpp"
#include "framework/input/gesture/GestureRecognizer.hpp"

namespace GameLib::GameInput {

// The framework's input manager. Each rendered frame it turns the engine's pointers into
// Finger records (the touches, or without touches the mouse's left button and its wheel),
// drops pointers that are over a screen element not on the pass-through list, and hands the
// frame's fingers to every registered gesture recogniser, in registration order.
//
// Collection is off until `enable` is set; the game leaves it off. Main thread only: the
// recognisers' callbacks run inside update.
class InputControl final {
public:
    InputControl() = delete;

    // While false, update collects nothing and runs no recogniser.
    static inline bool enable = false;
    // When set before init, init makes the scene object "inputControl" whose InputControlHelper
    // drives update, and update then runs only while that object exists.
    static inline bool isSelfUpdate = false;

    // Forgets every finger record and every registered recogniser. Throws std::logic_error when
    // called from a recogniser's callback, whose finger records it would free.
    static void init();
    // Clears both flags and destroys the "inputControl" object, if any.
    static void reset();

    // False for none, for a recogniser whose name is None and for one already registered.
    // The list shares ownership: a recogniser stays alive while it is registered, so a callback
    // that reaches a scene object should hold it through engine::Ref.
    static bool addGesture(std::shared_ptr<Gesture::GestureRecognizer> gesture);
    static void removeGesture(const std::shared_ptr<Gesture::GestureRecognizer>& gesture);

    // One frame of collection and recognition. delayTime is the frame time; the fingers are
    // timed on the engine's clock instead.
    static void update(float delayTime);

    // The record of `id`, made (as Finger(id)) and kept when there is none; true when it was
    // made now. The record lives until the next init.
    static bool getFingerById(std::int32_t id, Finger*& finger);

    // A screen element that lets pointers through to the gestures (InputIgnoreObject).
    static void addIgnoreObject(engine::GameObject& go);

    // How pointers are tested against the screen toolkit (see ScreenPointerQuery).
    static void setScreenPointerQuery(ScreenPointerQuery query);

    static const std::map<std::int32_t, Finger>& fingers();
    // The fingers collected in the latest frame that ran, in collection order.
    static const Gesture::FingerList& fingersList();
    static const std::vector<std::shared_ptr<Gesture::GestureRecognizer>>& checkGestureList();
    static engine::GameObject* inputObject();
    static const std::vector<engine::Ref<engine::GameObject>>& ignoreList();

private:
    // True when the pointer's input is to be dropped: it is over a screen element that is not
    // on the pass-through list.
    static bool checkIgnore(int pointerId);
    static void processTouchInput();
    static void processMouseInput();
    static void processGesture();
    static Finger& GetTouchFingerData(const engine::Touch& touch);
    static Finger& GetMouseWheelFigerData(std::int32_t id);
    static Finger& GetMouseFingerData(std::int32_t id, engine::TouchPhase phase);
};

}  // namespace GameLib::GameInput
