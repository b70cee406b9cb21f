#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "units/heroes/goap/BlackBoard.hpp"
#include "units/heroes/goap/GoapAction.hpp"
#include "units/heroes/goap/IAgent.hpp"
#include "units/heroes/goap/IGoap.hpp"

namespace GoapTest {

using Labels = std::vector<std::string>;

// The journal without the procedural checks, which the planner makes at every search.
inline Labels WithoutChecks(const std::vector<std::string>& journal) {
    Labels calls;
    for (const std::string& entry : journal)
        if (entry.rfind("check:", 0) != 0)
            calls.push_back(entry);
    return calls;
}

// An action whose facts, cost, check and steps a test sets; it writes what happens to it into
// the shared journal ("check:find", "perform:attack", ...).
class FakeAction : public GoapAction {
public:
    std::string label;
    bool passes = true;
    bool inRangeNeeded = false;
    // Steps performed before it reports done; 0 reports done before its first step.
    int stepsToDone = 1;
    bool performResult = true;
    int performed = 0;
    std::vector<std::string>* journal = nullptr;

    FakeAction& Setup(std::string name, std::vector<std::pair<std::string, bool>> pre,
                      std::vector<std::pair<std::string, bool>> eff, float cost = 1.0f) {
        label = std::move(name);
        for (const auto& [k, v] : pre)
            addPrecondition(k, v);
        for (const auto& [k, v] : eff)
            addEffect(k, v);
        Cost = cost;
        return *this;
    }

    void reset() override { performed = 0; }
    bool isDone() override { return performed >= stepsToDone; }
    bool checkProceduralPrecondition(engine::GameObject&, BlackBoard&) override {
        note("check:" + label);
        return passes;
    }
    bool perform(engine::GameObject&, BlackBoard&) override {
        note("perform:" + label);
        ++performed;
        return performResult;
    }
    bool requiresInRange() override { return inRangeNeeded; }

private:
    void note(const std::string& entry) {
        if (journal != nullptr)
            journal->push_back(entry);
    }
};

// A data provider whose world state and goals a test sets; it journals every call of the agent.
class FakeProvider : public engine::Behaviour, public IGoap {
public:
    FactMap world;
    FactMap goals;
    BlackBoard bb;
    std::vector<std::string>* journal = nullptr;
    // moveAgent answers false this many times, then marks the action in range and answers true.
    int movesBeforeInRange = 0;
    IAgent* agent = nullptr;

    const FactMap& getWorldState() override { return world; }
    const FactMap& createGoalState() override { return goals; }
    BlackBoard& GetBlackBoard() override { return bb; }
    void planFailed(const FactMap&) override { note("planFailed"); }
    void planFound(const std::string& key, bool, const std::deque<GoapAction*>& plan) override {
        note("planFound:" + key + ":" + std::to_string(plan.size()));
    }
    void actionsFinished() override { note("actionsFinished"); }
    void planAborted(GoapAction&) override { note("planAborted"); }
    bool moveAgent(GoapAction& next) override {
        note("moveAgent");
        if (movesBeforeInRange-- > 0)
            return false;
        next.setInRange(true);
        return true;
    }
    IAgent* Agent() const override { return agent; }
    void setAgent(IAgent* value) override { agent = value; }

private:
    void note(const std::string& entry) {
        if (journal != nullptr)
            journal->push_back(entry);
    }
};

inline FactMap Facts(std::vector<std::pair<std::string, bool>> entries) {
    FactMap facts;
    for (const auto& [k, v] : entries)
        facts.Set(k, v);
    return facts;
}

}  // namespace GoapTest
