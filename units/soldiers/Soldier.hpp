#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "game/agents/MoveAgent.hpp"
#include "units/base/GameEntity.hpp"
#include "units/base/HpMpBar.hpp"

namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

class Tower;

// The fixed numbers of a soldier kind (hp sets both hp and maxHp).
struct SoldierStats {
    std::int32_t id = 0;
    std::int32_t element = 1;
    double hp = 0.0;
    double minAttack = 0.0;
    double maxAttack = 0.0;
    std::int32_t defense = 0;
    std::int32_t magicDefense = 0;
    std::int32_t attackInterval = 30;
    std::int32_t attackTime = 10;
    std::int32_t attackDodgeTime = 2;
    float attackRange = 1.0f;
    float findTargetRange = 5.0f;
    std::int32_t damageType = 0;
    bool findFly = false;
};

// The player's ground fighter. A maker (a barracks, a tower skill, the summon-guards skill)
// creates it, sets currentLevel, places it and files it with Level::AddSolider; the level steps
// it. It searches monsters within findTargetRange, blocks a free ground monster so that the
// monster turns on it, walks to its target, fights it in frame-counted cycles and goes back to
// idle after each cycle to search again. A soldier has no rally behaviour: its maker moves it.
// The kinds fix their numbers in updateAttr and some replace the way a hit is delivered.
class Soldier : public GameEntity, public engine::IPointerClickHandler {
public:
    static constexpr std::int32_t kStateTeleport = 5;

    Soldier() = default;
    ~Soldier() override = default;

    std::int32_t skillAttackInterval = 0;
    std::int32_t skillAttackTime = 0;
    // Index into the skill slot of the skill the skill state fires; -1 for none.
    std::int32_t releaseSkillIndex = -1;
    engine::Ref<GameLogic::Game::Level> currentLevel;
    // Only the base attribute defaults read it.
    std::int32_t level = 1;
    // The tower whose skill made the soldier, if a skill did.
    engine::Ref<Tower> t;
    // The soldier holds its current target as a block.
    bool _isBlock = false;
    std::int32_t DamageType = kDamagePhysical;
    // Flying monsters may be targeted.
    bool findFly = false;
    engine::Vector3 _teleportPos;
    std::int32_t _skillIntervalCounter = 0;

    GameLogic::Game::MoveAgent* agent() const { return _agent.get(); }
    HpMpBar* bar() const { return _bar.Get(); }

    // Sends the soldier to a random point around `pos` at its next step; it then goes idle.
    void Teleport(const engine::Vector3& pos);
    // A uniform point of the sizeW x sizeH rectangle around `center`, on the ground.
    static engine::Vector3 randomPos(const engine::Vector3& center, float sizeW, float sizeH);

    // Shows the soldier in the battle HUD's info panel.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // The kind's numbers; the base's scale with `level`. Every version ends by handing the speed
    // to the movement agent.
    virtual void updateAttr();
    // The kind's skills; the base has none.
    virtual void updateSkill() {}
    virtual void TeleportToPosHandler();
    virtual void SetSkill();
    // The skill state's step; the base fires nothing and goes back to idle.
    virtual void skillHandler();
    virtual void SkillAction() {}
    virtual void SkillToTarget();
    // The dodge marker over the soldier.
    virtual void createDodgedEffect();
    // Delivers one hit; the base strikes at once.
    virtual void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target);

    void Init() override;
    void idleHandler() override;
    void walkHandler() override;
    GameEntity* FindTarget() override;
    void attackHandler() override;
    void AttackAction() override;
    void SetIdel() override;
    void SetWalk() override;
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    void PlayDeadSound() override;
    void DestroySelf() override;
    void updateHp() override;
    void updateSpeed() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<Soldier>(fields);
    }

protected:
    // attackRange plus both bodies.
    float reachOf(const GameEntity& other) const { return attackRange + other.bodySize + bodySize; }
    bool inReach(const GameEntity& other) const;
    void lookAtGround(const GameEntity& other);
    // The end of a cycle: the count and the dodge mark cleared.
    void endCycle();
    // Sets the numbers every kind shares: speed 0.05, body 0.5, no dodge, at rest.
    void setCommon();
    // A kind's updateAttr: its own numbers, then the shared ones.
    void applyStats(const SoldierStats& stats);
    // The hit as a homing shot of `path` from the soldier's AttackStartPos.
    void launchHoming(std::string_view path, double damage, int damageType, GameEntity& aim);
    // The level of the battle: the maker's, or the running one.
    GameLogic::Game::Level* battle() const;

    void OnDestroy() override;

private:
    void createBar();

    engine::Ref<HpMpBar> _bar;
    std::unique_ptr<GameLogic::Game::MoveAgent> _agent;
};

}  // namespace GameLogic::Map::Unit
