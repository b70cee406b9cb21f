/*
 * Turns touch and mouse state into calls on the widgets' handler interfaces. Process is the path:
 * it updates the root canvases, casts each pointer against them and hands the hit to
 * ProcessPointer, which runs the press, release, hover and drag steps. These steps share one
 * PointerState per pointer id, kept across frames so that a press can be matched with a later
 * release. Handlers may destroy or disable objects while they run, so objects are kept as Ref
 * handles and looked up again after calls.
 */
#include "engine/ui/EventSystem.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/PointerEvents.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/UiEventHandlers.hpp"
#include "engine/ui/UiRaycaster.hpp"

namespace engine {
namespace {

// Holds the enabled systems of all worlds in the order they were enabled, so users must check the
// world. OnDisable takes its own entry out.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// A component that is not a Behaviour is not asked for an enabled state and counts as listening.
bool Listens(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

// A widget that is switched off for input is no target: its events go to its parents.
bool Takes(const Component& component) {
    const auto* selectable = dynamic_cast<const Selectable*>(&component);
    return Listens(component) && (!selectable || selectable->IsInteractable());
}

template <class I>
bool HasTaker(const GameObject& object) {
    for (const auto& c : object.components())
        if (dynamic_cast<I*>(c.get()) && Takes(*c))
            return true;
    return false;
}

// The nearest object from `object` up through its parents that takes events of I.
template <class I>
GameObject* HandlerObject(GameObject* object) {
    // A null object makes the walk empty, so the result is nullptr. Inactive objects are passed
    // over, but the walk goes on to their parents.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        GameObject& candidate = t->gameObject();
        if (candidate.activeInHierarchy() && HasTaker<I>(candidate))
            return &candidate;
    }
    return nullptr;
}

// Calls `call` on every listening component of `object` that implements I.
template <class I, class Call>
bool Execute(GameObject* object, const char* hook, Call call) {
    if (!object || !object->activeInHierarchy())
        return false;
    // The handlers are gathered before the first call, because a handler may add or remove
    // components and so upset a loop over components().
    std::vector<Ref<Component>> handlers;
    for (const auto& c : object->components())
        if (dynamic_cast<I*>(c.get()) && Listens(*c))
            handlers.emplace_back(c.get());
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();  // an earlier handler may have destroyed or disabled it
        if (!component || !Listens(*component))
            continue;
        I* handler = dynamic_cast<I*>(component);
        Guarded(*component, hook, [&] { call(*handler); });
    }
    // True once handlers were found, even if an earlier one destroyed or disabled the others
    // before their turn.
    return !handlers.empty();
}

// An object counts as its own ancestor here; a null object has none.
bool IsSameOrAncestor(const GameObject* ancestor, const GameObject* object) {
    for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == ancestor)
            return true;
    return false;
}

}  // namespace

EventSystem* EventSystem::current() {
    if (!World::HasCurrent())
        return nullptr;
    const World& world = World::Current();
    const auto& systems = Enabled();
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
        if (&(*it)->gameObject().world() == &world)
            return *it;
    return nullptr;
}

void EventSystem::OnEnable() {
    Enabled().push_back(this);
    InstallBlocker();
}

void EventSystem::OnDisable() {
    // This entry must go before the search for a successor below, or the system could find itself.
    std::erase(Enabled(), this);
    // The states are dropped at the next Process, not here: a handler running inside Process
    // may be what disabled us, and Process still holds its pointer's state.
    for (auto& [id, state] : pointers_) {
        (void)id;
        // Exits are sent now, so that no widget is left hovered while the system is off.
        HandleEnterExit(state, nullptr);
    }
    resetPointers_ = true;
    World& world = gameObject().world();
    EventSystem* next = nullptr;
    // There is no break: the last match is wanted, as it is the system enabled most recently.
    for (EventSystem* es : Enabled())
        if (&es->gameObject().world() == &world)
            next = es;
    if (next)
        next->InstallBlocker();
    else
        PointerEvents::For(world).SetBlocker(nullptr);
}

void EventSystem::InstallBlocker() {
    // The blocker stays installed after this call and may outlast the system, so it holds a handle
    // instead of `this`. Once the system is gone the handle is empty and nothing is blocked.
    const Ref<EventSystem> self(this);
    PointerEvents::For(gameObject().world()).SetBlocker([self](int, Vector2 screen) {
        const EventSystem* system = self.Get();
        return system && system->isActiveAndEnabled() && system->IsScreenPointOverWidget(screen);
    });
}

bool EventSystem::IsScreenPointOverWidget(Vector2 screen) const {
    return UiRaycaster::Raycast(gameObject().world(), screen) != nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<GameObject*> out;
    for (Graphic* g : UiRaycaster::RaycastAll(gameObject().world(), screen))
        out.push_back(&g->gameObject());
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const InputSource& input = Input::source();
    // Mouse ids are taken to be negative and finger ids zero or more, so the sign tells them
    // apart.
    if (pointerId < 0)
        return input.mousePresent() && IsScreenPointOverWidget(input.mousePosition());
    for (int i = 0; i < input.touchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        if (touch.fingerId == pointerId)
            return IsScreenPointOverWidget(touch.position);
    }
    return false;
}

// The result points into pointers_, so it must not be kept: a finger's entry is erased at the end
// of the Process call in which it lifts, and all entries go at a reset.
const PointerEventData* EventSystem::PointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // A handler that changes the selection from within OnSelect or OnDeselect is refused, so two
    // handlers cannot keep selecting back and forth.
    if (selecting_) {
        Log::Error(
            "EventSystem: a selection changed while another was being made; select from Update instead");
        return;
    }
    if (object == selected_.Get())
        return;
    selecting_ = true;
    GameObject* old = selected_.Get();
    // The new object is stored before the handlers run, so OnDeselect already sees it as selected.
    // It is read again for OnSelect, since OnDeselect may have destroyed it.
    selected_ = object;
    Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(selected_.Get(), "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::Process() {
    if (resetPointers_) {
        pointers_.clear();
        resetPointers_ = false;
    }
    // Layout comes before the casts below, so that pointers are tested against this frame's
    // rectangles.
    World& world = gameObject().world();
    for (Canvas* canvas : Canvas::RootCanvases(world))
        canvas->UpdateCanvas();
    if (GameObject* selected = selected_.Get())
        Execute<IUpdateSelectedHandler>(selected, "OnUpdateSelected",
                                        [](IUpdateSelectedHandler& h) { h.OnUpdateSelected(); });

    const InputSource& input = Input::source();
    if (input.touchCount() > 0) {
        std::vector<int> lifted;
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch touch = input.GetTouch(i);
            auto [it, added] = pointers_.try_emplace(touch.fingerId);
            PointerState& state = it->second;
            // A finger seen for the first time starts at its present position, so its first delta
            // is zero instead of a jump from the default position.
            if (added) {
                state.data.pointerId = touch.fingerId;
                state.data.position = touch.position;
            }
            // A canceled touch takes the same path as an ended one, so its press and drag are
            // closed and its state is dropped.
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            Graphic* hit = UiRaycaster::Raycast(world, touch.position);
            ProcessPointer(state, touch.position, hit ? &hit->gameObject() : nullptr,
                           touch.phase == TouchPhase::Began, released, true);
            // The entry is erased only after the loop, as the state is still in use here. A later
            // touch with the same finger id then starts afresh.
            if (released)
                lifted.push_back(touch.fingerId);
            // A handler may have disabled this system. The break still reaches the erasing below,
            // but the other touches are not processed.
            if (!isActiveAndEnabled())
                break;
        }
        for (int id : lifted)
            pointers_.erase(id);
        // While there are touches the mouse is not processed, and its pointers keep the data of
        // their last frame.
        return;
    }
    if (!input.mousePresent())
        return;
    const Vector2 position = input.mousePosition();
    Graphic* hit = UiRaycaster::Raycast(world, position);
    // A handle: a handler for one button may destroy what the next button's pointer is over.
    const Ref<GameObject> over = hit ? &hit->gameObject() : nullptr;
    for (int button = 0; button < InputSource::kMouseButtonCount; ++button) {
        // Each button is a pointer of its own, with ids counting down from the left one: button 2
        // gets kMouseLeftId - 2.
        const int id = PointerEventData::kMouseLeftId - button;
        auto [it, added] = pointers_.try_emplace(id);
        PointerState& state = it->second;
        if (added) {
            state.data.pointerId = id;
            state.data.button = static_cast<PointerButton>(button);
            state.data.position = position;
        }
        // The left button's pointer stands for the mouse in enter and exit.
        ProcessPointer(state, position, over.Get(), input.GetMouseButtonDown(button),
                       input.GetMouseButtonUp(button), button == 0);
        if (!isActiveAndEnabled())
            return;
    }
    const Vector2 wheel = input.mouseScrollDelta();
    // The loop above has just refreshed the left button's entry, so the wheel uses this frame's
    // cast.
    if (wheel.sqrMagnitude() > 0.0f)
        Scroll(pointers_[PointerEventData::kMouseLeftId], wheel);
}

// The new position and hit are recorded before any event, so handlers see current data. A press
// and a release in the same frame both run, in that order. A frame with a release returns before
// Drag, so its movement sends no OnDrag.
void EventSystem::ProcessPointer(PointerState& state, Vector2 position, GameObject* over, bool pressed,
                                 bool released, bool hovers) {
    PointerEventData& data = state.data;
    data.delta = position - data.position;
    data.position = position;
    PointerRaycast& cast = data.pointerCurrentRaycast;
    cast = PointerRaycast{};
    cast.gameObject = over;
    cast.worldPosition = Vector3(position.x, position.y, 0.0f);
    cast.worldNormal = Vector3(0.0f, 0.0f, -1.0f);
    cast.screenPosition = position;
    if (pressed)
        Press(state);
    if (released) {
        Release(state);
        // A lifted finger is over nothing any more.
        if (data.pointerId >= 0)
            HandleEnterExit(state, nullptr);
        else if (hovers)
            HandleEnterExit(state, data.pointerCurrentRaycast.gameObject.Get());
        return;
    }
    if (hovers)
        HandleEnterExit(state, data.pointerCurrentRaycast.gameObject.Get());
    Drag(state);
}

void EventSystem::Press(PointerState& state) {
    PointerEventData& data = state.data;
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    // Set again for each press, before the handlers run, so a handler that drops the threshold
    // does so for that press only.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // A press away from the selected object ends its selection (an input field stops editing).
    if (HandlerObject<ISelectHandler>(over) != selected_.Get())
        SetSelectedGameObject(nullptr);
    // OnDeselect may have destroyed the object under the pointer, so the handle is read again.
    over = data.pointerCurrentRaycast.gameObject.Get();
    // Enter comes before down, as when a finger lands on a widget. Mouse buttons other than the
    // left, which do not hover in ProcessPointer, enter their widget here.
    if (data.pointerEnter.Get() != over)
        HandleEnterExit(state, over);

    over = data.pointerCurrentRaycast.gameObject.Get();
    const Ref<GameObject> downHandler = HandlerObject<IPointerDownHandler>(over);
    Execute<IPointerDownHandler>(downHandler.Get(), "OnPointerDown",
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // The handlers may have destroyed objects: look again through the handles.
    over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = downHandler.Get();
    // With no down handler, or one that was destroyed by its own event, the nearest click handler
    // takes the press. A widget that only hears clicks can thus be clicked.
    if (!pressed)
        pressed = HandlerObject<IPointerClickHandler>(over);

    const float now = gameObject().world().time().unscaledTime();
    // Presses on one object at 1.0, 1.2 and 1.6 seconds, each released before the next, count 1, 2
    // and 1: the gap of 0.2 is under kMultiClickSeconds, the gap of 0.4 is not. The time is
    // measured from press to press.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    // The drag target is searched for apart from the press, so a child can hold the press while a
    // parent stands ready to drag.
    data.pointerDrag = HandlerObject<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

// Sends up, then click, then end drag, and clears the press and drag fields last, since the
// handlers and the tests between them still read them.
void EventSystem::Release(PointerState& state) {
    PointerEventData& data = state.data;
    Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler =
        HandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    GameObject* pressed = data.pointerPress.Get();
    // The object that took the press must also be the nearest click taker under the pointer now.
    // Press a button, slide off it and let go, and no click is sent.
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    // The next Press compares with lastPress to count multiple clicks. A press that hit nothing,
    // or whose object is gone, leaves the older value in place.
    if (data.pointerPress)
        data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // A drag target whose drag never began gets no OnEndDrag.
    if (data.pointerDrag && data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag",
                                 [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerState& state) {
    PointerEventData& data = state.data;
    // A frame without movement sends no drag event, even in the middle of a drag.
    if (!data.pointerDrag || data.delta.sqrMagnitude() == 0.0f)
        return;
    if (!data.dragging) {
        // Both sides are squared, which saves a square root. With a threshold of 10, a move of 6
        // across and 8 up gives 36 + 64 = 100, which is not less than 100, so the drag begins.
        const float travelled = (data.pressPosition - data.position).sqrMagnitude();
        if (data.useDragThreshold && travelled < pixelDragThreshold_ * pixelDragThreshold_)
            return;
        Execute<IBeginDragHandler>(data.pointerDrag.Get(), "OnBeginDrag",
                                   [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set only after OnBeginDrag, whose handlers still see false. The same frame then goes on
        // to the first OnDrag.
        data.dragging = true;
    }
    // Once a drag is on, a press held by another object is over for it (a button in a scroll view).
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        Execute<IPointerUpHandler>(data.pointerPress.Get(), "OnPointerUp",
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // With the press given up here, Release sends neither a click nor a second OnPointerUp. An
        // object that holds both press and drag skips this block and keeps its press.
        data.eligibleForClick = false;
        if (data.pointerPress)
            data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

// Compares the hovered chain with the new object's parents and sends only the differences. Going
// from C, inside B inside A, to D, also inside A: C and B exit, A stays, D enters, and the chain
// becomes D, A.
void EventSystem::HandleEnterExit(PointerState& state, GameObject* entered) {
    PointerEventData& data = state.data;
    // Only a pointer still on the same object stops here; null goes on, to exit whatever is left.
    if (entered && data.pointerEnter.Get() == entered)
        return;
    // Leave every hovered object that is not also above the new one, innermost first.
    std::vector<Ref<GameObject>> stay;
    for (const Ref<GameObject>& ref : state.hovered) {
        GameObject* object = ref.Get();
        if (!object)
            continue;
        if (entered && IsSameOrAncestor(object, entered)) {
            stay.push_back(ref);
            continue;
        }
        Execute<IPointerExitHandler>(object, "OnPointerExit",
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    // When nothing is entered, `stay` is empty, so this clears the chain.
    state.hovered = stay;
    data.pointerEnter = entered;
    if (!entered)
        return;
    // Enter the new object and its parents up to the first one already hovered, outermost last.
    std::vector<Ref<GameObject>> entering;
    for (Transform* t = &entered->transform(); t; t = t->parent()) {
        GameObject* object = &t->gameObject();
        const bool known = std::any_of(stay.begin(), stay.end(),
                                       [object](const Ref<GameObject>& r) { return r.Get() == object; });
        if (known)
            break;
        entering.emplace_back(object);
    }
    // An enter handler may destroy an object further up the list; its handle is then empty and it
    // is skipped.
    for (const Ref<GameObject>& ref : entering) {
        if (GameObject* object = ref.Get()) {
            Execute<IPointerEnterHandler>(object, "OnPointerEnter",
                                          [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        }
    }
    // Innermost first, as they will be left.
    state.hovered = entering;
    // The objects that stayed are parents of those just entered, so adding them at the end keeps
    // the order from inner to outer.
    state.hovered.insert(state.hovered.end(), stay.begin(), stay.end());
}

// The wheel goes to the nearest scroll taker at or above the widget, so a child under the pointer
// does not stop its parent from scrolling. With none, Execute gets null and does nothing.
void EventSystem::Scroll(PointerState& state, Vector2 delta) {
    GameObject* target = HandlerObject<IScrollHandler>(state.data.pointerCurrentRaycast.gameObject.Get());
    Execute<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(state.data, delta); });
}

}  // namespace engine
