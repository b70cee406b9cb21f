/*
 * Takes an effect object from the pool, makes it follow a unit and hands it back under the path it
 * was taken with.
 */
#include "units/buffs/BuffMarker.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/scenery/SimpleSyncPoint.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/TakeFromPool.hpp"

namespace GameLogic::Map::Unit {

void BuffMarker::Show(std::string_view path, GameEntity& unit) {
    Release();
    engine::GameObject* object = TakeFromPool(path, unit.transform().position());
    if (object == nullptr)
        return;
    auto* follower = object->GetComponent<GameLogic::Game::SimpleSyncPoint>();
    if (follower == nullptr)
        follower = &object->AddComponent<GameLogic::Game::SimpleSyncPoint>();
    follower->target = &unit.transform();
    follower->Sync();
    object_ = object;
    path_ = path;
}

void BuffMarker::Release() {
    engine::GameObject* object = object_.Get();
    // Emptied first, so a second Release, such as the destructor's after the buff's end, finds
    // nothing to hand back twice.
    object_.Reset();
    if (object == nullptr || object->IsDestroyPending())
        return;
    // The follower component stays on the pooled object for Show to reuse, so it must let go of
    // this unit.
    if (auto* follower = object->GetComponent<GameLogic::Game::SimpleSyncPoint>())
        follower->target.Reset();
    object->SetActive(false);
    GameLib::GameEntity::EffectPool::release(path_, *object);
}

}  // namespace GameLogic::Map::Unit
