/*
 * Turns a used battle item into a pooled effect and, for the brush and the sword, into damage or
 * buffs when that effect calls back. Each Use checks for a running level, launches its effect,
 * sets its length or callback, starts it and only then hands it to the effect manager. The brush
 * and the sword strike at once when their effect cannot be made; the field and the lantern then do
 * nothing, since their whole working lies in the effect.
 */
#include "units/items/BattleItems.hpp"

#include <string>
#include <vector>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "game/control/GameControl.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/items/EffectDaDaoBi.hpp"
#include "units/items/EffectHongYunDengLong.hpp"
#include "units/items/EffectShaLuJian.hpp"
#include "units/items/EffectXuanHuangTa.hpp"
#include "units/items/ItemBuffs.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;

namespace {

// 1800 logic steps to the minute, so 30 steps are a second.
constexpr std::int32_t kMinute = ItemBuffTiming::kSteps;

// The effect of `path` at `at`, its path set, or none when the content cannot make it.
template <class E>
E* Launch(std::string_view path, const engine::Vector3& at) {
    engine::GameObject* object = TakeFromPool(path, at);
    E* effect = object != nullptr ? object->GetComponent<E>() : nullptr;
    if (effect == nullptr)
        return nullptr;
    // The path and delay are set on each launch, so a reused effect does not depend on what an
    // earlier use left in them.
    effect->path = std::string(path);
    effect->delayFrame = 0;
    return effect;
}

}  // namespace

std::unique_ptr<Item> Item::Create(std::int32_t id) {
    std::unique_ptr<Item> item;
    switch (id) {
        case DaDaoBi::ID: item = std::make_unique<DaDaoBi>(); break;
        case XuanHuangTa::ID: item = std::make_unique<XuanHuangTa>(); break;
        case ShaLuJian::ID: item = std::make_unique<ShaLuJian>(); break;
        case HongYunDengLong::ID: item = std::make_unique<HongYunDengLong>(); break;
        // An unknown id leaves here, before item is dereferenced below.
        default: return nullptr;
    }
    item->Id = id;
    return item;
}

void DaDaoBi::Use() {
    if (GameControl::currentLevel() == nullptr)
        return;
    playType = engine::Random::Global().Range(0, 3);
    auto* brush = Launch<EffectDaDaoBi>(EffectPath::dadaobiEffect, engine::Vector3(0.0f, 0.1f, 0.0f));
    // Without a brush the strike lands now, with the character already drawn.
    if (brush == nullptr) {
        attack(nullptr);
        return;
    }
    // Set before Play, which chooses the animation, stroke count and texture from it.
    brush->playType = playType;
    // The item object is gone by the time the brush strikes: the callback carries the draw.
    const std::int32_t drawn = playType;
    // A temporary item repeats the draw: with drawn at 1, strike.playType is 1 and attack gives
    // each live monster the ding buff.
    brush->attackCallBack = HitCallBack(nullptr, [drawn](GameEntity*) {
        DaDaoBi strike;
        strike.playType = drawn;
        strike.attack(nullptr);
    });
    brush->Play();
    EffectManager::addEffect(*brush);
}

// Runs from Use or, later, from the brush's callback. The battle may have ended in between, so the
// level is looked up again instead of being carried along.
void DaDaoBi::attack(GameEntity*) {
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr)
        return;
    // A copy: a killing blow takes the monster out of the level's list.
    const std::vector<engine::Ref<Enemy>> enemies = level->GetEnemies();
    for (const engine::Ref<Enemy>& ref : enemies) {
        Enemy* e = ref.Get();
        if (e == nullptr || e->isDead)
            continue;
        // The default case takes the third character, kJing. Each monster gets a buff object of
        // its own, because a buff stores its target.
        switch (playType) {
            case EffectDaDaoBi::kMie: e->SetDamage(kKillingBlow, GameEntity::kDamageHalfDefense, 0); break;
            case EffectDaDaoBi::kDing: e->buffs.AddBuff(MakeItemBuff<DaDaoBiDingBuff>(*e)); break;
            default: e->buffs.AddBuff(MakeItemBuff<DaDaoBiJingBuff>(*e)); break;
        }
    }
}

void XuanHuangTa::Use() {
    if (GameControl::currentLevel() == nullptr)
        return;
    auto* field = Launch<EffectXuanHuangTa>(EffectPath::xuanhuangta, engine::Vector3(0.0f, 0.0f, -10.0f));
    if (field == nullptr)
        return;
    field->SetTotalFrame(kMinute);
    field->Play();
    EffectManager::addEffect(*field);
}

void ShaLuJian::Use() {
    if (GameControl::currentLevel() == nullptr)
        return;
    auto* sword = Launch<EffectShaLuJian>(EffectPath::shalujian, engine::Vector3(0.0f, 0.0f, -10.0f));
    if (sword == nullptr) {
        attack(nullptr);
        return;
    }
    // The sword's life is the delay before the blessing: 60 steps, or two seconds. The minute
    // belongs to the buff and starts afterwards.
    sword->SetTotalFrame(kSteps);
    // attack is static, so the callback needs nothing from this item, which may be gone when it
    // fires.
    sword->attackCallBack = HitCallBack(nullptr, &ShaLuJian::attack);
    sword->Play();
    EffectManager::addEffect(*sword);
}

void ShaLuJian::attack(GameEntity*) {
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr)
        return;
    const std::vector<engine::Ref<Tower>> towers = level->GetTowers();
    for (const engine::Ref<Tower>& ref : towers)
        if (Tower* t = ref.Get())
            t->buffs.AddBuff(MakeItemBuff<ShaLuJianBuff>(*t));
}

void HongYunDengLong::Use() {
    if (GameControl::currentLevel() == nullptr)
        return;
    auto* lantern = Launch<EffectHongYunDengLong>(EffectPath::hongyundenglong, engine::Vector3());
    if (lantern == nullptr)
        return;
    // The bonus lasts as long as the lantern, so this length sets both.
    lantern->SetTotalFrame(kMinute);
    lantern->Play();
    EffectManager::addEffect(*lantern);
}

}  // namespace GameLogic::Map::Unit
