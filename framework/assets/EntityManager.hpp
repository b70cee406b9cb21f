#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/assets/Entity.hpp"
#include "framework/utils/Singleton.hpp"

namespace GameLib::GameEntity {

// The registry of entities, stepped by the framework every frame. Entities are kept in the
// order they were added; an id already present keeps its first entity. Main thread only.
class EntityManager final : public Utils::Singleton<EntityManager> {
public:
    EntityManager() = default;

    void addEntity(std::shared_ptr<Entity> entity);
    // The entity with that id, or none.
    Entity* GetEntity(std::int64_t uId) const;
    void removeEntity(std::int64_t uId);
    // Every entity, in the order they were added.
    const std::vector<std::shared_ptr<Entity>>& getAllEntity() const { return entities_; }
    std::size_t size() const { return entities_.size(); }

    // OnUpdate on every entity in order. Adding or removing an entity from inside throws
    // std::logic_error: the list is being walked.
    void update(float deltaTime);

private:
    void CheckNotWalking(const char* operation) const;

    std::vector<std::shared_ptr<Entity>> entities_;
    std::unordered_map<std::int64_t, std::size_t> index_;
    bool walking_ = false;
};

}  // namespace GameLib::GameEntity
