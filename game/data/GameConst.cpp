/*
 * Builds two lookup tables once, on first use: one makes buffs by id, the other plays an active
 * skill's cast effect by skill id. The effect makers take a pooled object, fill its component,
 * start it and hand it to the effect manager. The strike travels inside the effect as its
 * callback. When a maker returns null the strike has not run, and the caller has to run it.
 */
#include "game/data/GameConst.hpp"

#include <memory>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "game/effects/EffectManager.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectLiuXing.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectShanDian.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/skills/active/ActiveSkillBuffs.hpp"
#include "units/heroes/HeroBuffs.hpp"

namespace GameLogic::Data {

const BuffRegistry& GameConst::Buffs() {
    // A function-local static is initialised once, even with several threads. If MakeBuffs throws,
    // it stays unset and the next call tries again.
    static const BuffRegistry registry = MakeBuffs();
    return registry;
}

BuffRegistry GameConst::MakeBuffs() {
    // Add refuses an id that is already present, so two classes sharing an ID make the first call
    // to Buffs() throw. Registration order is what Ids() reports, so new lines must keep to
    // BuffRegistryOrder.
    BuffRegistry registry;
    // Each buff class adds its maker here, in BuffRegistryOrder, as the class is written; until
    // then the registry answers its id as unregistered.
    using namespace GameLogic::Map::Unit;
    registry.Add(AddHealthOverTimeBuff::ID, [] { return std::make_unique<AddHealthOverTimeBuff>(); });
    registry.Add(AddManaOverTimeBuff::ID, [] { return std::make_unique<AddManaOverTimeBuff>(); });
    registry.Add(AddHealthOnceBuff::ID, [] { return std::make_unique<AddHealthOnceBuff>(); });
    registry.Add(AddAttackSpeedBuff::ID, [] { return std::make_unique<AddAttackSpeedBuff>(); });
    registry.Add(AddShieldBuff::ID, [] { return std::make_unique<AddShieldBuff>(); });
    registry.Add(VineTowerSkillASpeedDebuf::ID, [] { return std::make_unique<VineTowerSkillASpeedDebuf>(); });
    registry.Add(AddAttackSpeedDebuff::ID, [] { return std::make_unique<AddAttackSpeedDebuff>(); });
    registry.Add(SubDefenseDebuff::ID, [] { return std::make_unique<SubDefenseDebuff>(); });
    registry.Add(CorrosionDebuff::ID, [] { return std::make_unique<CorrosionDebuff>(); });
    registry.Add(HeroAddHpAttackBuff::ID, [] { return std::make_unique<HeroAddHpAttackBuff>(); });
    registry.Add(FireDebuff::ID, [] { return std::make_unique<FireDebuff>(); });
    registry.Add(LightningStrikeBuff::ID, [] { return std::make_unique<LightningStrikeBuff>(); });
    registry.Add(ActiveSkillAddHPBuff::ID, [] { return std::make_unique<ActiveSkillAddHPBuff>(); });
    registry.Add(HeroAssaultBuff::ID, [] { return std::make_unique<HeroAssaultBuff>(); });
    registry.Add(JinPuppetBuff::ID, [] { return std::make_unique<JinPuppetBuff>(); });
    return registry;
}

namespace {

using GameLogic::Map::Unit::EffectPath;

// For a point at (2, 0, 5) the meteor starts at (2, 10, 5) and ends at the point. Null means that
// no object came from the pool or that it lacks the component.
engine::Behaviour* LaunchMeteor(const engine::Vector3& point, std::function<void()> strike) {
    constexpr float kFallHeight = 10.0f;
    const engine::Vector3 from = point + engine::Vector3(0.0f, kFallHeight, 0.0f);
    engine::GameObject* object = GameLogic::Map::Unit::TakeFromPool(EffectPath::liuxing, from);
    auto* meteor = object != nullptr ? object->GetComponent<GameLogic::Map::Unit::EffectLiuXing>() : nullptr;
    if (meteor == nullptr)
        return nullptr;
    // The positions, path and callback are set before Play, so the effect does not start with
    // values left from an earlier use of the pooled object.
    meteor->endPos = point;
    meteor->startPos = from;
    meteor->path = std::string(EffectPath::liuxing);
    meteor->callBack = std::move(strike);
    meteor->Play();
    GameLogic::Control::EffectManager::addEffect(*meteor);
    return meteor;
}

// The bolt appears at the point itself, so it gets a start position and no end position. Null has
// the same meaning as in LaunchMeteor.
engine::Behaviour* LaunchLightning(const engine::Vector3& point, std::function<void()> strike) {
    engine::GameObject* object = GameLogic::Map::Unit::TakeFromPool(EffectPath::shandian, point);
    auto* bolt = object != nullptr ? object->GetComponent<GameLogic::Map::Unit::EffectShanDian>() : nullptr;
    if (bolt == nullptr)
        return nullptr;
    bolt->startPos = point;
    bolt->path = std::string(EffectPath::shandian);
    // The hit callback passes an entity, while a strike takes no argument; the lambda drops the
    // entity and runs the strike it owns.
    bolt->callBack = GameLogic::Map::Unit::HitCallBack(
        nullptr, [strike = std::move(strike)](GameLogic::Map::Unit::GameEntity*) { strike(); });
    bolt->Play();
    GameLogic::Control::EffectManager::addEffect(*bolt);
    return bolt;
}

}  // namespace

const std::map<std::int32_t, GameConst::ActiveSkillEffectMaker>& GameConst::ActiveSkillEffectPaths() {
    // The map is const, so callers look up with find or at. A skill without a cast effect has no
    // entry, which differs from an entry whose maker returns null.
    static const std::map<std::int32_t, ActiveSkillEffectMaker> makers{{10000, &LaunchMeteor},
                                                                        {10001, &LaunchLightning}};
    return makers;
}

}  // namespace GameLogic::Data
