#pragma once

#include <string>

namespace GameLib::GameEntity {
class Entity;
}

namespace GameLib::GameEntity::FSM {

// A state of an entity's state machine: entered when it becomes the current state, executed
// on each of the entity's updates, exited when another state takes over.
class IFSM {
public:
    virtual ~IFSM() = default;
    virtual std::string fsmState() const = 0;
    virtual void enter(Entity& entity) = 0;
    virtual void execute(Entity& entity) = 0;
    virtual void exit(Entity& entity) = 0;
};

}  // namespace GameLib::GameEntity::FSM
