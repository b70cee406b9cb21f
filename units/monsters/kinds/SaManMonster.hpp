#pragma once

#include <cstdint>

#include "game/scenery/TimeLine.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The shaman: every 300 steps it stands for a 40-step chant, whatever it was doing, and at its
// end doubles the speed of every walking monster within 8 (itself included) for 150 steps.
// Whatever blocks it gets light arrows.
class SaManMonster final : public Enemy {
public:
    static constexpr std::int32_t kCastFrames = 300;
    static constexpr std::int32_t kChantFrames = 40;
    static constexpr std::int32_t kHasteSteps = 150;

    std::int32_t addSpeedFrame = 0;
    GameLogic::Game::TimeLine _tl{GameLogic::Game::TimeLine::run_once, kChantFrames};

    void Init() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    // The chant's frames: it stops and raises its staff, the burst shows, it walks on and
    // hastes.
    void frame0();
    void frame10();
    void frame39();
    void addSpeed();
    void createSpeedEffect();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<SaManMonster>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
