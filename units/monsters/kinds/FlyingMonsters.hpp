#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The flying kinds walk their lane at this height; whether towers and soldiers treat them as
// flyers is their row's IsFly, as for every monster.
inline constexpr float kFlightHeight = 6.0f;

// The wyvern: flies, and breathes fire or spits a fireball at any soldier within its reach of
// 12, one or the other at random for each attack. Soldiers and the hero cannot block it.
class FeiLongMonster : public Enemy {
public:
    void Init() override;
    // The last soldier in the level's list within reach.
    GameEntity* FindTarget() override;
    void idleHandler() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<FeiLongMonster>(fields);
    }
};

// The evil dragon: a wyvern that flies straight from its lane's first point to its last.
class ELongMonster final : public FeiLongMonster {
public:
    // The lane it was given, kept while it flies the straight line.
    std::vector<engine::Vector2> _orgPath;

    void Init() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<ELongMonster>(fields);
    }
};

// The war airship: flies its lane and drops a bomb every attackInterval steps, a target below
// or not.
class FeiTingMonster final : public Enemy {
public:
    void Init() override;
    void walkHandler() override;
    // The bomb, dropped at once: no element bonus and no dodge.
    void AttackTarget() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<FeiTingMonster>(fields);
    }
};

// The sky orb: flies, and every 330 steps races for 30 of them at ten times its speed, its
// particles `ps` burning meanwhile.
class FeiXingQiuMonster final : public Enemy {
public:
    static constexpr std::int32_t kBurstStart = 300;
    static constexpr std::int32_t kBurstEnd = 330;
    static constexpr float kBurstFactor = 10.0f;

    std::int32_t addSpeedFrame = 0;
    engine::Ref<engine::ParticleSystem> ps;

    void Init() override;
    void OnFrameUpdate() override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<FeiXingQiuMonster>(fields);
        fields.Add("ps", &FeiXingQiuMonster::ps);
    }

private:
    void ShowParticles(bool on);
};

}  // namespace GameLogic::Map::Unit
