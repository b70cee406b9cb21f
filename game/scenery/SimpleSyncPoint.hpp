#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"

namespace GameLogic::Game {

// Makes an effect follow a unit: each rendered frame, after the units have moved, its
// position becomes the `target`'s plus `offset`. Buffs set `target` to the unit that carries
// the effect; once that unit is destroyed the effect stays where it was last put.
class SimpleSyncPoint final : public engine::Behaviour {
public:
    SimpleSyncPoint() = default;

    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;

    // Puts the object on its target now (nothing without one).
    void Sync();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("target", &SimpleSyncPoint::target).Add("offset", &SimpleSyncPoint::offset);
    }

protected:
    void LateUpdate() override { Sync(); }
};

}  // namespace GameLogic::Game
