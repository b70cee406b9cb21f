#pragma once

#include <cstdint>
#include <string>

namespace GameLogic::Map::Unit {
class Enemy;
class GameEntity;
class Soldier;
class Tower;
}  // namespace GameLogic::Map::Unit

// What the battle HUD's info panel shows of a tapped unit: a snapshot with every value already
// written as text, filled by the unit when it is tapped and dispatched with
// "showSelectEntityInfo" (as a pointer to the record; the panel copies the texts at once). Which
// rows the panel shows follows the type.
class EntityInfoData final {
public:
    static constexpr std::int32_t type_tower = 1;
    static constexpr std::int32_t type_soldier = 2;
    static constexpr std::int32_t type_enemy = 3;

    EntityInfoData() = default;

    std::int32_t type = 0;
    std::int32_t id = 0;
    std::string name;
    // Current and greatest hit points ("99/120").
    std::string hp;
    // Lowest and highest attack ("10-20").
    std::string atk;
    // The attack interval in logic steps.
    std::string atkSpeed;
    // Towers only.
    std::string atkRange;
    // Monsters only: walking speed per second, two decimals.
    std::string speed;
    std::string def;
    std::string magicDef;
    // Monsters only: the castle lives it takes when it gets through.
    std::string life;

    // Fills the record from a tower: attack, interval and range.
    void tower(const GameLogic::Map::Unit::Tower& t);
    // Fills the record from a soldier: hit points, attack, interval and both defences.
    void soldier(const GameLogic::Map::Unit::Soldier& s);
    // Fills the record from a monster: everything but the range.
    void enemy(const GameLogic::Map::Unit::Enemy& e);

    // The common parts: hit points and attack truncated toward zero, and the interval.
    void fillEntity(const GameLogic::Map::Unit::GameEntity& unit, std::int32_t unitType,
                    std::string unitName);
    // A float in its shortest general text form ("3.5", "12").
    static std::string ShortFloat(float value);
};
