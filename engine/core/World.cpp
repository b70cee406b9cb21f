/*
 * Owns the GameObjects and drives their lives: waking, per-frame hooks, activation and
 * destruction. Hooks may create, disable, re-parent or destroy objects while a loop is running, so
 * the loops lean on ids, Refs and indexes, and the update and root lists get null holes that are
 * compacted later. Destroy only queues, and FlushDestroyed does the work near the end of Frame;
 * DestroyImmediate runs the closing hooks and frees at once. Each object and behaviour stores its
 * slot in the lists that hold it, and these slots must be corrected whenever an entry moves.
 */
#include "engine/core/World.hpp"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
namespace {

// The newest world is current. Each one remembers its predecessor in previous_ and hands the place
// back when it is destroyed.
World* g_current = nullptr;

Behaviour* AsBehaviour(Component& component) {
    return dynamic_cast<Behaviour*>(&component);
}

// The children each level of an UpdateActive walk visits, one stretch per level, so a walk
// does not allocate a list at every object with children (pooled effects are switched on and
// off many times a step). Each level drops its stretch when it ends, whatever way it ends.
std::vector<Ref<Transform>> g_activeWalk;

// Notes the length of g_activeWalk on entry and cuts back to it on exit. If an outer level holds
// entries 0 to 2, a nested walk starts at 3, and its end shrinks the list to 3, leaving the outer
// entries untouched.
class WalkStretch final {
public:
    WalkStretch() : first_(g_activeWalk.size()) {}
    ~WalkStretch() { g_activeWalk.resize(first_); }
    WalkStretch(const WalkStretch&) = delete;
    WalkStretch& operator=(const WalkStretch&) = delete;
    std::size_t first() const { return first_; }

private:
    std::size_t first_;
};

}  // namespace

// The caller keeps ownership of the clock, which must outlive the world, as clock_ and time_ both
// point to it.
World::World(Clock& clock) : clock_(&clock), time_(clock), previous_(g_current) {
    g_current = this;
}

World::World()
    : ownClock_(std::make_unique<SteadyClock>()),
      clock_(ownClock_.get()),
      time_(*clock_),
      previous_(g_current) {
    g_current = this;
}

World::~World() {
    // Tearing down the whole scene: run the destroy hooks, then free everything.
    for (GameObject* root : Roots())
        DestroyImmediate(*root);
    objects_.clear();
    if (g_current == this)
        g_current = previous_;
}

World& World::Current() {
    if (!g_current)
        throw std::logic_error("no engine World exists; create one before using scene objects");
    return *g_current;
}

bool World::HasCurrent() {
    return g_current != nullptr;
}

// The object is live on return, so a behaviour added to it later is awoken as it is added,
// provided the object is active.
GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    GameObject& object = CreateDormant(std::move(name), parent);
    Wake(object);
    return object;
}

// Builds an object that is linked into the hierarchy but not live. OnComponentAdded ignores its
// components until Wake, so a whole subtree can be put together before any Awake runs.
GameObject& World::CreateDormant(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& object = *owned;
    object.live_ = false;
    // Remembers the index in objects_, so DeleteObject can take the object out without a search.
    object.ownerSlot_ = static_cast<int>(objects_.size());
    objects_.push_back(std::move(owned));
    if (parent) {
        object.transform_->parent_ = parent;
        // The parent's subtree gains a transform nobody has marked.
        parent->Observe();
        parent->children_.push_back(object.transform_);
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_ && object.activeSelf_;
    } else {
        AddRoot(object);
    }
    return object;
}

void World::Wake(GameObject& root) {
    // Mark the whole subtree live first, so components that look at siblings or children
    // in Awake see them as part of the scene.
    std::vector<GameObject*> order;
    // Depth first with an explicit stack. Children are pushed in reverse so that they pop in
    // sibling order: A with children B and C gives A, B, everything under B, then C.
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        order.push_back(object);
        object->live_ = true;
        const auto& children = object->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    Transform* parent = root.transform_->parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    // Parents come before their children in order, so the parent's flag is already final when a
    // child reads it.
    for (GameObject* object : order) {
        bool ancestorsActive =
            object == &root ? parentActive : object->transform_->parent()->gameObject().activeInHierarchy_;
        object->activeInHierarchy_ = ancestorsActive && object->activeSelf_;
    }
    for (GameObject* object : order) {
        if (!object->activeInHierarchy_)
            continue;
        ObjectId id = object->Id();
        // Indexed, with the size read each time, because an Awake may add components.
        // OnComponentAdded has already woken those, and meeting them again here does nothing,
        // thanks to awoken_ and live_.
        for (size_t i = 0; i < object->components_.size() && Object::IsAlive(id); ++i)
            if (Behaviour* b = AsBehaviour(*object->components_[i]))
                AwakeAndEnable(*b);
    }
}

void World::OnComponentAdded(Component& component) {
    GameObject& object = component.gameObject();
    if (!object.live_ || !object.activeInHierarchy_)
        return;
    if (Behaviour* b = AsBehaviour(component))
        AwakeAndEnable(*b);
}

// Awake runs once in a behaviour's life, even if it is disabled, as long as its object is active.
// The flag is set before the hook, so an Awake that toggles its own enabled state does not run
// Awake again.
void World::AwakeAndEnable(Behaviour& behaviour) {
    ObjectId id = behaviour.Id();
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        Guarded(behaviour, "Awake", [&] { behaviour.Awake(); });
        if (!Object::IsAlive(id))
            return;
    }
    // Read after Awake, which may have disabled the behaviour or switched its object off.
    if (behaviour.enabled_ && behaviour.gameObject().activeInHierarchy_)
        EnableBehaviour(behaviour);
}

void World::EnableBehaviour(Behaviour& behaviour) {
    // The destroyPending_ test keeps a behaviour on its way out from being switched on again by
    // one of its own hooks.
    if (behaviour.live_ || behaviour.destroyPending_)
        return;
    behaviour.live_ = true;
    behaviour.updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&behaviour);
    // Being enabled twice before a flush queues the id twice; FlushStarts drops the second one
    // because started_ is set by then.
    if (!behaviour.started_)
        pendingStarts_.push_back(behaviour.Id());
    Guarded(behaviour, "OnEnable", [&] { behaviour.OnEnable(); });
}

void World::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.live_)
        return;
    behaviour.live_ = false;
    // Leaves a hole instead of erasing, because RunUpdates may be walking this list by index and
    // the other behaviours' updateSlot_ values must stay true.
    updateList_[static_cast<size_t>(behaviour.updateSlot_)] = nullptr;
    behaviour.updateSlot_ = -1;
    ++updateHoles_;
    Guarded(behaviour, "OnDisable", [&] { behaviour.OnDisable(); });
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    gameObject().world().OnEnabledChanged(*this);
}

// On an object that is inactive or not yet live, only the enabled_ flag changes. AwakeAndEnable
// reads it when the object becomes active.
void World::OnEnabledChanged(Behaviour& behaviour) {
    GameObject& object = behaviour.gameObject();
    if (!object.live_ || !object.activeInHierarchy_)
        return;
    if (behaviour.enabled_)
        AwakeAndEnable(behaviour);
    else
        DisableBehaviour(behaviour);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

// An object without a parent is treated as if it had an active one, so only its own activeSelf_
// counts.
void World::RefreshActive(GameObject& object) {
    Transform* parent = object.transform_->parent();
    UpdateActive(object, parent ? parent->gameObject().activeInHierarchy_ : true);
}

// Combines the parent's state with the object's own flag, which stays untouched: a child with
// activeSelf_ true goes inactive with its parent and comes back with it. The object's own
// behaviours are switched before its children are visited.
void World::UpdateActive(GameObject& object, bool parentActive) {
    bool nowActive = parentActive && object.activeSelf_;
    ObjectId id = object.Id();
    if (nowActive != object.activeInHierarchy_) {
        object.activeInHierarchy_ = nowActive;
        if (object.live_) {
            for (size_t i = 0; i < object.components_.size() && Object::IsAlive(id); ++i) {
                Behaviour* b = AsBehaviour(*object.components_[i]);
                if (!b)
                    continue;
                if (nowActive)
                    AwakeAndEnable(*b);
                else
                    DisableBehaviour(*b);
            }
        }
    }
    if (!Object::IsAlive(id))
        return;
    // Handlers may re-parent children; walk a copy and skip any that left. Deeper levels add
    // to the shared list, so entries are read by index.
    const WalkStretch stretch;
    g_activeWalk.insert(g_activeWalk.end(), object.transform_->children().begin(),
                        object.transform_->children().end());
    // Fixed before recursing, since nested calls append their own entries beyond this point.
    const std::size_t end = g_activeWalk.size();
    for (std::size_t i = stretch.first(); i < end; ++i) {
        Transform* t = g_activeWalk[i].Get();
        if (t && t->parent() == object.transform_)
            UpdateActive(t->gameObject(), object.activeInHierarchy_);
    }
}

// Pending Starts run before Update, so a behaviour enabled since the last frame is started before
// its first Update. Objects queued for destruction still take part up to and including LateUpdate.
// The closing flush starts what was enabled during the frame, leaving it ready for the next one.
void World::Frame(float rawDeltaSeconds) {
    time_.BeginFrame(rawDeltaSeconds);
    FlushStarts();
    RunUpdates([](Behaviour& b) { b.Update(); }, &Behaviour::noUpdate_, "Update");
    for (size_t i = 0; i < frameServices_.size(); ++i) {
        // The copy also keeps the callable alive while it runs, should it remove itself.
        auto step = frameServices_[i].second;  // a service may add or remove services
        step();
    }
    RunUpdates([](Behaviour& b) { b.LateUpdate(); }, &Behaviour::noLateUpdate_, "LateUpdate");
    FlushDestroyed();
    FlushStarts();
}

// hookIsEmpty points to the flag that, when true, makes the walk pass a behaviour over for this
// hook. The end of the walk is fixed at the start, so entries appended by hooks are not visited
// this time.
void World::RunUpdates(void (*call)(Behaviour&), bool Behaviour::*hookIsEmpty, const char* hook) {
    // Entries added during the walk (newly enabled behaviours) wait for their Start;
    // removed ones leave a hole that is compacted after the walk.
    ++iterating_;
    size_t count = updateList_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = updateList_[i];
        if (!b || !b->started_ || b->*hookIsEmpty)
            continue;
        Guarded(*b, hook, [&] { call(*b); });
    }
    // iterating_ counts nested walks, so the list is compacted only once the outermost one has
    // ended; moving entries earlier would upset the indexes of a walk still under way.
    --iterating_;
    CompactUpdateList();
}

// Closes the holes and keeps the order: [A, null, B] becomes [A, B], and B's updateSlot_ goes from
// 2 to 1.
void World::CompactUpdateList() {
    if (iterating_ > 0 || updateHoles_ == 0)
        return;
    size_t out = 0;
    for (Behaviour* b : updateList_) {
        if (!b)
            continue;
        b->updateSlot_ = static_cast<int>(out);
        updateList_[out++] = b;
    }
    updateList_.resize(out);
    updateHoles_ = 0;
}

void World::FlushStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<ObjectId> batch;
        // The queue is swapped out because a Start may enable more behaviours. Those land in the
        // now empty queue, and the outer loop starts them in this same flush.
        batch.swap(pendingStarts_);
        for (ObjectId id : batch) {
            // EnableBehaviour queues behaviour ids, so one that resolves can be cast without a
            // check. Ids rather than pointers are queued because the behaviour may be deleted
            // before its turn.
            auto* b = static_cast<Behaviour*>(Object::Resolve(id));
            // A behaviour disabled before its Start waits for its next OnEnable, which queues it again.
            if (!b || b->started_ || !b->live_)
                continue;
            // Set before the hook, so a Start that disables and re-enables its own behaviour does
            // not queue a second one.
            b->started_ = true;
            Guarded(*b, "Start", [&] { b->Start(); });
        }
    }
}

int World::AddFrameService(std::function<void()> step) {
    int id = nextServiceId_++;
    frameServices_.emplace_back(id, std::move(step));
    return id;
}

void World::RemoveFrameService(int id) {
    // An id that is no longer registered simply matches nothing.
    std::erase_if(frameServices_, [id](const auto& entry) { return entry.first == id; });
}

// Only queues: until FlushDestroyed the object keeps resolving and its hooks keep running. The
// flag stops a second call from queueing it again.
void World::Destroy(GameObject& object) {
    if (object.destroyPending_)
        return;
    object.destroyPending_ = true;
    pendingDestroy_.push_back(object.Id());
}

void World::Destroy(Component& component) {
    // Each GameObject relies on its transform_ for its place in the hierarchy, so a Transform goes
    // only together with its object.
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error(component.DebugName() +
                   ": a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    if (component.destroyPending_)
        return;
    component.destroyPending_ = true;
    pendingDestroy_.push_back(component.Id());
}

void World::FlushDestroyed() {
    // Closing hooks may queue further objects; the loop goes on until none are left, so they go in
    // this same flush.
    while (!pendingDestroy_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pendingDestroy_);
        for (ObjectId id : batch) {
            Object* target = Object::Resolve(id);
            if (!target)
                continue;  // already gone with its parent
            if (auto* object = dynamic_cast<GameObject*>(target))
                DestroyImmediate(*object);
            else
                DestroyImmediate(*static_cast<Component*>(target));
        }
    }
    // Roots, RootIndex and Find skip null entries, so these holes can wait for a flush outside an
    // update walk.
    if (rootHoles_ > 0 && iterating_ == 0) {
        size_t out = 0;
        for (GameObject* root : roots_) {
            if (!root)
                continue;
            root->rootSlot_ = static_cast<int>(out);
            roots_[out++] = root;
        }
        roots_.resize(out);
        rootHoles_ = 0;
    }
    CompactUpdateList();
}

// Runs the hooks of the whole subtree before freeing any of it, so an OnDestroy can still reach
// its parent and children. A hook may itself have destroyed the object, hence the check before
// deleting.
void World::DestroyImmediate(GameObject& object) {
    ObjectId id = object.Id();
    object.destroyPending_ = true;
    DestroyBehaviourHooks(object);
    if (!Object::IsAlive(id))
        return;
    DeleteObject(object);
}

void World::DestroyBehaviourHooks(GameObject& object) {
    // Children first are disabled with their parent; every awoken behaviour gets OnDestroy.
    ObjectId id = object.Id();
    for (size_t i = 0; i < object.components_.size() && Object::IsAlive(id); ++i) {
        Behaviour* b = AsBehaviour(*object.components_[i]);
        if (!b)
            continue;
        // Set before disabling, so that an OnDisable which turns the behaviour back on is refused
        // by EnableBehaviour.
        b->destroyPending_ = true;
        DisableBehaviour(*b);
    }
    // A second pass, so the object's behaviours have all been disabled before the first OnDestroy
    // runs. One that was never awoken gets no OnDestroy.
    for (size_t i = 0; i < object.components_.size() && Object::IsAlive(id); ++i) {
        Behaviour* b = AsBehaviour(*object.components_[i]);
        if (b && b->awoken_) {
            b->awoken_ = false;  // OnDestroy runs once even if a hook destroys again
            Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        }
    }
    if (!Object::IsAlive(id))
        return;
    std::vector<Ref<Transform>> children(object.transform_->children().begin(),
                                         object.transform_->children().end());
    for (const Ref<Transform>& child : children)
        if (Transform* t = child.Get())
            DestroyBehaviourHooks(t->gameObject());
}

// Runs no behaviour hooks itself; DestroyImmediate has done that beforehand. Each nested call
// unlinks its object from this one, which is what ends the loop.
void World::DeleteObject(GameObject& object) {
    // Children are deleted first, then the object leaves its parent and the world.
    while (!object.transform_->children_.empty())
        DeleteObject(object.transform_->children_.back()->gameObject());
    if (object.transform_->parent_)
        object.transform_->DetachFromParent();
    else
        RemoveRoot(object);
    size_t slot = static_cast<size_t>(object.ownerSlot_);
    std::unique_ptr<GameObject> owned = std::move(objects_[slot]);
    // The last object fills the gap: deleting slot 0 of 3 moves the object in slot 2 to slot 0 and
    // updates its ownerSlot_. The order of objects_ therefore carries no meaning.
    if (slot + 1 != objects_.size()) {
        objects_[slot] = std::move(objects_.back());
        objects_[slot]->ownerSlot_ = static_cast<int>(slot);
    }
    objects_.pop_back();
    // Freed last, when the hierarchy and the owner list no longer mention it. The object reference
    // is dead from here on.
    owned.reset();
}

void World::DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error(component.DebugName() +
                   ": a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    DestroyComponentNow(component);
}

void World::DestroyComponentNow(Component& component) {
    ObjectId id = component.Id();
    component.destroyPending_ = true;
    if (Behaviour* b = AsBehaviour(component)) {
        DisableBehaviour(*b);
        // OnDisable may already have destroyed the component, so it is checked before being
        // touched again.
        if (Object::IsAlive(id) && b->awoken_) {
            b->awoken_ = false;
            Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        }
    }
    if (!Object::IsAlive(id))
        return;
    GameObject& object = component.gameObject();
    auto& list = object.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Erasing the entry frees the component, and the version bump marks that the object's
        // component list has changed.
        list.erase(it);
        ++object.componentsVersion_;
    }
}

// UnloadScene looks at roots alone, so the flag goes on the root: marking one child keeps the
// entire tree it belongs to.
void World::DontDestroyOnLoad(GameObject& object) {
    object.transform_->root().gameObject().survivesSceneLoad_ = true;
}

void World::UnloadScene() {
    for (GameObject* root : Roots())
        if (!root->survivesSceneLoad_)
            DestroyImmediate(*root);
    // Also clears what was queued earlier or by the closing hooks, without waiting for the next
    // Frame.
    FlushDestroyed();
}

// With a '/' the first part must name a root and the rest is looked up below it; when that fails,
// the next root of the same name is tried. A plain name is searched for in the whole scene. Either
// way only active objects are returned.
GameObject* World::Find(std::string_view nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    if (slash != std::string_view::npos) {
        for (GameObject* root : roots_) {
            if (!root || !root->activeInHierarchy_ || root->name_ != first)
                continue;
            Transform* t = root->transform_->Find(rest);
            if (t && t->gameObject().activeInHierarchy_)
                return &t->gameObject();
        }
        return nullptr;
    }
    std::vector<GameObject*> stack;
    // Pushed in reverse, so roots are searched in order and each subtree is finished before the
    // next root: a match deep under the first root wins over a second root of that name.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        if (*it)
            stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* object = stack.back();
        stack.pop_back();
        if (!object->activeInHierarchy_)
            continue;  // inactive subtrees are not searched
        if (object->name_ == nameOrPath)
            return object;
        const auto& children = object->transform_->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(&(*it)->gameObject());
    }
    return nullptr;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (GameObject* root : roots_)
        if (root)
            out.push_back(root);
    return out;
}

void World::AddRoot(GameObject& object) {
    object.rootSlot_ = static_cast<int>(roots_.size());
    roots_.push_back(&object);
}

// A negative slot means the object is not listed, so removing it twice is harmless. The hole keeps
// the other roots' rootSlot_ values right until FlushDestroyed compacts the list.
void World::RemoveRoot(GameObject& object) {
    if (object.rootSlot_ < 0)
        return;
    roots_[static_cast<size_t>(object.rootSlot_)] = nullptr;
    object.rootSlot_ = -1;
    ++rootHoles_;
}

// Counts only filled entries: in [A, null, B], B has index 1 although its slot is 2. An object
// that is not a root gives -1.
int World::RootIndex(const GameObject& object) const {
    int index = 0;
    for (GameObject* root : roots_) {
        if (root == &object)
            return index;
        if (root)
            ++index;
    }
    return -1;
}

// Deferred like the member function: the reference stays usable until the world's next
// FlushDestroyed, unless something destroys the object at once before that.
void Destroy(GameObject& object) {
    object.world().Destroy(object);
}
void Destroy(Component& component) {
    component.gameObject().world().Destroy(component);
}

}  // namespace engine
