#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The black laser that comes with a map part: a magic beam a shot, never a fatal blow. It is
// tower 10061 whatever id its creator gave.
class BlackTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<BlackTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
