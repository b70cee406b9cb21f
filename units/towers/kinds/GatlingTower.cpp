/*
 * Decides for each shot between a skill release and a burst of bullets. updateSkill creates the
 * skill and keeps a weak pointer to it, createAttackEffect asks it first, and OnFrameUpdate aims
 * the mount and the barrel.
 */
#include "units/towers/kinds/GatlingTower.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "units/effects/BaseEffectGuangQiu.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/skills/tower/GatlingTowerSkillA.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

void GatlingTower::updateSkill() {
    Tower::updateSkill();
    // The spray comes with the tower at level 1: its shots release it before any is bought.
    auto spray = std::make_shared<GatlingTowerSkillA>(GatlingTowerSkillA::kId, 1, *this);
    skills.AddSkill(spray);
    skill = spray;
}

void GatlingTower::OnFrameUpdate() {
    Tower::OnFrameUpdate();
    TurnToTarget(rotationT.Get());
    const GameEntity* t = target.Get();
    engine::Transform* barrel = muzzleT.Get();
    if (t == nullptr || t->isDead || barrel == nullptr)
        return;
    const engine::Vector3 aim = t->transform().position();
    // Equal positions give no direction to look along, so the barrel then keeps its pose.
    if (aim != barrel->position())
        barrel->LookAt(aim, engine::Vector3::up);
}

void GatlingTower::createAttackEffect(double damage, int /*damageType*/, GameEntity& self, GameEntity& aim) {
    // The call both tries the release and reports it: true means the skill has taken this shot, so
    // no burst may follow.
    if (const std::shared_ptr<ShotReleasedSkill> s = skill.lock();
        s != nullptr && s->ActiveReleaseSkill(aim.transform().position())) {
        engine::Log::Debug("释放加特林技能");
        return;
    }
    const engine::Vector3 from = TowerShots::StartOf(self);
    // The delays are 0, 2, 4, 6, 8 and 10. A shot of 40 sends six bullets of 20, 120 together,
    // physical whatever type was handed in.
    for (int i = 0; i < kBurst; ++i) {
        TowerShots::LaunchHoming<BaseEffectGuangQiu>({.path = EffectPath::zidan,
                                                      .from = from,
                                                      .damage = damage * 0.5,
                                                      .damageType = kDamagePhysical,
                                                      .delay = i * kBurstSpacing},
                                                     self, aim);
    }
}

void GatlingTower::PlayAttackSound() {
    GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::gatling);
}

}  // namespace GameLogic::Map::Unit
