#pragma once

#include <typeinfo>

class GoapAction;

// A planner agent as its unit and its actions see it.
class IAgent {
public:
    virtual ~IAgent() = default;
    virtual void AddAction(GoapAction& action) = 0;
    // The first available action whose exact type is `type`, or none.
    virtual GoapAction* GetAction(const std::type_info& type) const = 0;
    virtual void RemoveAction(GoapAction& action) = 0;
    // Drops every state and plans afresh at the next step.
    virtual void AbortFsm() = 0;
};
