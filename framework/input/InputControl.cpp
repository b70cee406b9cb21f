#include "framework/input/InputControl.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/StaticResets.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Mathf.hpp"
#include "framework/input/InputControlHelper.hpp"

namespace GameLib::GameInput {
namespace {

using Gesture::FingerList;
using Gesture::GestureEnum;
using Gesture::GestureRecognizer;

// The screen toolkit's id for the mouse pointer.
constexpr int kMousePointerId = -1;
// The wheel is seen as two fingers this many pixels apart per unit of scroll, either way of 0.
constexpr float kWheelPixelsPerScroll = 5.0f;

struct State {
    std::map<std::int32_t, Finger> fingers;
    FingerList fingersList;
    engine::Ref<engine::GameObject> inputObject;
    std::vector<std::shared_ptr<GestureRecognizer>> checkGestureList;
    std::vector<engine::Ref<engine::GameObject>> ignoreList;
    ScreenPointerQuery screenQuery;
    int gestureWalks = 0;  // recogniser walks under way (a callback may run update again)
};

State& S() {
    static State state;
    return state;
}

float Now() {
    return engine::World::HasCurrent() ? engine::World::Current().time().time() : 0.0f;
}

bool IsRegistered(const State& s, const GestureRecognizer* gesture) {
    return std::any_of(s.checkGestureList.begin(), s.checkGestureList.end(),
                       [gesture](const auto& g) { return g.get() == gesture; });
}

}  // namespace

void InputControl::init() {
    State& s = S();
    if (s.gestureWalks > 0)
        throw std::logic_error(
            "InputControl::init cannot run from a gesture callback: the finger records it frees are "
            "in use; call it outside InputControl::update");
    s.fingers.clear();
    // The frame's list points into the records just freed.
    s.fingersList.clear();
    s.checkGestureList.clear();
    if (isSelfUpdate && !s.inputObject) {
        engine::GameObject& go = engine::World::Current().CreateGameObject("inputControl");
        go.AddComponent<InputControlHelper>();
        s.inputObject = &go;
    }
}

void InputControl::reset() {
    State& s = S();
    enable = false;
    isSelfUpdate = false;
    if (engine::GameObject* go = s.inputObject.Get())
        engine::Destroy(*go);
    s.inputObject.Reset();
}

bool InputControl::addGesture(std::shared_ptr<GestureRecognizer> gesture) {
    State& s = S();
    if (!gesture || gesture->name == GestureEnum::None || IsRegistered(s, gesture.get()))
        return false;
    s.checkGestureList.push_back(std::move(gesture));
    return true;
}

void InputControl::removeGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture || gesture->name == GestureEnum::None)
        return;
    // Compared by address: `gesture` may be an element of the list itself.
    const GestureRecognizer* target = gesture.get();
    std::erase_if(S().checkGestureList, [target](const auto& g) { return g.get() == target; });
}

void InputControl::update(float delayTime) {
    (void)delayTime;
    State& s = S();
    if (!enable || (isSelfUpdate && !s.inputObject))
        return;
    s.fingersList.clear();
    if (engine::Input::touchCount() > 0)
        processTouchInput();
    else if (engine::Input::mousePresent())
        processMouseInput();
    processGesture();
}

bool InputControl::getFingerById(std::int32_t id, Finger*& finger) {
    auto [it, made] = S().fingers.try_emplace(id, id);
    finger = &it->second;
    return made;
}

void InputControl::addIgnoreObject(engine::GameObject& go) {
    auto& list = S().ignoreList;
    // A destroyed element can never be under a pointer again; dropping it keeps the list from
    // growing with every screen that opens and closes.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
    if (std::none_of(list.begin(), list.end(), [&go](const auto& ref) { return ref.Get() == &go; }))
        list.emplace_back(&go);
}

void InputControl::setScreenPointerQuery(ScreenPointerQuery query) {
    S().screenQuery = std::move(query);
}

const std::map<std::int32_t, Finger>& InputControl::fingers() {
    return S().fingers;
}

const FingerList& InputControl::fingersList() {
    return S().fingersList;
}

const std::vector<std::shared_ptr<GestureRecognizer>>& InputControl::checkGestureList() {
    return S().checkGestureList;
}

engine::GameObject* InputControl::inputObject() {
    return S().inputObject.Get();
}

const std::vector<engine::Ref<engine::GameObject>>& InputControl::ignoreList() {
    return S().ignoreList;
}

bool InputControl::checkIgnore(int pointerId) {
    const State& s = S();
    const ScreenPointerQuery& query = s.screenQuery;
    if (!query.isPointerOverScreenElement || !query.isPointerOverScreenElement(pointerId))
        return false;
    // Without a screen input module the element under the pointer is unknown, so it cannot be
    // a pass-through one: the pointer is dropped like any over a widget.
    const engine::GameObject* under = query.currentObject ? query.currentObject(pointerId) : nullptr;
    if (!under)
        return true;
    return std::none_of(s.ignoreList.begin(), s.ignoreList.end(),
                        [under](const auto& ref) { return ref.Get() == under; });
}

void InputControl::processTouchInput() {
    const int count = engine::Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.type == engine::TouchType::Indirect || checkIgnore(touch.fingerId))
            continue;
        S().fingersList.push_back(&GetTouchFingerData(touch));
    }
}

void InputControl::processMouseInput() {
    if (checkIgnore(kMousePointerId))
        return;
    FingerList& list = S().fingersList;
    // The wheel reads as two fingers on the x axis moving apart (scroll up) or together.
    const float scroll = engine::Input::mouseScrollDelta().y;
    if (!engine::Mathf::Approximately(scroll, 0.0f)) {
        Finger& f0 = GetMouseWheelFigerData(0);
        f0.position.x += kWheelPixelsPerScroll * scroll;
        f0.deltaPosition.x = std::abs(kWheelPixelsPerScroll * scroll);
        list.push_back(&f0);
        Finger& f1 = GetMouseWheelFigerData(1);
        f1.position = -f0.position;
        f1.deltaPosition = -f0.deltaPosition;
        list.push_back(&f1);
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        list.push_back(&GetMouseFingerData(0, engine::TouchPhase::Began));
    } else if (engine::Input::GetMouseButtonUp(0)) {
        list.push_back(&GetMouseFingerData(0, engine::TouchPhase::Ended));
    } else if (engine::Input::GetMouseButton(0)) {
        // The sample is taken either way, so the next delta counts from this frame.
        Finger& f = GetMouseFingerData(0, engine::TouchPhase::Moved);
        if (f.deltaPosition.sqrMagnitude() > 1.0f)
            list.push_back(&f);
    }
}

void InputControl::processGesture() {
    State& s = S();
    if (s.fingersList.empty())
        return;
    // Callbacks may register or remove recognisers, or even run update again: the walk goes over
    // copies, which keep its recognisers alive and its finger list intact. A recogniser removed
    // during the walk is not run; one added during it runs from the next frame.
    const FingerList fingers = s.fingersList;
    const auto gestures = s.checkGestureList;
    ++s.gestureWalks;
    struct WalkEnd {
        State& s;
        ~WalkEnd() { --s.gestureWalks; }
    } walkEnd{s};
    for (const auto& gesture : gestures)
        if (IsRegistered(s, gesture.get()))
            gesture->update(fingers);
}

Finger& InputControl::GetTouchFingerData(const engine::Touch& touch) {
    Finger* f = nullptr;
    getFingerById(touch.fingerId, f);
    if (touch.phase == engine::TouchPhase::Began) {
        f->reset();
        f->phase = engine::TouchPhase::Began;
        f->startPosition = touch.position;
        f->startTime = Now();
    }
    f->phase = touch.phase;
    f->deltaTime = touch.deltaTime;
    f->deltaPosition = touch.deltaPosition;
    f->position = touch.position;
    f->tapCount = touch.tapCount;
    return *f;
}

Finger& InputControl::GetMouseWheelFigerData(std::int32_t id) {
    Finger* f = nullptr;
    const bool made = getFingerById(id, f);
    f->reset();
    const float now = Now();
    if (made) {
        f->phase = engine::TouchPhase::Moved;
        f->startPosition = {};
        f->startTime = now;
        f->lastTime = 0.0f;
        f->deltaTime = 0.0f;
        f->deltaPosition = {};
        f->position = {};
        f->tapCount = 1;
    } else {
        f->position = {};
        f->phase = engine::TouchPhase::Moved;
        f->deltaTime = now - f->lastTime;
        f->lastTime = now;
    }
    return *f;
}

Finger& InputControl::GetMouseFingerData(std::int32_t id, engine::TouchPhase phase) {
    Finger* f = nullptr;
    getFingerById(id, f);
    const float now = Now();
    const engine::Vector2 mouse = engine::Input::mousePosition();
    if (phase == engine::TouchPhase::Began) {
        f->reset();
        f->phase = engine::TouchPhase::Began;
        f->startPosition = mouse;
        f->startTime = now;
        f->lastTime = 0.0f;
        f->deltaTime = 0.0f;
        f->deltaPosition = {};
        f->position = mouse;
    } else {
        f->phase = phase;
        f->deltaTime = now - f->lastTime;
        f->deltaPosition = mouse - f->position;
        f->position = mouse;
        f->lastTime = now;
    }
    f->tapCount = 1;
    return *f;
}

}  // namespace GameLib::GameInput

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Framework, "GameLib::GameInput::InputControl",
                                   [] { GameLib::GameInput::InputControl::reset(); });

}  // namespace
