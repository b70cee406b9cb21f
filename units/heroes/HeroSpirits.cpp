/*
 * Sets up the five element spirits: one constant description each, and the start-up and attack
 * code they share. Init reads the description through kind() to fix the hero id, tint the ring and
 * set the element, then builds the one skill from those values. At attack time the same
 * description decides between a homing shot and the base hero's blow.
 */
#include "units/heroes/HeroSpirits.hpp"

#include <memory>

#include "engine/render/MaterialPropertyBlock.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/heroes/HeroEffectPath.hpp"
#include "units/heroes/HeroWuXingSkill.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

namespace {

// hp 300 + 10k, attack 30 + 3k to 50 + 3k, magic defence 30, reach 4 and search 4.
HeroStats SpiritStats(std::int32_t attackInterval) {
    // Designated initialisers must follow the order in which HeroStats declares its fields, so a
    // new one goes at its declared place.
    return {.hp = 300.0,
            .hpPerK = 10.0,
            .minAttack = 30.0,
            .maxAttack = 50.0,
            .attackPerK = 3.0,
            .defense = 0,
            .magicDefense = 30,
            .attackInterval = attackInterval,
            .attackRange = 4.0f,
            .findTargetRange = 4.0f,
            .dodge = 0,
            .minSpeed = 0.04f,
            .maxSpeed = 0.06f};
}

// Overrides three values of the shared set and inherits the rest, growth included: at k = 5 hp is
// 320 + 50 = 370, against 350 for the others.
HeroStats EarthStats() {
    HeroStats s = SpiritStats(60);
    s.hp = 320.0;
    s.defense = 30;
    s.magicDefense = 0;
    return s;
}

// The skill of a spirit is numbered after its hero.
constexpr std::int32_t kSkillIdBase = 1006;

}  // namespace

// In all five rows the element is the hero id minus one, and the number given to SpiritStats is
// the attack interval.
const SpiritKind HeroJinLing::Kind{2, 1, engine::Color(1.0f, 1.0f, 1.0f, 1.0f), SpiritStats(60), true};
const SpiritKind HeroMuLing::Kind{3, 2, engine::Color(0.15f, 0.96f, 0.0f, 1.0f), SpiritStats(39), true};
const SpiritKind HeroShuiLing::Kind{4, 3, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), SpiritStats(30), true};
const SpiritKind HeroHuoLing::Kind{5, 4, engine::Color(1.0f, 0.0f, 0.0f, 1.0f), SpiritStats(39), true};
const SpiritKind HeroTuLing::Kind{6, 5, engine::Color(1.0f, 0.96f, 0.0f, 1.0f), EarthStats(), false};

void HeroElementSpirit::Init() {
    const SpiritKind& k = kind();
    id = k.heroId;
    if (engine::Renderer* ring = guangquan.Get()) {
        engine::MaterialPropertyBlock block;
        ring->GetPropertyBlock(block);
        block.SetColor("_Color", k.glow);
        ring->SetPropertyBlock(block);
    }
    // Must precede updateSkill, which copies WuXingID into the skill; id, set above, goes into the
    // skill's number.
    WuXingID = k.element;
    updateAttr();
    updateSkill();
    setCommon();
    SetIdel();
}

void HeroElementSpirit::updateSkill() {
    // Emptying the slot first keeps a repeated call from stacking a second skill.
    skills.Clear();
    auto skill = std::make_shared<HeroWuXingSkill>(kSkillIdBase + id, 1, this);
    skill->findWuXingType = WuXingID;
    // Taken before the move, which leaves the local pointer null. The skill number for HeroMuLing
    // is 1006 + 3 = 1009.
    HeroWuXingSkill& released = *skill;
    skills.AddSkill(std::move(skill));
    released.ReleaseSkill();
}

void HeroElementSpirit::createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) {
    if (!kind().shoots) {
        Hero::createAttackEffect(damage, damageType, self, aim);
        return;
    }
    // The shot starts from this spirit; self matters only to the base's blow.
    TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = HeroEffectPath::guangjian,
                                                  .from = TowerShots::StartOf(*this),
                                                  .damage = damage,
                                                  .damageType = damageType},
                                                 *this, aim);
}

}  // namespace GameLogic::Map::Unit
