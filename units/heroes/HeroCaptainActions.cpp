/*
 * Spends the captain's charges on the soldiers of his level. Each check asks whether the level
 * offers soldiers to act on, the first perform call does the whole effect and lowers the charge
 * flag in the blackboard, and the later calls only count steps until the action is done. The step
 * counter decides which call is the first, so reset has to run before an action is used again.
 */
#include "units/heroes/HeroCaptainActions.hpp"

#include <memory>

#include "engine/core/GameObject.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/heroes/HeroAnimation.hpp"
#include "units/heroes/HeroBuffs.hpp"
#include "units/heroes/HeroCaptainTen.hpp"
#include "units/heroes/HeroSoundName.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

namespace {

HeroCaptainTen* CaptainOf(engine::GameObject& agent) {
    return agent.GetComponent<HeroCaptainTen>();
}

// Gives null when the captain has no animation or one of another type; the callers then skip the
// animation and still carry out the effect.
HeroAnimation* AnimationOf(const HeroCaptainTen& captain) {
    return dynamic_cast<HeroAnimation*>(captain.animation());
}

}  // namespace

HeroCaptainTenTalentSummonAction::HeroCaptainTenTalentSummonAction() {
    addPrecondition(HeroCaptainTen::kCanSummon, true);
    addEffect(HeroCaptainTen::kSummonSoldier, true);
}

// Without zeroing _time, a second use would skip the block for step 0 and call nobody.
void HeroCaptainTenTalentSummonAction::reset() {
    _finish = false;
    _time = 0;
}

bool HeroCaptainTenTalentSummonAction::checkProceduralPrecondition(engine::GameObject& agent, BlackBoard&) {
    const HeroCaptainTen* captain = CaptainOf(agent);
    const GameLogic::Game::Level* lv = captain != nullptr ? captain->battle() : nullptr;
    // Fallen soldiers the level has not dropped yet count: the call may find none to move.
    return lv != nullptr && !lv->Soldiers.empty();
}

bool HeroCaptainTenTalentSummonAction::perform(engine::GameObject& agent, BlackBoard& bb) {
    HeroCaptainTen* captain = CaptainOf(agent);
    if (captain == nullptr)
        return false;
    if (_time == 0) {
        // The charge is spent before any soldier is looked at, so it is gone even when nobody can
        // be called.
        bb.AddData(HeroCaptainTen::kCanSummonSoldier, false);
        if (HeroAnimation* anim = AnimationOf(*captain))
            anim->playSkill1();
        GameLogic::Control::GameControl::playSound(HeroSoundName::nuhou);
        if (GameLogic::Game::Level* lv = captain->battle()) {
            std::int32_t called = 0;
            const engine::Vector3 at = captain->transform().position();
            // A copy: nothing here adds soldiers, but a teleport must not see the list move.
            const std::vector<engine::Ref<Soldier>> soldiers = lv->Soldiers;
            for (const engine::Ref<Soldier>& ref : soldiers) {
                if (called >= kMaxCalled)
                    break;
                Soldier* soldier = ref.Get();
                // Soldiers passed over here don't use up a place among the ten. With 14 live
                // soldiers of whom 3 have targets, the first 10 of the other 11 in list order are
                // moved.
                if (soldier == nullptr || soldier->isDead || soldier->target.Get() != nullptr)
                    continue;
                soldier->Teleport(at);
                ++called;
            }
        }
    }
    // The first call already counts as a step, so the thirtieth call brings _time to 30 and
    // finishes.
    if (++_time >= kSteps)
        _finish = true;
    return true;
}

HeroCaptainTenAssaultAction::HeroCaptainTenAssaultAction() {
    addPrecondition(HeroCaptainTen::kCanSoldierAsssault, true);
    addEffect(HeroCaptainTen::kSoldierAssault, true);
}

void HeroCaptainTenAssaultAction::reset() {
    _finish = false;
    _time = 0;
}

bool HeroCaptainTenAssaultAction::checkProceduralPrecondition(engine::GameObject& agent, BlackBoard&) {
    const HeroCaptainTen* captain = CaptainOf(agent);
    const GameLogic::Game::Level* lv = captain != nullptr ? captain->battle() : nullptr;
    if (lv == nullptr)
        return false;
    const engine::Vector3 at = captain->transform().position();
    // One live soldier near enough settles the answer, so the loop stops at the first.
    for (const engine::Ref<Soldier>& ref : lv->Soldiers)
        if (const Soldier* soldier = ref.Get();
            soldier != nullptr && !soldier->isDead &&
            engine::Vector3::Distance(soldier->transform().position(), at) < kReach)
            return true;
    return false;
}

bool HeroCaptainTenAssaultAction::perform(engine::GameObject& agent, BlackBoard& bb) {
    HeroCaptainTen* captain = CaptainOf(agent);
    if (captain == nullptr)
        return false;
    if (_time == 0) {
        if (HeroAnimation* anim = AnimationOf(*captain))
            anim->playSkill2();
        if (GameLogic::Game::Level* lv = captain->battle()) {
            const engine::Vector3 at = captain->transform().position();
            for (const engine::Ref<Soldier>& ref : lv->Soldiers) {
                Soldier* soldier = ref.Get();
                // A soldier still under an assault is passed over and gets no second buff.
                if (soldier == nullptr || soldier->isDead || soldier->buffs.hasBuff(HeroAssaultBuff::ID) ||
                    engine::Vector3::Distance(soldier->transform().position(), at) > kReach)
                    continue;
                // Each soldier needs a buff object of his own, because it stores his target
                // pointer and the amounts to take back from him. The fields are filled in before
                // AddBuff, since the pointer is moved away there.
                auto buff = std::make_shared<HeroAssaultBuff>();
                buff->duration = kBuffSteps;
                buff->attackIntervalFrame = kBuffSteps;
                buff->self = captain;
                buff->target = soldier;
                buff->level = 1;
                soldier->buffs.AddBuff(std::move(buff));
            }
        }
        bb.AddData(HeroCaptainTen::kCanSoldierAsssault, false);
    }
    if (++_time >= kSteps)
        _finish = true;
    return true;
}

}  // namespace GameLogic::Map::Unit
