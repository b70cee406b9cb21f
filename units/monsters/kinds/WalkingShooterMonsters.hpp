#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The robots that shoot while they walk: nothing blocks them, they keep to their lane and fire
// at the soldiers ahead of them, within 30 degrees of where they walk. They still cost the
// castle its lives at the lane's end, shooting or not.
class B1RobotMonster : public Enemy {
public:
    // The widest angle, in degrees, between the walking direction and a soldier it shoots.
    static constexpr float kConeDegrees = 30.0f;

    void Init() override;
    // The last soldier in the level's list inside the cone and within reach; none otherwise.
    GameEntity* FindTarget() override;
    void idleHandler() override;
    void attackHandler() override;
    void SetAttack() override;
    // Nothing claims a walking shooter.
    void Block(GameEntity& s) override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<B1RobotMonster>(fields);
    }

protected:
    // Whether `unit` lies within the cone ahead.
    bool InCone(const GameEntity& unit);
};

// The ball robot: a B1 that fires twice in each cycle, at its hit frame and at frame 30, each
// shot from its own muzzle of `atkPosArray` and with half the damage.
class QiuRobotMonster final : public B1RobotMonster {
public:
    std::vector<engine::Ref<engine::Transform>> atkPosArray;
    std::int32_t _secondAtkTime = 30;

    void Init() override;
    void AttackAction() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<QiuRobotMonster>(fields);
        fields.Add("atkPosArray", &QiuRobotMonster::atkPosArray);
    }

private:
    // The shot the cycle fires now: 0 the first, 1 the second.
    std::size_t _shot = 0;
};

}  // namespace GameLogic::Map::Unit
