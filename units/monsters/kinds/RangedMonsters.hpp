#pragma once

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The monsters that shoot whatever blocks them from a distance instead of walking up to it. Each
// takes its numbers as every monster does and then its own reach; the shot leaves from its
// AttackStartPos and carries the attack's damage.

// The bat fiend: a sound wave at 5.
class BianFuGuaiMonster final : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<BianFuGuaiMonster>(fields);
    }
};

// The tree ent: lobs a seed ball at 8. The ball of its model (`qiu`) is hidden from the start.
class ShuGuaiMonster final : public Enemy {
public:
    engine::Ref<engine::GameObject> qiu;

    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<ShuGuaiMonster>(fields);
        fields.Add("qiu", &ShuGuaiMonster::qiu);
    }
};

// The catapult: lobs a boulder at 6.
class TouShiCheMonster final : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<TouShiCheMonster>(fields);
    }
};

// The rocket cart: a rocket at 10.
class HuoJianCheMonster final : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<HuoJianCheMonster>(fields);
    }
};

// The strider laser gun: an energy shell at 10, with a gunshot at each hit frame.
class SiZuJiGuangPaoMonster final : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<SiZuJiGuangPaoMonster>(fields);
    }
};

// The strider tank: a beam at 10, with a cannon's report at each hit frame.
class SiZuTanKeMonster final : public Enemy {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<SiZuTanKeMonster>(fields);
    }
};

// The twin-beam robot: two beams at 7, one from each muzzle of `attackPos`, each with half the
// damage.
class RobotMonster final : public Enemy {
public:
    std::vector<engine::Ref<engine::Transform>> attackPos;

    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<RobotMonster>(fields);
        fields.Add("attackPos", &RobotMonster::attackPos);
    }
};

}  // namespace GameLogic::Map::Unit
