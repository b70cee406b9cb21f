/*
 * Runs a puppet soldier that strikes a target within melee reach and lobs a shell at one standing
 * farther off. idleHandler picks between the two; SetSkill1 enters the skill state, where
 * skillHandler steps SkillAction, which calls SkillToTarget and then createSkillEffect on the
 * launch tick. updateSkill has to fill slot 0 before a shell can go out. These steps share
 * `target`, and some of them clear it, so it is tested again after such calls.
 */
#include "units/soldiers/SoldierJinPuppet.hpp"

#include <memory>

#include "game/data/GameConst.hpp"
#include "units/effects/EffectJinPuppetPaoDan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"
#include "units/skills/tower/JinPuppetSkillB.hpp"
#include "units/soldiers/SoldierAnimation.hpp"
#include "units/towers/kinds/TowerShots.hpp"

namespace GameLogic::Map::Unit {

namespace {
// Both values count calls of SkillAction: the shell leaves on call 20 and the cycle ends on call
// 44, 24 calls later.
constexpr std::int32_t kSkillInterval = 44;
constexpr std::int32_t kSkillTime = 20;
}  // namespace

void SoldierJinPuppet::updateAttr() {
    applyStats({.id = 1002,
                .element = 1,
                .hp = 100,
                .minAttack = 10,
                .maxAttack = 30,
                .attackInterval = 24,
                .attackTime = 4,
                .attackRange = 1,
                .findTargetRange = 8});
}

void SoldierJinPuppet::updateSkill() {
    // Emptied first, so that a second run does not stack another shell skill behind slot 0, the
    // slot SetSkill1 selects.
    skills.Clear();
    // The shell skill fires only from the skill state, never on its own.
    auto shell = std::make_shared<JinPuppetSkillB>(JinPuppetSkillB::kId, 1, this);
    shell->isAutoRelease = false;
    skills.AddSkill(shell);
}

bool SoldierJinPuppet::canReleaseSkill() const {
    // Tests for an empty target but not for a dead one; idleHandler has ruled that out before it
    // asks.
    const GameEntity* aim = target.Get();
    return aim != nullptr && !inReach(*aim);
}

void SoldierJinPuppet::idleHandler() {
    if (TargetisDead())
        target = FindTarget();
    if (TargetisDead())
        return;
    if (canReleaseSkill()) {
        SetSkill1();
        return;
    }
    GameEntity& aim = *target;
    // Only an Enemy without a target is blocked; one that already has a target keeps it.
    if (auto* monster = dynamic_cast<Enemy*>(&aim); monster != nullptr && monster->target.Get() == nullptr)
        monster->Block(*this);
    if (inReach(aim)) {
        lookAtGround(aim);
        SetAttack();
    } else {
        SetWalk();
    }
}

void SoldierJinPuppet::SetSkill1() {
    releaseSkillIndex = 0;
    skillAttackInterval = kSkillInterval;
    skillAttackTime = kSkillTime;
    if (auto* anim = dynamic_cast<SoldierAnimation*>(animation()))
        anim->playSkill1();
    ChangeState(GameLogic::Data::GameConst::EntityState_Skill);
}

void SoldierJinPuppet::skillHandler() {
    if (!TargetisDead()) {
        const GameEntity& aim = *target;
        // Both body sizes widen the radius: with sizes of 0.5 each, a search range of 8 allows 9
        // between the centres.
        const float reach = findTargetRange + aim.bodySize + bodySize;
        if (engine::Vector3::Distance(aim.transform().position(), transform().position()) <= reach) {
            if (agent() != nullptr)
                agent()->StopMove();
            SkillAction();
            // SkillAction may have cleared the target, so it is tested again before it is
            // dereferenced.
            if (!TargetisDead())
                lookAtGround(*target);
            return;
        }
        target = nullptr;
    }
    SetIdel();
}

void SoldierJinPuppet::SkillAction() {
    const std::int32_t c = ++_skillIntervalCounter;
    if (c == skillAttackTime) {
        SkillToTarget();
        if (TargetisDead()) {
            target = nullptr;
            SetIdel();
        }
        return;
    }
    // Calls 21 to 43 pass both tests by and only wait. Call 44 sets the counter back to 0 and
    // drops the target, so idle searches afresh.
    if (c > skillAttackTime && c >= skillAttackInterval) {
        _skillIntervalCounter = 0;
        target = nullptr;
        SetIdel();
    }
}

void SoldierJinPuppet::SkillToTarget() {
    // An empty skill list or an index outside it ends here without a shell.
    if (releaseSkillIndex < 0 || static_cast<std::size_t>(releaseSkillIndex) >= skills.list.size())
        return;
    if (TargetisDead()) {
        SetIdel();
        return;
    }
    createSkillEffect(skills.list[static_cast<std::size_t>(releaseSkillIndex)], *this, *target);
}

void SoldierJinPuppet::createSkillEffect(const std::shared_ptr<Skill>& s, GameEntity& self, GameEntity& aim) {
    auto& shell =
        TowerShots::Take<EffectJinPuppetPaoDan>(EffectPath::jinPuppetPaoDan, TowerShots::StartOf(self));
    // Target, owner and skill are filled in before Launch, so the shell has them from its start.
    shell.enemy = &aim;
    shell.self = &self;
    shell.path = std::string(EffectPath::jinPuppetPaoDan);
    shell.releaseSkill = s;
    TowerShots::Launch(shell);
}

}  // namespace GameLogic::Map::Unit
