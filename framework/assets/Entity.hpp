#pragma once

#include <cstdint>
#include <memory>

#include "framework/assets/IFSM.hpp"

namespace GameLib::GameEntity {

// A plain object with an id and a current state, stepped by the entity registry.
class Entity {
public:
    explicit Entity(std::int64_t id) : UID(id) {}
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    std::shared_ptr<FSM::IFSM> fsm;  // the current state, or none
    const std::int64_t UID;

    // Executes the current state, if any.
    virtual void OnUpdate(float deltaTime);
    // Exits the current state and enters `state`; nothing when it already is the current one.
    // `state` must not be none (std::invalid_argument).
    void OnFSMStateChange(std::shared_ptr<FSM::IFSM> state);
};

}  // namespace GameLib::GameEntity
