/*
 * Fills a tower's squad up to the skill level, moves it with the rally point and removes it when
 * the skill ends. Soldiers is the shared state: BeforeAttack prunes and refills it,
 * rallPointChange reads it, and Finish empties it before destroying its members. The concrete
 * skills differ only in the template path they pass to the base constructor.
 */
#include "units/skills/tower/SoldierKeepingSkills.hpp"

#include <exception>
#include <set>
#include <string>

#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;
using GameLogic::Data::TemplatePath;

namespace {

// The soldiers stand within one unit of the rally point along the ground.
constexpr float kSquare = 2.0f;

// The soldier of `path`; none when the content cannot make it (logged once per path), so that
// the battle goes on without it. The content validator is where a missing template is caught.
Soldier* MakeSoldier(std::string_view path) {
    try {
        return &GameControl::CreateFromTemplate<Soldier>("soldier", path);
    } catch (const std::exception& error) {
        static std::set<std::string> logged;
        if (logged.insert(std::string(path)).second)
            engine::Log::Error("soldier left out: " + std::string(error.what()));
        return nullptr;
    }
}

}  // namespace

// Only a view of soldierPath is kept, so the text passed in must outlive the skill.
SoldierKeepingSkill::SoldierKeepingSkill(std::int32_t id, std::int32_t lv, Tower& t,
                                         std::string_view soldierPath)
    : TowerSkill(id, lv, t), tower(&t), soldierPath_(soldierPath) {}

void SoldierKeepingSkill::BeforeAttack() {
    // Walking from the back keeps the indices still to be visited valid after an erase.
    for (std::size_t i = Soldiers.size(); i-- > 0;) {
        const Soldier* s = Soldiers[i].Get();
        if (s == nullptr || s->isDead)
            Soldiers.erase(Soldiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    Tower* keeper = tower.Get();
    GameLogic::Game::Level* running = GameControl::currentLevel();
    if (keeper == nullptr || running == nullptr)
        return;
    // At level 3 with two alive, one soldier is made and the size test ends the loop. The round
    // test also caps one release at level attempts.
    for (std::int32_t round = 0; round < level && static_cast<std::int32_t>(Soldiers.size()) < level;
         ++round) {
        Soldier* made = MakeSoldier(soldierPath_);
        if (made == nullptr)
            return;
        Soldier& s = *made;
        // The level, tower and place are set before AddSolider hands the soldier over to be
        // stepped.
        s.currentLevel = running;
        s.t = keeper;
        s.transform().SetPosition(Soldier::randomPos(keeper->rallyPoint, kSquare, kSquare));
        running->AddSolider(s);
        Soldiers.emplace_back(&s);
    }
}

void SoldierKeepingSkill::Finish() {
    // A copy: a soldier's end may reach back here.
    const std::vector<engine::Ref<Soldier>> kept = std::move(Soldiers);
    // A moved-from vector has no guaranteed content; clearing it makes sure a call back in finds
    // no soldiers.
    Soldiers.clear();
    for (const engine::Ref<Soldier>& ref : kept)
        if (Soldier* s = ref.Get())
            s->DestroySelf();
    TowerSkill::Finish();
}

void SoldierKeepingSkill::rallPointChange() {
    const Tower* keeper = tower.Get();
    if (keeper == nullptr)
        return;
    // The living jump straight to new random points and keep their state and target; the fallen
    // stay where they are.
    for (const engine::Ref<Soldier>& ref : Soldiers)
        if (Soldier* s = ref.Get(); s != nullptr && !s->isDead)
            s->transform().SetPosition(Soldier::randomPos(keeper->rallyPoint, kSquare, kSquare));
}

JinPuppetSkillA::JinPuppetSkillA(std::int32_t id, std::int32_t lv, Tower& t)
    : SoldierKeepingSkill(id, lv, t, TemplatePath::soldierJinkuilei) {}

VineTowerSkillB::VineTowerSkillB(std::int32_t id, std::int32_t lv, Tower& t)
    : SoldierKeepingSkill(id, lv, t, TemplatePath::soldierShuyao) {}

IcemanTowerSkillA::IcemanTowerSkillA(std::int32_t id, std::int32_t lv, Tower& t)
    : SoldierKeepingSkill(id, lv, t, TemplatePath::soldierBingren) {}

}  // namespace GameLogic::Map::Unit
