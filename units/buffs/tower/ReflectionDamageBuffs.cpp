/*
 * Holds two buffs for a carrier. The first raises its defence and puts a handler into its
 * OnceDamage list, through which each reported hit is passed on to nearby monsters; the reset
 * takes that handler out again. The second acts once, sending a heal when it starts.
 */
#include "units/buffs/tower/ReflectionDamageBuffs.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/base/GameEntity.hpp"
#include "units/effects/PlayVisual.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

namespace {

// The handler on the carrier's hit notification; a named type so that it can be found again.
struct Reflector {
    // Expires once the buff drops its tag or is destroyed. It must be checked before `buff` is
    // used, as that is a raw pointer which keeps nothing alive.
    std::weak_ptr<int> tag;
    ReflectionDamageSkillABuff* buff;
    void operator()(double num) const {
        if (!tag.expired())
            buff->damageFun(num);
    }
};

}  // namespace

void ReflectionDamageSkillABuff::run() {
    Buff::run();
    engine::Log::Debug("给士兵加刃甲！！！！");
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    ApplyChange();
    _handlerTag = std::make_shared<int>(0);
    t->OnceDamage.push_back(Reflector{_handlerTag, this});
    PlayVisual({.path = path,
                .at = t->transform().position(),
                .self = self.Get(),
                .target = t,
                .totalFrame = duration});
}

void ReflectionDamageSkillABuff::applyChange() {
    GameEntity& t = *target;
    const std::int32_t armoured = std::min(t.defense + defense, 100);
    // Defence 95 gives min(105, 100) = 100, a change of 5. Defence 120 gives 100 - 120 = -20,
    // raised to 0, so a carrier already above the cap loses nothing.
    _defenseChange = std::max(armoured - t.defense, 0);
    t.defense += _defenseChange;
}

void ReflectionDamageSkillABuff::undoChange() {
    // Takes off what was really added, not the nominal 10: the carrier raised from 95 to 100 goes
    // back to 95.
    target->defense -= _defenseChange;
}

void ReflectionDamageSkillABuff::ResetEffect() {
    if (GameEntity* t = target.Get(); t != nullptr && _handlerTag) {
        const int* tag = _handlerTag.get();
        std::erase_if(t->OnceDamage, [tag](const std::function<void(double)>& f) {
            // target<Reflector>() is null for a handler of another type, so other listeners stay;
            // comparing tags spares the handler of another buff of this same kind.
            const auto* r = f.target<Reflector>();
            return r != nullptr && r->tag.lock().get() == tag;
        });
    }
    // Dropped only after the search, which compares against it. A copy of the handler that is
    // still held somewhere does nothing from here on.
    _handlerTag.reset();
    Buff::ResetEffect();
}

void ReflectionDamageSkillABuff::damageFun(double num) {
    const GameEntity* carrier = target.Get();
    GameLogic::Game::Level* battle = GameLogic::Control::GameControl::currentLevel();
    if (num <= 0.0 || carrier == nullptr || battle == nullptr)
        return;
    const engine::Vector3 at = carrier->transform().position();
    // A copy: a reflected hit may kill, and a kill may change the level's list.
    const std::vector<engine::Ref<Enemy>> monsters = battle->GetEnemies();
    for (const engine::Ref<Enemy>& ref : monsters) {
        Enemy* e = ref.Get();
        if (e == nullptr || e->isDead || e == carrier)
            continue;
        // The amount is not shared out: a hit of 40 deals 20 to each monster in reach.
        if (engine::Vector3::Distance(e->transform().position(), at) <= kReach)
            e->SetDamage(num * 0.5, GameEntity::kDamageTrue, 0);
    }
}

void ReflectionDamageSkillBBuff::run() {
    Buff::run();
    engine::Log::Debug("给金属性的士兵加血");
    if (GameEntity* t = target.Get(); t != nullptr && !t->isDead)
        SendHeal(path, *t, self.Get(), t->maxHp * 0.5, GameEntity::kDamageTrue);
}

}  // namespace GameLogic::Map::Unit
