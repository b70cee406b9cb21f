#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "units/heroes/goap/FSM.hpp"
#include "units/heroes/goap/FactMap.hpp"
#include "units/heroes/goap/GoapPlanner.hpp"
#include "units/heroes/goap/IAgent.hpp"

class GoapAction;
class IGoap;

namespace GameLogic::Map::Unit {

// The planner agent: a stack machine of three states. Idle plans the provider's goals in order
// and takes the first plan found; perform runs the plan's actions one by one, pushing move-to
// while an action needs its unit brought into range; a finished or failed plan goes back to
// idle, which plans again at the next step. The kinds differ only in who steps them.
class GoapAgentBase : public engine::Behaviour, public IAgent {
public:
    // One step of the state on top of the stack; nothing before the agent has started.
    void OnFrameUpdate();
    bool hasActionPlan() const { return !currentActions.empty(); }

    void AddAction(GoapAction& action) override;
    GoapAction* GetAction(const std::type_info& type) const override;
    void RemoveAction(GoapAction& action) override;
    void AbortFsm() override;

    const std::vector<GoapAction*>& AvailableActions() const { return availableActions; }
    const std::deque<GoapAction*>& CurrentActions() const { return currentActions; }
    const FSM& StateMachine() const { return stateMachine; }
    IGoap* DataProvider() const { return dataProvider; }

    // The goal names each followed by "-> ", then "GOAL".
    static std::string prettyPrint(const FactMap& goals);
    // The action type names each followed by "-> ", then "GOAL".
    static std::string prettyPrint(const std::deque<GoapAction*>& plan);
    // The type name of one action; empty for none.
    static std::string prettyPrint(const GoapAction* action);
    // Per fact its key, ":", its value ("True" or "False") and ", ".
    static std::string prettyPrint(const std::vector<FactMap::Entry>& facts);
    // "TypeName, " per action.
    static std::string prettyPrint(const std::vector<GoapAction*>& actions);

protected:
    GoapAgentBase() = default;

    // Makes the machine, finds the provider (the first component of the object that is one),
    // pushes idle and loads the object's actions in component order.
    void Start() override;
    void OnDestroy() override;

private:
    void idle(FSM& fsm, engine::GameObject& unit);
    void moveTo(FSM& fsm, engine::GameObject& unit);
    void performAction(FSM& fsm, engine::GameObject& unit);
    // Back to planning: pops the running state and pushes idle.
    void backToIdle(FSM& fsm);

    std::vector<GoapAction*> availableActions;
    std::deque<GoapAction*> currentActions;
    IGoap* dataProvider = nullptr;
    FSM::FSMState idleState;
    FSM::FSMState moveToState;
    FSM::FSMState performActionState;
    GoapPlanner planner;
    FSM stateMachine;
    bool started_ = false;
};

}  // namespace GameLogic::Map::Unit
