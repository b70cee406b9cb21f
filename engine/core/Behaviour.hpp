#pragma once

#include "engine/core/Component.hpp"

namespace engine {

// A component with the engine's lifecycle. Order for one behaviour:
//   Awake (once, when first active) -> OnEnable -> Start (before its first Update or the
//   next fixed logic step) -> Update / LateUpdate each frame -> OnDisable -> OnDestroy.
// Every hook is called through the engine's guard: an exception is logged with the
// object's name and the frame goes on.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enabling or disabling runs OnEnable / OnDisable at once when the object is active.
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool HasStarted() const { return started_; }

protected:
    Behaviour() = default;

    // Runs once, when the component exists on an active object (inside AddComponent or
    // Instantiate, or on the object's first activation). Other components may not be started.
    virtual void Awake() {}
    // Runs each time the behaviour becomes enabled on an active object.
    virtual void OnEnable() {}
    // Runs once, before the first Update; everything created in the same frame has had Awake.
    virtual void Start() {}
    // Runs once per rendered frame, after Start. Overrides never call these two bases: reaching
    // the base tells the world that this object's class has no such hook, and it stops calling it.
    virtual void Update() { noUpdate_ = true; }
    // Runs once per rendered frame after every Update.
    virtual void LateUpdate() { noLateUpdate_ = true; }
    // Runs when the behaviour is disabled, its object deactivated, or before OnDestroy.
    virtual void OnDisable() {}
    // Runs once when the object or the component is destroyed, if Awake ran.
    virtual void OnDestroy() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;    // OnEnable ran and OnDisable has not
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    int updateSlot_ = -1;  // index in the world's update list while live
};

}  // namespace engine
