/*
 * Turns each frame's touches or mouse state into pointer events on the objects under them. Step
 * runs as a frame service of the world: it reads the input, has CastAt find what lies under each
 * pointer, and passes that to Process, which calls Press when needed and then Release or Drag.
 * State lasts between frames in one PointerEventData per pointer id. Handlers may destroy objects,
 * so that state holds Ref handles, which are looked up again after handlers have run.
 */
#include "engine/physics/PointerEvents.hpp"

#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
namespace {

// The world pointer is only compared, never followed. The weak pointer keeps the registry from
// prolonging a dispatcher's life.
struct DispatcherEntry {
    World* world;
    std::weak_ptr<PointerEvents> dispatcher;
};

// The world keeps its dispatcher alive through the frame service that steps it, so an entry
// expires exactly when its world is gone.
std::vector<DispatcherEntry>& Registry() {
    static std::vector<DispatcherEntry> registry;
    return registry;
}

bool Listens(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

template <class I>
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    // Holds Refs and not raw pointers, because Execute walks this list while handlers run and may
    // destroy components in it.
    std::vector<Ref<Component>> out;
    for (const auto& component : object.components())
        if (dynamic_cast<I*>(component.get()) && Listens(*component))
            out.emplace_back(component.get());
    return out;
}

// The nearest object from `object` up through its parents with a listening handler of I.
template <class I>
GameObject* HandlerObject(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
        GameObject& candidate = t->gameObject();
        if (candidate.activeInHierarchy() && !HandlersOn<I>(candidate).empty())
            return &candidate;
    }
    return nullptr;
}

template <class I>
bool Execute(GameObject* object, const PointerEventData& data, void (I::*method)(const PointerEventData&),
             const char* hook) {
    if (!object || !object->activeInHierarchy())
        return false;
    const std::vector<Ref<Component>> handlers = HandlersOn<I>(*object);
    for (const Ref<Component>& ref : handlers) {
        Component* component = ref.Get();  // an earlier handler may have destroyed or disabled it
        if (!component || !Listens(*component))
            continue;
        I* handler = dynamic_cast<I*>(component);
        Guarded(*component, hook, [&] { (handler->*method)(data); });
    }
    return !handlers.empty();
}

// The default ray source, which gives no ray without a main camera or outside its pixel rectangle.
// The reach is far minus near, so planes at 1 and 100 give 99.
bool MainCameraRay(Vector2 screen, Ray& ray, float& maxDistance, std::uint32_t& layerMask) {
    const Camera* camera = Camera::main();
    if (!camera || !camera->pixelRect().Contains(screen))
        return false;
    ray = camera->ScreenPointToRay(screen);
    maxDistance = camera->farClipPlane() - camera->nearClipPlane();
    layerMask = camera->cullingMask();
    return true;
}

}  // namespace

PointerEvents& PointerEvents::For(World& world) {
    std::vector<DispatcherEntry>& registry = Registry();
    // Expired entries must go first: a new world may sit at the address of a dead one and would
    // match its stale entry. It also means lock() below finds a living dispatcher.
    std::erase_if(registry, [](const DispatcherEntry& entry) { return entry.dispatcher.expired(); });
    for (const DispatcherEntry& entry : registry)
        if (entry.world == &world)
            return *entry.dispatcher.lock();
    std::shared_ptr<PointerEvents> dispatcher(new PointerEvents(world));
    world.AddFrameService([dispatcher] { dispatcher->Step(); });
    registry.push_back({&world, dispatcher});
    return *dispatcher;
}

PointerEvents::PointerEvents(World& world) : world_(world), raySource_(MainCameraRay) {}

// An empty source brings back the camera's, so CastAt can call raySource_ without a check.
void PointerEvents::SetRaySource(RaySource source) {
    raySource_ = source ? std::move(source) : RaySource(MainCameraRay);
}

const PointerEventData* PointerEvents::Pointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// A blocked pointer, one with no ray and one that hits nothing all give the same result: a screen
// position and an empty gameObject.
PointerRaycast PointerEvents::CastAt(int pointerId, Vector2 screen) const {
    PointerRaycast result;
    result.screenPosition = screen;
    if (blocker_ && blocker_(pointerId, screen))
        return result;
    Ray ray;
    float maxDistance = Mathf::Infinity;
    std::uint32_t mask = Physics::kAllLayers;
    if (!raySource_(screen, ray, maxDistance, mask))
        return result;
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, mask))
        return result;
    result.gameObject = hit.gameObject();
    result.worldPosition = hit.point;
    result.worldNormal = hit.normal;
    result.distance = hit.distance;
    return result;
}

void PointerEvents::Step() {
    const InputSource& input = Input::source();
    if (input.touchCount() > 0) {
        std::vector<int> lifted;
        for (int i = 0; i < input.touchCount(); ++i) {
            const Touch touch = input.GetTouch(i);
            auto [it, added] = pointers_.try_emplace(touch.fingerId);
            PointerEventData& data = it->second;
            // A new pointer starts at its current position, so its first delta is zero and not a
            // jump from the origin.
            if (added) {
                data.pointerId = touch.fingerId;
                data.position = touch.position;
            }
            const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            Process(data, touch.position, CastAt(touch.fingerId, touch.position),
                    touch.phase == TouchPhase::Began, released);
            if (released)
                lifted.push_back(touch.fingerId);
        }
        // Done after Process has sent the release. From here Pointer() returns null for the
        // finger, and a reused id starts afresh.
        for (int id : lifted)
            pointers_.erase(id);
        return;
    }
    if (!input.mousePresent())
        return;
    // The three buttons share the mouse's position, so one cast (asked as the mouse) serves all.
    const Vector2 position = input.mousePosition();
    const PointerRaycast cast = CastAt(PointerEventData::kMouseLeftId, position);
    for (int button = 0; button < InputSource::kMouseButtonCount; ++button) {
        // Buttons 0, 1 and 2 become ids -1, -2 and -3, matching the kMouse constants.
        const int id = PointerEventData::kMouseLeftId - button;
        auto [it, added] = pointers_.try_emplace(id);
        PointerEventData& data = it->second;
        if (added) {
            data.pointerId = id;
            data.button = static_cast<PointerButton>(button);
            data.position = position;
        }
        Process(data, position, cast, input.GetMouseButtonDown(button), input.GetMouseButtonUp(button));
    }
}

void PointerEvents::Process(PointerEventData& data, Vector2 position, const PointerRaycast& cast,
                            bool pressed, bool released) {
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = cast;
    data.pointerEnter = data.pointerCurrentRaycast.gameObject;
    // A press and release in the same frame both run, in this order, so a quick tap can still
    // click. A frame with a release sends no OnDrag.
    if (pressed)
        Press(data);
    if (released)
        Release(data);
    else
        Drag(data);
}

void PointerEvents::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    const Ref<GameObject> downHandler = HandlerObject<IPointerDownHandler>(over);
    // Runs before the click count and pointerPress are set, so down handlers see the earlier
    // values.
    Execute(downHandler.Get(), data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // The handlers may have destroyed objects: look again through the handles.
    over = data.pointerCurrentRaycast.gameObject.Get();
    GameObject* pressed = downHandler.Get();
    if (!pressed)
        pressed = HandlerObject<IPointerClickHandler>(over);

    const float now = world_.time().unscaledTime();
    // Presses on one object, each less than kMultiClickSeconds after the last, count 1, 2, 3. A
    // slower press, or one on another object, starts again at 1.
    if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = HandlerObject<IDragHandler>(over);
}

// Sends up, click and end of drag in that order, and clears the press and drag states as it goes.
// A click goes out only if the object that took the press is also the nearest click handler under
// the release point, so sliding off to another object cancels it.
void PointerEvents::Release(PointerEventData& data) {
    Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    GameObject* clickHandler =
        HandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    GameObject* pressed = data.pointerPress.Get();
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        Execute(pressed, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    data.eligibleForClick = false;
    if (data.pointerPress)
        data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerEvents::Drag(PointerEventData& data) {
    if (!data.pointerDrag || data.delta.sqrMagnitude() == 0.0f)
        return;
    // Compares squared lengths: with a threshold of 10, a move of (6, 8) from the press gives 36 +
    // 64 = 100 and starts the drag. OnBeginDrag and the first OnDrag go out in the same frame.
    if (!data.dragging && (!data.useDragThreshold || (data.pressPosition - data.position).sqrMagnitude() >=
                                                         dragThreshold_ * dragThreshold_)) {
        Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // Once a drag is on, a press held by another object is over for it.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        // Stops Release from sending a click after the drag. An object that holds both press and
        // drag does not come through here, so it can still be clicked on release.
        data.eligibleForClick = false;
        if (data.pointerPress)
            data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag, "OnDrag");
}

}  // namespace engine
