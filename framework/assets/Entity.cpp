/*
 * Runs the entity's current state and switches states in the order exit, assign, enter, so fsm
 * still holds the old state during exit and already the new one during enter.
 */
#include "framework/assets/Entity.hpp"

#include <stdexcept>

namespace GameLib::GameEntity {

void Entity::OnUpdate(float) {
    if (fsm)
        fsm->execute(*this);
}

void Entity::OnFSMStateChange(std::shared_ptr<FSM::IFSM> state) {
    if (!state)
        throw std::invalid_argument("Entity::OnFSMStateChange needs a state");
    if (state == fsm)
        return;
    if (fsm)
        fsm->exit(*this);
    fsm = std::move(state);
    fsm->enter(*this);
}

}  // namespace GameLib::GameEntity
