#pragma once

#include <cstdint>
#include <string_view>

#include "units/heroes/Hero.hpp"

namespace GameLogic::Map::Unit {

// Hero 1, the captain: a melee fighter of a random element who turns the damage he takes into
// charges. Every tenth of his maximum health lost gives a summon charge (his call brings up to
// ten idle soldiers to his side), every third summon charge also an assault charge (the
// soldiers around him are hardened for 300 steps). The charges live in his blackboard.
class HeroCaptainTen final : public Hero {
public:
    static constexpr std::int32_t kHeroId = 1;
    // Blackboard keys of the charges, and the world-state and goal keys they stand for.
    static constexpr std::string_view kCanSummonSoldier = "canSummonSoldier";
    static constexpr std::string_view kCanSoldierAsssault = "canSoldierAsssault";
    static constexpr std::string_view kCanSummon = "canSummon";
    static constexpr std::string_view kSummonSoldier = "SummonSoldier";
    static constexpr std::string_view kSoldierAssault = "SoldierAssault";

    // Damage taken since the last summon charge, and summon charges since the last assault one.
    double _totalDamage = 0.0;
    std::int32_t _summonCount = 0;

    void Init() override;
    const FactMap& getWorldState() override;
    const FactMap& createGoalState() override;
    void SetDamage(double damage, int damageType, int minusDefense) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<HeroCaptainTen>(fields);
    }

protected:
    HeroStats stats() const override;
};

}  // namespace GameLogic::Map::Unit
