#pragma once

#include "units/soldiers/Soldier.hpp"

// The soldier kinds that differ from the base only in their numbers and in how a hit travels.
namespace GameLogic::Map::Unit {

// 1004, the earth barracks' warrior: melee.
class SoldierZhanShi : public Soldier {
public:
    void updateAttr() override;
};

// 1005, the barbarian: melee, some armour.
class SoldierYeManRen : public Soldier {
public:
    void updateAttr() override;
};

// 1006, the paladin: melee, the heaviest armour.
class SoldierShengJianShi : public Soldier {
public:
    void updateAttr() override;
};

// 1007, the magician: light arrows from afar, flying monsters too.
class SoldierMoFaShi : public Soldier {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target) override;
};

// 1003, the vine spirit of the vine skill: a homing flower.
class SoldierShuYao : public Soldier {
public:
    void updateAttr() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target) override;
};

}  // namespace GameLogic::Map::Unit
