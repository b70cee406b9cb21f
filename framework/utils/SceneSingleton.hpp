#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"

namespace GameLib::Utils {

// Base of components that exist once in the running game and survive scene loads:
// `class Hud : public SceneSingleton<Hud>`. Instance() finds an active one in the scene or
// makes one on a new object. Main thread only.
//
// Unlike the managers named after their class (PluginManager, ThreadManager), the object
// made here keeps the engine's default name, and a second T that wakes up while one is
// recorded destroys its own object.
template <class T>
class SceneSingleton : public engine::Behaviour {
public:
    // The recorded T while its object lives; otherwise the first active T in the current
    // world, or else a T on a new object.
    static T& Instance() {
        if (T* live = s_Instance.Get())
            return *live;
        s_Instance = FindActive();
        if (!s_Instance) {
            engine::GameObject& object = engine::World::Current().CreateGameObject();
            s_Instance = &object.template AddComponent<T>();
        }
        return *s_Instance.Get();
    }

    // The creation hook: runs when a T wakes (inside AddComponent on an active object).
    // It keeps the object across scene loads, then either records this T or, when one is
    // recorded and alive already, destroys this T's object at the end of the frame.
    // A T that overrides it calls SceneSingleton<T>::Awake() first.
    void Awake() override {
        engine::GameObject& object = gameObject();
        object.world().DontDestroyOnLoad(object);
        if (T* recorded = s_Instance.Get(); recorded != nullptr && recorded != this) {
            object.world().Destroy(object);
            return;
        }
        s_Instance = static_cast<T*>(this);
    }

protected:
    SceneSingleton() = default;

private:
    static T* FindActive() {
        for (engine::GameObject* root : engine::World::Current().Roots()) {
            for (T* found : root->template GetComponentsInChildren<T>()) {
                // An object already on its way out would be replaced next frame anyway.
                if (!found->IsDestroyPending() && !found->gameObject().IsDestroyPending())
                    return found;
            }
        }
        return nullptr;
    }

    // Nothing clears it when its object is destroyed: a destroyed T reads as none.
    inline static engine::Ref<T> s_Instance;
};

}  // namespace GameLib::Utils
