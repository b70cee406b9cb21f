/*
 * Turns a live unit into the texts of the info panel. Each of the three fillers first runs
 * fillEntity for the shared values, then writes or clears the remaining texts, so a record used
 * again for another kind of unit keeps nothing of the last one.
 */
#include "screens/battle/EntityInfoData.hpp"

#include <fmt/format.h>

#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace {

// Cuts the fraction off, so 99.9 becomes "99" and 0.4 becomes "0". The value must fit in 32 bits,
// as the cast is undefined beyond that.
std::string Truncated(double value) {
    return std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

// Leaves range, speed, defences and life alone; the caller must set or clear them.
void EntityInfoData::fillEntity(const GameLogic::Map::Unit::GameEntity& unit, std::int32_t unitType,
                                std::string unitName) {
    type = unitType;
    id = unit.id;
    name = std::move(unitName);
    hp = Truncated(unit.hp()) + "/" + Truncated(unit.maxHp);
    atk = Truncated(unit.minAttack) + "-" + Truncated(unit.maxAttack);
    atkSpeed = std::to_string(unit.attackInterval);
}

void EntityInfoData::tower(const GameLogic::Map::Unit::Tower& t) {
    fillEntity(t, type_tower, GameLogic::Control::GameControl::getLang(LanguageKey::towerName_.Key(t.id)));
    // Has to follow fillEntity, which has just written the hit points.
    hp.clear();
    atkRange = ShortFloat(t.attackRange);
    speed.clear();
    def.clear();
    magicDef.clear();
    life.clear();
}

void EntityInfoData::soldier(const GameLogic::Map::Unit::Soldier& s) {
    fillEntity(s, type_soldier,
               GameLogic::Control::GameControl::getLang(LanguageKey::soldierName_.Key(s.id)));
    atkRange.clear();
    speed.clear();
    def = std::to_string(s.defense);
    magicDef = std::to_string(s.magicDefense);
    life.clear();
}

void EntityInfoData::enemy(const GameLogic::Map::Unit::Enemy& e) {
    fillEntity(e, type_enemy, GameLogic::Control::GameControl::getLang(LanguageKey::monsterName_.Key(e.id)));
    atkRange.clear();
    // The speed is per logic step; the panel shows it per second.
    speed = fmt::format("{:.2f}", e.speed() * 30.0f);
    def = std::to_string(e.defense);
    magicDef = std::to_string(e.magicDefense);
    life = std::to_string(e.costLife);
}

std::string EntityInfoData::ShortFloat(float value) {
    // std::to_string would pad 3.5 to "3.500000".
    return fmt::format("{}", value);
}
