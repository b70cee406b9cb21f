#pragma once

#include <deque>
#include <string>

#include "units/heroes/goap/FactMap.hpp"

class BlackBoard;
class GoapAction;
class IAgent;

// The unit behind a planner agent: it describes the world and its goals and hears how planning
// and performing went.
class IGoap {
public:
    virtual ~IGoap() = default;
    // The facts as they stand now; read, never changed, by the planner.
    virtual const FactMap& getWorldState() = 0;
    // The goals in order of preference.
    virtual const FactMap& createGoalState() = 0;
    virtual BlackBoard& GetBlackBoard() = 0;
    virtual void planFailed(const FactMap& goals) = 0;
    virtual void planFound(const std::string& goalKey, bool goalValue,
                           const std::deque<GoapAction*>& plan) = 0;
    virtual void actionsFinished() = 0;
    virtual void planAborted(GoapAction& aborter) = 0;
    // Brings the unit toward what `next` needs; true once it is in range and `next` may run.
    virtual bool moveAgent(GoapAction& next) = 0;
    virtual IAgent* Agent() const = 0;
    virtual void setAgent(IAgent* agent) = 0;
};
