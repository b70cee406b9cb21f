#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "game/agents/FindPathAgent.hpp"
#include "units/base/GameEntity.hpp"
#include "units/base/HpMpBar.hpp"

namespace GameLib::Data {
class MonsterConfig;
}
namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

// The base of every monster: takes its numbers from its config row when it starts, walks its
// lane, fights whatever blocks it, costs the castle lives at the lane's end and pays gold when
// killed. Its creator sets id, road, lane, boss flag and level, calls setPath, and adds it to
// the level's enemies; which kind a monster is comes from the component its template carries.
// A tap on the monster (its template's collider) shows it in the battle HUD's info panel.
class Enemy : public GameEntity, public engine::IPointerClickHandler {
public:
    Enemy() = default;

    // The battle level; set by the creator.
    engine::Ref<GameLogic::Game::Level> currentLevel;
    // Gold paid when killed, lives taken at the lane's end.
    std::int32_t gold = 0;
    std::int32_t costLife = 0;
    // Road index and lane index (-1: a random lane was drawn) of the wave entry.
    std::int32_t mgcX = 0;
    std::int32_t mgcY = 0;
    std::int32_t _deadSkillId = 0;
    bool isBoss = false;

    // Gives the monster its lane; before it starts, and again to replace the lane.
    void setPath(const std::vector<engine::Vector2>& path);
    // A soldier or the hero claims the monster: it fights `s`, walking straight at it first.
    virtual void Block(GameEntity& s);
    // Shows the dodge marker over the monster.
    virtual void createDodgedEffect();
    // Delivers one attack; the base is a melee hit.
    virtual void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target);
    // The gold the level pays when it drops the monster (and then calls DestroyObject, which
    // frees the object): the kill's gold with the lucky-lantern status; nothing for a monster
    // that escaped at the castle.
    std::int32_t getDeadGold() const;
    // Whether the monster left the battle at the lane's end.
    bool escaped() const { return _escaped; }

    GameLogic::Game::FindPathAgent* agent() const { return _agent.get(); }
    HpMpBar* bar() const { return _bar.Get(); }
    const GameLib::Data::MonsterConfig* config() const { return _mc; }

    void Init() override;
    void idleHandler() override;
    void walkHandler() override;
    void attackHandler() override;
    void SetIdel() override;
    void SetWalk() override;
    void DestroySelf() override;
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    // The death sound, and the coin that flies from the monster to the gold counter.
    void PlayDeadSound() override;
    void updateHp() override;
    void updateSpeed() override;

    // Sends the monster's info record with "showSelectEntityInfo".
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<Enemy>(fields);
    }

protected:
    // The reach for fighting `other`: attackRange plus both bodies.
    float reachOf(const GameEntity& other) const;
    // The end of the lane: the castle loses the row's lives and the monster leaves the battle.
    void reachCastle();
    void createBar();

private:
    engine::Ref<HpMpBar> _bar;
    std::unique_ptr<GameLogic::Game::FindPathAgent> _agent;
    const GameLib::Data::MonsterConfig* _mc = nullptr;
    bool _escaped = false;
};

}  // namespace GameLogic::Map::Unit
