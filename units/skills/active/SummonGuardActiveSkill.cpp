/*
 * Places guard soldiers around the cast point of a player's skill and keeps references to them in
 * Soldiers, so that Finish can end those still there. Each cast first clears dead entries out of
 * the list and then appends its new guards, so living guards of several casts share it.
 */
#include "units/skills/active/SummonGuardActiveSkill.hpp"

#include <exception>
#include <string>

#include "engine/core/Transform.hpp"
#include "engine/core/Log.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "units/soldiers/Soldier.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::GameControl;

SummonGuardActiveSkill::SummonGuardActiveSkill(std::int32_t lv) : ActiveSkill(kSummonGuards, lv) {}

engine::Vector3 SummonGuardActiveSkill::randomPos(const engine::Vector3& center, float sizeW, float sizeH) {
    return Soldier::randomPos(center, sizeW, sizeH);
}

void SummonGuardActiveSkill::AttackTarget() {
    // Runs from the end because erase moves the later entries down; the indexes still to be
    // visited stay valid. The test before the decrement also lets the unsigned index stop at 0 and
    // skips an empty list.
    for (std::size_t i = Soldiers.size(); i-- > 0;) {
        const Soldier* s = Soldiers[i].Get();
        if (s == nullptr || s->isDead)
            Soldiers.erase(Soldiers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    GameLogic::Game::Level* running = GameControl::currentLevel();
    if (running == nullptr)
        return;
    for (int i = 0; i < kGuards; ++i) {
        Soldier* made = nullptr;
        try {
            made = &GameControl::CreateFromTemplate<Soldier>("soldier", GameLogic::Data::TemplatePath::soldierShouwei);
        } catch (const std::exception& error) {
            engine::Log::Error("guard left out: " + std::string(error.what()));
            // Guards made before the failure stay in the battle and in the list; the rest of this
            // cast is dropped.
            return;
        }
        made->currentLevel = running;
        made->transform().SetPosition(randomPos(pos, kSquare, kSquare));
        running->AddSolider(*made);
        Soldiers.emplace_back(made);
    }
}

void SummonGuardActiveSkill::Finish() {
    ActiveSkill::Finish();
    // The guards are ended from a local list, so Soldiers is already empty while DestroySelf runs
    // and the loop does not depend on it.
    const std::vector<engine::Ref<Soldier>> made = std::move(Soldiers);
    Soldiers.clear();
    for (const engine::Ref<Soldier>& ref : made)
        if (Soldier* s = ref.Get())
            s->DestroySelf();
}

}  // namespace GameLogic::Map::Unit
