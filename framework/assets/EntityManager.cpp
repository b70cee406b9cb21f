/*
 * Keeps entities in a vector for ordered stepping and a map from id to vector position for lookup;
 * each change must update both.
 */
#include "framework/assets/EntityManager.hpp"

#include <stdexcept>
#include <string>

namespace GameLib::GameEntity {

void EntityManager::CheckNotWalking(const char* operation) const {
    if (walking_)
        throw std::logic_error(std::string("EntityManager::") + operation +
                               " during update: the entities are being stepped; do it after the update");
}

void EntityManager::addEntity(std::shared_ptr<Entity> entity) {
    if (!entity)
        return;
    CheckNotWalking("addEntity");
    if (index_.contains(entity->UID))
        return;
    // The size before the push is the position the new entity gets.
    index_.emplace(entity->UID, entities_.size());
    entities_.push_back(std::move(entity));
}

Entity* EntityManager::GetEntity(std::int64_t uId) const {
    auto it = index_.find(uId);
    return it == index_.end() ? nullptr : entities_[it->second].get();
}

void EntityManager::removeEntity(std::int64_t uId) {
    CheckNotWalking("removeEntity");
    auto it = index_.find(uId);
    if (it == index_.end())
        return;
    entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts later entities down, so positions are rebuilt. With ids 5, 7, 9, removing 7
    // moves 9 from position 2 to 1.
    index_.clear();
    for (std::size_t i = 0; i < entities_.size(); ++i)
        index_.emplace(entities_[i]->UID, i);
}

void EntityManager::update(float deltaTime) {
    walking_ = true;
    // Clears the flag even when an OnUpdate throws; otherwise adding and removing would stay
    // blocked.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{walking_};
    for (const auto& entity : entities_)
        entity->OnUpdate(deltaTime);
}

}  // namespace GameLib::GameEntity
