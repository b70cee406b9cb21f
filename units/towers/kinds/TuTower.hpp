#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

class Soldier;

// The earth barracks: it never shoots; it keeps three soldiers at its rally point and replaces
// the fallen once per attack interval (its attack cycle is the refill cycle). Its kinds differ
// only in the soldier they train. Destroying the barracks (sold, upgraded, the battle over)
// destroys its soldiers.
class TuTower : public Tower {
public:
    static constexpr std::size_t kSoldierCount = 3;

    // The soldiers it trained that have not been dropped yet.
    std::vector<engine::Ref<Soldier>> Soldiers;
    // The template of the soldier it trains; empty until updateAttr runs.
    std::string soldierPath;

    // The tower's numbers, then the warrior; kinds put their own soldier in place after it.
    void updateAttr() override;
    // A barracks is in its refill cycle from its first step on.
    void idleHandler() override;
    // The refill cycle: at its hit frame the fallen are dropped and the missing ones trained.
    void attackHandler() override;
    // Moves the living soldiers to the new rally point at once.
    void RallPointChange() override;
    void DestroySelf() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<TuTower>(fields);
    }

protected:
    // One refill: drops the fallen and trains soldiers up to three.
    void refill();
};

// The barracks kinds: each trains its own soldier.
class BarbarianTower final : public TuTower {
public:
    void updateAttr() override;
    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<BarbarianTower>(fields);
    }
};

class MagicianTower final : public TuTower {
public:
    void updateAttr() override;
    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<MagicianTower>(fields);
    }
};

class PaladinTower final : public TuTower {
public:
    void updateAttr() override;
    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<PaladinTower>(fields);
    }
};

class WarlockTower final : public TuTower {
public:
    void updateAttr() override;
    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<WarlockTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
