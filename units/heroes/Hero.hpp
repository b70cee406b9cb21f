#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "framework/events/EventListener.hpp"
#include "game/agents/MoveAgent.hpp"
#include "units/base/GameEntity.hpp"
#include "units/base/HpMpBar.hpp"
#include "units/heroes/goap/BlackBoard.hpp"
#include "units/heroes/goap/FactMap.hpp"
#include "units/heroes/goap/IGoap.hpp"

namespace GameLogic::Data {
class PBData;
}
namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

class HeroGoapAgent;

// A kind's numbers as functions of its multiple k (BaseMultiple + UpgradeStarMultiple x stars):
// hp and both attack bounds are linear in k, the rest fixed; the speed is drawn from its range.
struct HeroStats {
    double hp = 0.0;
    double hpPerK = 0.0;
    double minAttack = 0.0;
    double maxAttack = 0.0;
    double attackPerK = 0.0;
    std::int32_t defense = 0;
    std::int32_t magicDefense = 0;
    std::int32_t attackInterval = 30;
    float attackRange = 2.0f;
    float findTargetRange = 5.0f;
    std::int32_t dodge = 0;
    float minSpeed = 0.04f;
    float maxSpeed = 0.06f;
};

// The hero of a battle. Instead of state handlers its logic step runs its planner agent
// (HeroGoapAgent, on the same object), for which it is the data provider: it describes the world
// ("hasTarget", "idle", "moveToPos"), lists its goals, and moves itself into range for the
// actions that ask. The player can send it to a road point (moveToPos). A killed hero records
// its death second; the hero portrait has the level make it anew after the revival wait.
//
// The same template stands as the display hero in the main scene (inBattleScenen false): no
// agent, no attributes, taps ignored.
class Hero : public GameEntity, public IGoap, public engine::IPointerClickHandler {
public:
    Hero() = default;
    ~Hero() override = default;

    // Blackboard keys.
    static constexpr std::string_view kMoveToPos = "moveToPos";
    static constexpr std::string_view kMovePos = "movePos";
    // World-state and goal keys.
    static constexpr std::string_view kHasTarget = "hasTarget";
    static constexpr std::string_view kIdle = "idle";
    static constexpr std::string_view kKillEnemy = "killEnemy";

    // False for the display hero of the main scene; set before the hero starts.
    bool inBattleScenen = true;
    // The hero is being dismissed, not killed: no death time.
    bool isRest = false;
    // The battle the hero fights in; the running one when none is set.
    engine::Ref<GameLogic::Game::Level> currentLevel;

    // IGoap.
    const FactMap& getWorldState() override;
    // The base goals, which the element spirits keep: a pending move order, killing monsters
    // while the level has any, then idling.
    const FactMap& createGoalState() override;
    BlackBoard& GetBlackBoard() override { return bb; }
    void planFailed(const FactMap& goals) override;
    void planFound(const std::string&, bool, const std::deque<GoapAction*>&) override {}
    void actionsFinished() override { stopMove(); }
    void planAborted(GoapAction&) override { stopMove(); }
    bool moveAgent(GoapAction& next) override;
    IAgent* Agent() const override { return _agent; }
    void setAgent(IAgent* value) override { _agent = value; }

    // The player taps the hero: in battle it becomes the selected hero for a move order.
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    // The kind's numbers for its multiple; hp refilled to the new maximum. Running buffs keep
    // their changes over the new values.
    void updateAttr();
    // The dodge marker over the hero.
    virtual void createDodgedEffect();
    // Delivers one hit; the base strikes at once.
    virtual void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target);

    void stopMove();
    // The player's move order: the next plan walks the hero to `pos`.
    void moveToPos(const engine::Vector3& pos);
    // Dismisses the hero without a death time.
    void heroRest();

    void SetDead() override;
    void DestroySelf() override;
    // Buffs, skills, then the planner agent; nothing once dead.
    void OnFrameUpdate() override;
    // The hit of the cycle: true damage raised or lowered by the element relation, 0 when the
    // cycle was dodged.
    void AttackTarget() override;
    void dodgeDamage() override { createDodgedEffect(); }
    void updateHp() override;
    // The movement agent keeps the speed it was given at the start.
    void updateSpeed() override {}

    GameLogic::Game::MoveAgent* agent() const { return _moveAgent.get(); }
    HpMpBar* bar() const { return _bar.Get(); }
    HeroGoapAgent* goapAgent() const;
    // The multiple k of the hero's row and stars.
    float multiple() const;
    // The level of the battle: the hero's own, or the running one.
    GameLogic::Game::Level* battle() const;
    // attackRange plus both bodies.
    float reachOf(const GameEntity& other) const { return attackRange + other.bodySize + bodySize; }
    void lookAtGround(const engine::Vector3& direction) { FaceGround(direction); }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<Hero>(fields);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The kind's numbers for updateAttr.
    virtual HeroStats stats() const { return {}; }
    // What the kinds set in Init besides the numbers: the body, the stillness, the mover's speed.
    void setCommon();
    void levelChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void heroUpgradeStarFun(std::string_view eventName, const GameLib::Event::EventData& data);

    FactMap _worldState;
    FactMap _goal;
    BlackBoard bb;

private:
    void applyStats(const HeroStats& s);
    void createBar();
    void unsubscribe();

    engine::Ref<HpMpBar> _bar;
    std::unique_ptr<GameLogic::Game::MoveAgent> _moveAgent;
    engine::Ref<HeroGoapAgent> _goapAgent;
    GameLogic::Data::PBData* _pb = nullptr;
    IAgent* _agent = nullptr;
    bool subscribed_ = false;
};

}  // namespace GameLogic::Map::Unit
