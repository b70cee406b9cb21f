#pragma once

#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

// The white laser that comes with a map part: a magic beam a shot, never a fatal blow. It is
// tower 10062 whatever id its creator gave.
class WhiteTower final : public Tower {
public:
    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void PlayAttackSound() override;

    template <class F>
    static void DeclareFields(F& fields) {
        DeclareTowerFields<WhiteTower>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
