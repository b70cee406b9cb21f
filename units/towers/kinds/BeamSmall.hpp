#pragma once

#include "engine/core/Ref.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

// A small laser turret that fights with the numbers of another unit (`t`, set in its template):
// it copies them when it starts, finds the nearest live monster in range as a tower does (flying
// ones included) and fires a physical beam at it, its value rolled as a tower's with `t`'s
// element. Nothing in the battle makes or steps one; a template that carries one must.
class BeamSmall final : public GameEntity {
public:
    static constexpr float kBodySize = 0.1f;

    // The unit whose attributes it copies.
    engine::Ref<GameEntity> t;

    void Init() override;
    // Copies the numbers of `t`; nothing when it has none.
    void updateAttr();
    void idleHandler() override;
    GameEntity* FindTarget() override;
    void AttackTarget() override;
    double GetAttack() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareEntityFields<BeamSmall>(fields);
        fields.Add("t", &BeamSmall::t);
    }
};

}  // namespace GameLogic::Map::Unit
