#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The metal line's light-beam tower: a magic beam a shot, which a fatal blow may make deadly.
class BeamTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<BeamTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
