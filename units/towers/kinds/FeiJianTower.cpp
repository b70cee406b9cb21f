/*
 * Fires swords whose damage is settled by a callback: createAttackEffect sends the sword without a
 * value, and its strike comes back to damageEnemy, which rolls the damage there.
 */
#include "units/towers/kinds/FeiJianTower.hpp"

#include "units/effects/EffectFeiJian.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/HitCallBack.hpp"
#include "units/skills/tower/FeiJinTowerSkills.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void FeiJianTower::updateSkill() {
    Tower::updateSkill();
    skills.AddSkill(std::make_shared<FeiJinTowerSkillA>(FeiJinTowerSkillA::kId, 0, *this));
    skills.AddSkill(std::make_shared<FeiJinTowerSkillB>(FeiJinTowerSkillB::kId, 0, *this));
}

void FeiJianTower::createAttackEffect(double /*damage*/, int /*damageType*/, GameEntity& self,
                                      GameEntity& aim) {
    EffectFeiJian& sword = TowerShots::Take<EffectFeiJian>(EffectPath::feijian, TowerShots::StartOf(self));
    sword.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    sword.delayFrame = 0;
    sword.target = &aim;
    sword.path = std::string(EffectPath::feijian);
    sword.self = &self;
    // The lambda captures this, and the sword can outlive the tower, so HitCallBack is given the
    // tower as well as the lambda.
    sword.attackCallBack = HitCallBack(this, [this](GameEntity* ge) { damageEnemy(ge); });
    TowerShots::Launch(sword);
}

void FeiJianTower::damageEnemy(GameEntity* ge) {
    // The target may have died while the sword was in flight.
    if (ge == nullptr || ge->isDead)
        return;
    // A dodge makes the value 0, which still goes through the fatal-blow roll and SetDamage.
    const double damage = _attackIsDodged ? 0.0 : GetAttack();
    ge->SetDamage(TowerShots::RollFatalBlow(damage), kDamagePhysical, 0);
}

}  // namespace GameLogic::Map::Unit
