#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace engine {

class Behaviour;
class Component;

// The scene and its lifecycle loop. One World is current at a time (the host's, or a
// test's); the static conveniences (Time, GameObject::Find, Destroy) act on it.
//
// One frame:  Time advances -> pending Starts -> every Update -> every LateUpdate ->
//             the end-of-frame flush: destroyed objects are removed (OnDisable, OnDestroy),
//             then pending Starts run, again while Starts create more.
class World final {
public:
    explicit World(Clock& clock);
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world static calls act on. Constructing a World makes it current; destroying it
    // restores the one before.
    static World& Current();
    static bool HasCurrent();

    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);

    // Runs one rendered frame with the host's raw delta in seconds (clamped by Time).
    void Frame(float rawDeltaSeconds);
    // Starts every behaviour that is waiting for its Start. The game's fixed logic step calls
    // this before each step so that units spawned in one step are started before the next.
    void FlushStarts();
    // The end-of-frame flush; Frame calls it, tests may too.
    void FlushDestroyed();

    // Deferred to the end of the frame; the object keeps working until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Immediate, with OnDisable / OnDestroy. Avoid from inside the object's own callbacks.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // Marks the object's root to survive UnloadScene.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys (at once) every root object that was not marked to survive.
    void UnloadScene();

    GameObject* Find(std::string_view nameOrPath) const;
    // Root objects in creation order (destroyed ones already flushed are gone).
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // Engine services stepped once per frame right after every Update and before
    // LateUpdate (the routine scheduler, tweens), in the order they were added.
    int AddFrameService(std::function<void()> step);
    void RemoveFrameService(int id);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Clock& clock() { return *clock_; }

    // Objects built outside the lifecycle (templates, clones) join it here: Awake and
    // OnEnable run for the whole subtree, parents first, components in order.
    GameObject& CreateDormant(std::string name, Transform* parent = nullptr);
    void Wake(GameObject& root);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;

    void OnComponentAdded(Component& component);
    void OnEnabledChanged(Behaviour& behaviour);
    void RefreshActive(GameObject& object);
    void UpdateActive(GameObject& object, bool parentActive);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void AwakeAndEnable(Behaviour& behaviour);
    void DestroyBehaviourHooks(GameObject& object);
    void DestroyComponentNow(Component& component);
    void DeleteObject(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    int RootIndex(const GameObject& object) const;
    void RunUpdates(void (*call)(Behaviour&), bool Behaviour::*hookIsEmpty, const char* hook);
    void CompactUpdateList();

    std::unique_ptr<SteadyClock> ownClock_;
    Clock* clock_;
    Time time_;
    World* previous_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;  // nullptr marks a removed root until the next compaction
    std::size_t rootHoles_ = 0;
    std::vector<Behaviour*> updateList_;  // nullptr marks a removed entry
    std::size_t updateHoles_ = 0;
    int iterating_ = 0;
    std::vector<std::pair<int, std::function<void()>>> frameServices_;
    int nextServiceId_ = 1;
    std::vector<ObjectId> pendingStarts_;
    std::vector<ObjectId> pendingDestroy_;
};

// Conveniences on the current world.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
