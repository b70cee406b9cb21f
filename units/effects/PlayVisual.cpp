/*
 * Takes pooled effect objects, fills in their fields, plays them and registers them with the
 * effect manager, in that order. An object without the expected component is switched off and
 * released under the path it was taken by. The two functions differ on failure: PlayVisual returns
 * null, while SendHeal applies the heal itself.
 */
#include "units/effects/PlayVisual.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/effects/EffectManager.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/BaseEffect.hpp"
#include "units/effects/EffectAddHp.hpp"
#include "units/effects/TakeFromPool.hpp"

namespace GameLogic::Map::Unit {

BaseEffect* PlayVisual(const Visual& v) {
    engine::GameObject* object = TakeFromPool(v.path, v.at);
    if (object == nullptr)
        return nullptr;
    auto* effect = object->GetComponent<BaseEffect>();
    if (effect == nullptr) {
        object->SetActive(false);
        GameLib::GameEntity::EffectPool::release(std::string(v.path), *object);
        return nullptr;
    }
    effect->path = std::string(v.path);
    effect->self = v.self;
    effect->target = v.target;
    effect->delayFrame = v.delayFrame;
    effect->attackCallBack.Reset();
    effect->SetTotalFrame(v.totalFrame);
    // Play must follow the assignments: UnitVisualEffect::Play, for one, reads totalFrame and
    // target to settle its life and place.
    effect->Play();
    GameLogic::Control::EffectManager::addEffect(*effect);
    return effect;
}

void SendHeal(std::string_view path, GameEntity& unit, GameEntity* self, double amount,
              std::int32_t damageType) {
    const std::string key(path);
    if (engine::GameObject* object = TakeFromPool(key, unit.transform().position())) {
        if (auto* heal = object->GetComponent<EffectAddHp>()) {
            heal->enemy = &unit;
            heal->self = self;
            heal->path = key;
            heal->damage = amount;
            heal->damageType = damageType;
            heal->Play();
            GameLogic::Control::EffectManager::addEffect(*heal);
            return;
        }
        object->SetActive(false);
        GameLib::GameEntity::EffectPool::release(key, *object);
    }
    // The return above keeps a played sparkle from healing here as well. With hp 90, maxHp 100 and
    // amount 25 the value set is 100.
    unit.set_hp(std::min(unit.maxHp, unit.hp() + amount));
}

}  // namespace GameLogic::Map::Unit
