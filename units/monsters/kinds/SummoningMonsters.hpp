#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

// The evil sorcerer: shoots light arrows at whatever blocks it from 8, and every 300 steps its
// next attack calls up three shade imps instead, each on a lane of its road drawn at random,
// rising from the ground at the lane point beside it. It looks for no targets itself, so one
// that is never blocked never summons.
class XieEWuShiMonster final : public Enemy {
public:
    static constexpr std::int32_t kSummonFrames = 300;
    static constexpr std::int32_t kSummonCount = 3;
    static constexpr std::int32_t kSummonedId = 1011;
    // Seconds the summoned monsters take to rise to the ground.
    static constexpr float kRiseSeconds = 1.0f;

    std::int32_t summonFrame = 0;
    bool summonAttack = false;

    void Init() override;
    void OnFrameUpdate() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;
    void summon(int num);
    // The lane point where a summoned monster joins: the nearest to `pos`, or the next one when
    // `pos` is already past the nearest.
    static engine::Vector2 findNextNode(const std::vector<engine::Vector2>& points,
                                        const engine::Vector3& pos);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<XieEWuShiMonster>(fields);
    }
};

// The spider matriarch: bites from 2, and a soldier its bite kills leaves a spiderling where it
// stood.
class ZhiZhuMonster final : public Enemy {
public:
    static constexpr std::int32_t kSpawnedId = 1022;

    void Init() override;
    void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& aim) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntityFields<ZhiZhuMonster>(fields);
    }
};

}  // namespace GameLogic::Map::Unit
