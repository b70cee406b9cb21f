#pragma once

#include <functional>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"

namespace GameLogic::Map::Unit {

class GameEntity;

// What a projectile calls at its hit moment on behalf of the skill or tower that launched it.
// The launcher may be sold or freed while the shot flies; the call is then dropped, so it never
// reaches freed memory. A call without an owner is one that captured all it needs at launch.
class HitCallBack {
public:
    using Action = std::function<void(GameEntity*)>;

    HitCallBack() = default;
    HitCallBack(engine::Object* owner, Action action)
        : owner_(owner), hasOwner_(owner != nullptr), action_(std::move(action)) {}

    explicit operator bool() const { return static_cast<bool>(action_); }
    // Calls the action unless its owner is gone; true when it was called.
    bool operator()(GameEntity* target) const {
        if (!action_ || (hasOwner_ && !owner_))
            return false;
        const Action action = action_;  // the action may set a new callback on this effect
        action(target);
        return true;
    }
    void Reset() { *this = HitCallBack(); }

private:
    engine::Ref<engine::Object> owner_;
    bool hasOwner_ = false;
    Action action_;
};

}  // namespace GameLogic::Map::Unit
