/*
 * Drives a unit's plans with a stack of states stepped by OnFrameUpdate. Idle asks the planner for
 * a chain and swaps itself for perform, which works through currentActions from the front and lays
 * move-to on top of itself when an action is out of range. The provider supplies facts and goals
 * and is told of each outcome. Start must run before stepping does anything, and OnDestroy unhooks
 * the provider.
 */
#include "units/heroes/goap/GoapAgentBase.hpp"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "units/heroes/goap/GoapAction.hpp"
#include "units/heroes/goap/IGoap.hpp"

namespace GameLogic::Map::Unit {

// Everything is rebuilt from nothing, so a second start leaves no old states or duplicate actions.
void GoapAgentBase::Start() {
    stateMachine = FSM();
    availableActions.clear();
    currentActions.clear();
    dataProvider = nullptr;
    for (const auto& component : gameObject().components())
        if (auto* provider = dynamic_cast<IGoap*>(component.get())) {
            dataProvider = provider;
            break;
        }
    if (dataProvider != nullptr)
        dataProvider->setAgent(this);
    // The callbacks capture this, so the machine must not outlive the agent.
    idleState = [this](FSM& fsm, engine::GameObject& unit) { idle(fsm, unit); };
    moveToState = [this](FSM& fsm, engine::GameObject& unit) { moveTo(fsm, unit); };
    performActionState = [this](FSM& fsm, engine::GameObject& unit) { performAction(fsm, unit); };
    stateMachine.pushState(idleState);
    for (GoapAction* action : gameObject().GetComponents<GoapAction>())
        AddAction(*action);
    started_ = true;
}

void GoapAgentBase::OnDestroy() {
    // The provider is unhooked only if it still names this agent; one that has since been given
    // another agent keeps it.
    if (dataProvider != nullptr && dataProvider->Agent() == this)
        dataProvider->setAgent(nullptr);
    dataProvider = nullptr;
    stateMachine.ClearState();
    availableActions.clear();
    currentActions.clear();
    started_ = false;
}

void GoapAgentBase::OnFrameUpdate() {
    // Past this test the states use dataProvider without checking it again.
    if (!started_ || dataProvider == nullptr)
        return;
    stateMachine.Update(gameObject());
}

void GoapAgentBase::AddAction(GoapAction& action) {
    availableActions.push_back(&action);
}

GoapAction* GoapAgentBase::GetAction(const std::type_info& type) const {
    for (GoapAction* action : availableActions)
        if (typeid(*action) == type)
            return action;
    return nullptr;
}

// The action leaves the running plan too, so the plan may become empty between steps; moveTo and
// performAction both allow for that.
void GoapAgentBase::RemoveAction(GoapAction& action) {
    std::erase(availableActions, &action);
    std::erase(currentActions, &action);
}

// currentActions is left alone, so hasActionPlan can stay true until idle stores a new plan.
void GoapAgentBase::AbortFsm() {
    stateMachine.ClearState();
    stateMachine.pushState(idleState);
}

void GoapAgentBase::backToIdle(FSM& fsm) {
    fsm.popState();
    fsm.pushState(idleState);
}

void GoapAgentBase::idle(FSM& fsm, engine::GameObject& unit) {
    // Both references are held through every search below, so the provider must keep these maps
    // alive and unchanged meanwhile.
    const FactMap& worldState = dataProvider->getWorldState();
    const FactMap& goals = dataProvider->createGoalState();
    // Each goal tried is a full planner run: if the first goal fails and the second succeeds, the
    // actions have been reset and checked twice.
    for (const auto& [key, value] : goals) {
        std::optional<std::deque<GoapAction*>> plan =
            planner.plan(unit, availableActions, worldState, {key, value}, *dataProvider);
        if (!plan)
            continue;
        currentActions = std::move(*plan);
        dataProvider->planFound(key, value, currentActions);
        // Replacing idle rather than covering it keeps perform at the bottom, where move-to
        // returns to it.
        fsm.popState();
        fsm.pushState(performActionState);
        return;
    }
    engine::Log::Debug("<color=orange>Failed Plan:</color>" + prettyPrint(goals));
    dataProvider->planFailed(goals);
    backToIdle(fsm);
}

// Popping uncovers perform, which tests the range again. This state does not set inRange itself,
// so unless the flag has been set elsewhere, perform pushes it straight back.
void GoapAgentBase::moveTo(FSM& fsm, engine::GameObject&) {
    if (currentActions.empty()) {
        // Nothing to move for: perform, below, finds the plan empty and plans again.
        fsm.popState();
        return;
    }
    if (dataProvider->moveAgent(*currentActions.front()))
        fsm.popState();
}

void GoapAgentBase::performAction(FSM& fsm, engine::GameObject& unit) {
    if (currentActions.empty()) {
        engine::Log::Debug("<color=red>Done actions</color>");
        backToIdle(fsm);
        dataProvider->actionsFinished();
        return;
    }
    // At most one finished action is dropped per step, and its successor is performed in that same
    // step. When the last one goes, planning waits for the next step.
    if (currentActions.front()->isDone())
        currentActions.pop_front();
    if (currentActions.empty()) {
        backToIdle(fsm);
        dataProvider->actionsFinished();
        return;
    }
    GoapAction& action = *currentActions.front();
    if (action.requiresInRange() && !action.isInRange()) {
        fsm.pushState(moveToState);
    } else if (!action.perform(unit, dataProvider->GetBlackBoard())) {
        // The remaining actions are abandoned, and the provider learns which one failed.
        backToIdle(fsm);
        dataProvider->planAborted(action);
    }
}

std::string GoapAgentBase::prettyPrint(const FactMap& goals) {
    std::string text;
    for (const auto& entry : goals)
        text += entry.first + "-> ";
    return text + "GOAL";
}

std::string GoapAgentBase::prettyPrint(const std::deque<GoapAction*>& plan) {
    std::string text;
    for (const GoapAction* action : plan)
        text += action->TypeName() + "-> ";
    return text + "GOAL";
}

std::string GoapAgentBase::prettyPrint(const GoapAction* action) {
    return action == nullptr ? std::string() : action->TypeName();
}

// Facts a = true and b = false give "a:True, b:False, ", with the last separator kept.
std::string GoapAgentBase::prettyPrint(const std::vector<FactMap::Entry>& facts) {
    std::string text;
    for (const auto& [key, value] : facts)
        text += key + ":" + (value ? "True" : "False") + ", ";
    return text;
}

std::string GoapAgentBase::prettyPrint(const std::vector<GoapAction*>& actions) {
    std::string text;
    for (const GoapAction* action : actions)
        text += prettyPrint(action) + ", ";
    return text;
}

}  // namespace GameLogic::Map::Unit
