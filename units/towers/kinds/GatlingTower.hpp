#pragma once

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/kinds/TowerSkillHooks.hpp"

namespace GameLogic::Map::Unit {

// The Gatling tower: each shot first offers its skill (1028) the target's position, and fires the
// skill's bullets when it releases; otherwise it fires a burst of six bullets of half the shot's
// damage, two steps apart. The mount turns to the target along the ground and the barrel aims
// straight at it after every logic step.
class GatlingTower final : public Tower {
public:
    static constexpr int kBurst = 6;
    static constexpr int kBurstSpacing = 2;

    // The part of the model that turns to the target, and the barrel that aims at it.
    engine::Ref<engine::Transform> rotationT;
    engine::Ref<engine::Transform> muzzleT;
    // The skill the shots release, set by updateSkill; while it is cooling (or gone) a shot
    // fires the burst. The skill slot owns it.
    std::weak_ptr<ShotReleasedSkill> skill;

    void updateSkill() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<GatlingTower>(fields);
        fields.Add("rotationT", &GatlingTower::rotationT).Add("muzzleT", &GatlingTower::muzzleT);
    }
};

}  // namespace GameLogic::Map::Unit
