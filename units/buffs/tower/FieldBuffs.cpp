/*
 * Runs damage fields that lie at a fixed point. Starting one reads the skill's attack and area,
 * takes the visual from the pool and deals the first round at once. Each round rebuilds the target
 * list, then touches and damages its monsters one by one. The reset gives the visual back and
 * empties the list before the base reset runs.
 */
#include "units/buffs/tower/FieldBuffs.hpp"

#include <memory>
#include <string>

#include "data/config/PBData.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"

namespace GameLogic::Map::Unit {

void TowerFieldBuff::run() {
    Buff::run();
    // With no skill a new field has a radius of 0 and finds only a monster exactly at the point.
    if (skill != nullptr) {
        damage = skill->getAttack();
        area_ = skill->getInfo().AttackArea();
    }
    effectObj = TakeFromPool(path, position);
    UpdateEffect();
}

void TowerFieldBuff::findTargets() {
    Enemies.clear();
    const GameLogic::Game::Level* battle = GameLogic::Control::GameControl::currentLevel();
    if (battle == nullptr)
        return;
    for (const engine::Ref<Enemy>& ref : battle->GetEnemies()) {
        const Enemy* e = ref.Get();
        if (e != nullptr && !e->isDead &&
            engine::Vector3::Distance(e->transform().position(), position) <= area_)
            Enemies.push_back(ref);
    }
}

void TowerFieldBuff::UpdateEffect() {
    findTargets();
    // A copy: a kill may end the tower's slot (and this field) or change the list.
    const std::vector<engine::Ref<Enemy>> inField = Enemies;
    for (const engine::Ref<Enemy>& ref : inField) {
        if (isFinish)
            return;
        Enemy* e = ref.Get();
        if (e == nullptr || e->isDead)
            continue;
        // The touch goes first, while the monster is known to be alive; after the damage it may be
        // dead.
        touch(*e);
        e->SetDamage(damage, GameEntity::kDamageMagic, 0);
    }
}

void TowerFieldBuff::ResetEffect() {
    if (engine::GameObject* object = effectObj.Get(); object != nullptr && !object->IsDestroyPending()) {
        object->SetActive(false);
        GameLib::GameEntity::EffectPool::release(std::string(path), *object);
    }
    // Cleared in either case, so a second reset finds no object and releases nothing twice.
    effectObj = nullptr;
    Enemies.clear();
    Buff::ResetEffect();
}

void AcidTowerSkillABuff::touch(Enemy& e) {
    // A running chill is not renewed: with 40 steps of it left this tick adds nothing, and the
    // first tick that finds none adds a full one.
    if (e.buffs.hasBuff(IceTowerSkillABuff::ID))
        return;
    auto chill = std::make_shared<IceTowerSkillABuff>();
    chill->duration = kChillSteps;
    chill->attackIntervalFrame = kChillSteps;
    chill->self = self;
    chill->target = &e;
    chill->level = level;
    e.buffs.AddBuff(chill);
}

}  // namespace GameLogic::Map::Unit
