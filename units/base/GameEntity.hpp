#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"
#include "units/buffs/BuffSlot.hpp"
#include "units/skills/SkillSlot.hpp"

namespace GameLogic::Map::Unit {

class UnitAnimation;

// The base of every fighting unit of a battle: its combat numbers, a table of state handlers,
// the attack cycle counted in logic steps, the dodge roll, damage intake by damage type, the
// element relation table, death and removal. The level steps each unit once per logic step
// through OnFrameUpdate; everything here runs inside that step on the main thread.
//
// A unit that leaves the battle (DestroySelf) is marked dead and hidden at once but keeps its
// scene object, and with it everything the level reads of it (gold, id, element), until the
// level drops it from its list and calls DestroyObject: the engine's destruction is flushed at
// the end of a rendered frame, and a frame may run several logic steps.
class GameEntity : public engine::Behaviour {
public:
    // Damage types of SetDamage.
    static constexpr int kDamagePhysical = 0;
    static constexpr int kDamageMagic = 1;
    static constexpr int kDamageHalfDefense = 2;
    static constexpr int kDamageTrue = 3;

    GameEntity() = default;
    ~GameEntity() override = default;

    // Frames counted in the current attack cycle, and whether the cycle's hit was dodged.
    std::int32_t _attackIntervalCounter = 0;
    bool _attackIsDodged = false;
    // The current state id (GameConst::EntityState_*); -1 before the first change.
    std::int32_t _currentState = -1;

    // Cycle frames: the dodge roll, the hit, and the length of one cycle.
    std::int32_t attackDodgeTime = 4;
    std::int32_t attackInterval = 0;
    float attackRange = 0.0f;
    // Where the unit's projectiles start; set in its template.
    engine::Ref<engine::Transform> AttackStartPos;
    std::int32_t attackTime = 8;
    float bodySize = 0.0f;
    // Physical and magic defence, percentages.
    std::int32_t defense = 0;
    std::int32_t dodge = 0;
    float findTargetRange = 0.0f;
    bool isFlying = false;
    bool isDestory = false;
    // Element id 1-5: metal, wood, water, fire, earth.
    std::int32_t WuXingID = 1;
    // Config id of the unit's kind.
    std::int32_t id = 0;
    // Dead or removed: every list walker skips or drops the unit.
    bool isDead = false;
    std::int32_t magicDefense = 0;
    double maxAttack = 0.0;
    double maxHp = 0.0;
    double maxMp = 0.0;
    double minAttack = 0.0;
    engine::Ref<GameEntity> target;
    std::string UID;
    engine::Vector3 velocity;

    // The unit's timed effects and its skills, stepped in that order before its state handler
    // and ended when it leaves the battle.
    BuffSlot buffs;
    SkillSlot skills;

    // Called with the reduced damage of every hit SetDamage accepts.
    std::vector<std::function<void(double)>> OnceDamage;

    // Attacker element a against target element b (1-5 each): -2 .. 2.
    static const std::array<std::array<std::int32_t, 5>, 5> Relation;
    static std::int32_t GetWuXingRelation(int a, int b);

    double hp() const { return _hp; }
    void set_hp(double value);
    double mp() const { return _mp; }
    void set_mp(double value);
    float speed() const { return _speed; }
    void set_speed(float value);

    UnitAnimation* animation() const;

    // Kind-specific setup, run when the unit starts; kinds end it by entering their first state.
    virtual void Init() {}
    virtual void idleHandler();
    virtual void walkHandler();
    // The unit's own target search; the base finds none.
    virtual GameEntity* FindTarget() { return nullptr; }
    virtual void attackHandler();
    // One frame of the attack cycle.
    virtual void AttackAction();
    virtual void deadHandler() {}

    virtual void SetIdel();
    virtual void SetWalk();
    virtual void SetAttack();
    // Marks the unit dead, plays its death and leaves the battle.
    virtual void SetDead();
    // Leaves the battle without the death sound and animation; a second call does nothing.
    virtual void DestroySelf();
    // One logic step: buffs, skills, then the state handler; a unit killed by one of them
    // steps no further.
    virtual void OnFrameUpdate();

    // Delivers the current cycle's hit.
    virtual void AttackTarget();
    virtual bool TargetisDead();
    virtual double GetAttack();
    // Whether this unit dodges an attack made on it now.
    virtual bool DodgeHit();
    // The reaction to a hit that arrived as 0 (a dodge).
    virtual void dodgeDamage() {}

    // The one way every hit reaches the unit: damageType 0 physical, 1 magic, 2 half defence,
    // 3 true; minusDefense lowers the defence (negative counts as 0).
    virtual void SetDamage(double damage, int damageType, int minusDefense);
    virtual double GetDamage(double damage, int damageType, int minusDefense);

    virtual void PlayAttackSound() {}
    virtual void PlayDeadSound() {}
    // Hooks of the hp, mp and speed properties: bars and the movement agent follow them.
    virtual void updateHp() {}
    virtual void updateMp() {}
    virtual void updateSpeed() {}

    // Switches to `state` when it differs from the current one and has a handler.
    bool ChangeState(int state);
    void realAttackTarget() { AttackTarget(); }

    // Destroys the scene object of a unit that has left the battle; the level calls it when it
    // drops the unit from its list. Nothing for a unit still in battle.
    void DestroyObject();

    // The template fields every unit kind declares (its own class T in DeclareFields): what the
    // model gives, never numbers the kind takes from its config row.
    template <class T, class F>
    static void DeclareEntityFields(F& fields) {
        fields.template Add<engine::Ref<engine::Transform>>(
            "AttackStartPos", static_cast<engine::Ref<engine::Transform> T::*>(&GameEntity::AttackStartPos));
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Turns the unit to face along the ground part of `direction`; a direction without one
    // (zero or straight up or down) keeps the rotation.
    void FaceGround(const engine::Vector3& direction);
    // A kind's own state beside idle, walk, attack and dead; its handler runs when
    // ChangeState(state) has made it current. Kinds add theirs in Init.
    void AddStateHandler(std::int32_t state, std::function<void()> handler);

    double _hp = 0.0;
    double _mp = 0.0;
    float _speed = 0.0f;

private:
    void restartCycle();

    engine::Ref<UnitAnimation> _animation;
    std::function<void()> _currentStateHandler;
    std::map<std::int32_t, std::function<void()>> _stateHandlers;
};

}  // namespace GameLogic::Map::Unit
