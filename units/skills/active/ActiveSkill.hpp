#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/math/Vector3.hpp"
#include "units/skills/Skill.hpp"

namespace engine {
class Object;
}

namespace GameLogic::Map::Unit {

// A skill of the player's own, cast by dragging it from the battle HUD onto the ground: it has
// no releasing unit and measures its targets and its range from the cast point. One instance
// per id lives for the whole run in the progress model's cache, which steps its cooldown in
// every logic step, in a battle or not.
//
// A skill with a cast effect (the meteor, the lightning) strikes when its effect arrives; while
// one of its effects is still on its way a second cast is refused, since that strike would find
// the skill cooling and the second effect would strike nothing. The targets are searched in the
// running battle when the strike lands.
class ActiveSkill : public Skill {
public:
    static constexpr std::int32_t kMeteor = 10000;
    static constexpr std::int32_t kLightning = 10001;
    static constexpr std::int32_t kSummonGuards = 10002;

    ActiveSkill(std::int32_t id, std::int32_t level);
    ~ActiveSkill() override;

    // The last cast point, on the ground.
    engine::Vector3 pos;

    // The radius around the cast point: the row's AttackArea.
    float getAttackRange() const override;
    // The cast from the HUD: ignored while cooling or while a cast effect of this skill flies.
    void ActiveReleaseSkill(const engine::Vector3& releasePos);
    // The strike at `pos`: false while cooling; otherwise the cooldown starts (also without a
    // target) and the targets are struck.
    bool ReleaseSkill() override;
    // The n nearest live units of the row's target type within the range of `pos`.
    void FindTarget() override;
    // The cooldown step; the counter keeps its value when the cooldown ends.
    void OnFrameUpdate() override;

    // Cooling for a positive cooldown that has not run out; a cooldown of 0 or less is ready.
    bool cooling() const;
    // Whether a cast effect of this skill is on its way to its strike.
    bool inFlight() const;
    // Whole seconds of the cooldown left, rounded down; 0 when ready.
    std::int32_t getCDSecond() const;
    // The share of the cooldown still to run; 1 when ready.
    float getCDPercentage() const;

    // The live entry nearest to `pos` within the range; none otherwise.
    template <class T>
    T* findOneMinDistanceTarget(const std::vector<engine::Ref<T>>& list) const {
        T* best = nullptr;
        float bestDistance = 0.0f;
        for (const engine::Ref<T>& e : list) {
            T* candidate = e.Get();
            if (candidate == nullptr || candidate->isDead)
                continue;
            const float d = engine::Vector3::Distance(candidate->transform().position(), pos);
            if (best == nullptr || d < bestDistance) {
                best = candidate;
                bestDistance = d;
            }
        }
        return best != nullptr && bestDistance <= getAttackRange() ? best : nullptr;
    }

private:
    // Lets the effect's callback find out whether this skill still exists.
    std::shared_ptr<ActiveSkill*> _self;
    // The cast effect on its way; none once it has struck or was released without striking.
    engine::Ref<engine::Object> _flight;
};

}  // namespace GameLogic::Map::Unit
