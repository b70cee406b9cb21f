/*
 * Runs a repeating haste spell beside the ordinary monster behaviour. OnFrameUpdate counts steps
 * and, when the count is full, replays the timeline `_tl`, which calls back frame0, frame10 and
 * frame39. The first stops the walker, the second shows the burst, and the last sets the walker
 * going again and calls addSpeed. Ordinary attacks go their own way through createAttackEffect.
 */
#include "units/monsters/kinds/SaManMonster.hpp"

#include <memory>
#include <string>

#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/buffs/CommonBuffs.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectSamanSpeed.hpp"
#include "units/monsters/kinds/MonsterShots.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

namespace {

// Serves twice: as the reach of the arrows and, through attackRange, as the radius of the haste.
constexpr float kShamanRange = 8.0f;

}  // namespace

void SaManMonster::Init() {
    Enemy::Init();
    attackRange = kShamanRange;
    findTargetRange = kShamanRange;
    _tl.AddFrameCall(0, {*this, &SaManMonster::frame0});
    _tl.AddFrameCall(10, {*this, &SaManMonster::frame10});
    // Frames count from 0, so the last of the 40 is 39. The hook follows kChantFrames, but the
    // method's name does not.
    _tl.AddFrameCall(kChantFrames - 1, {*this, &SaManMonster::frame39});
}

void SaManMonster::OnFrameUpdate() {
    Enemy::OnFrameUpdate();
    // Death stops the counter and the timeline together, so a shaman killed in mid-chant hastes
    // nobody.
    if (isDead)
        return;
    // The count goes on during the chant, so casts start 300 steps apart, not 340. The replayed
    // timeline gets its first update in the same step.
    if (++addSpeedFrame >= kCastFrames) {
        addSpeedFrame = 0;
        _tl.Replay();
    }
    _tl.OnFrameUpdate();
}

void SaManMonster::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    MonsterShots::Bolt(EffectPath::guangjian, self.AttackStartPos, damage, damageType, self, aim);
}

void SaManMonster::frame0() {
    if (GameLogic::Game::FindPathAgent* walker = agent())
        walker->StopMove();
    if (UnitAnimation* anim = animation())
        anim->playAction("attack", 0, 0);
}

void SaManMonster::frame10() {
    createSpeedEffect();
}

void SaManMonster::createSpeedEffect() {
    auto& burst = TowerShots::Take<EffectSamanSpeed>(EffectPath::samanSpeed, TowerShots::StartOf(*this));
    burst.path = std::string(EffectPath::samanSpeed);
    TowerShots::Launch(burst);
}

// Undoes what frame0 did to the walker and the animation before hasting, so the two methods must
// be changed together.
void SaManMonster::frame39() {
    if (UnitAnimation* anim = animation())
        anim->playAction("walk", 0, 0);
    if (GameLogic::Game::FindPathAgent* walker = agent())
        walker->StartMove(false);
    addSpeed();
}

void SaManMonster::addSpeed() {
    GameLogic::Game::Level* level = currentLevel.Get();
    if (level == nullptr)
        return;
    const engine::Vector3 own = transform().position();
    // A copy: a buff's change may reach code that files monsters.
    const auto monsters = level->GetEnemies();
    for (const auto& ref : monsters) {
        Enemy* e = ref.Get();
        // Flyers are left out, but the shaman is not: its distance to itself is 0, so it passes
        // the range test too.
        if (e == nullptr || e->isDead || e->isFlying)
            continue;
        if (engine::Vector3::Distance(e->transform().position(), own) > attackRange)
            continue;
        // A new buff for each monster, because the buff stores its own target and cannot be
        // shared.
        auto haste = std::make_shared<SamanAddSpeedBuff>();
        haste->duration = kHasteSteps;
        haste->attackIntervalFrame = kHasteSteps;
        haste->level = 1;
        haste->target = e;
        e->buffs.AddBuff(std::move(haste));
    }
}

}  // namespace GameLogic::Map::Unit
