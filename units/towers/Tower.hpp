#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "framework/events/EventListener.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLib::Data {
class TowerConfig;
}
namespace GameLogic::Data {
class PBData;
}
namespace GameLogic::Game {
class Level;
}

namespace GameLogic::Map::Unit {

class ArmyFlag;

// The unit that stands on a tower base and shoots at monsters. It takes its numbers from its
// config row (with the element-link bonuses) when it starts, searches the nearest live monster
// in range, rolls each shot's value with the global crit, double-damage and element terms at
// the moment of the shot, and launches the projectile that carries the damage. Tap and hold on
// its body open its menus or show its range.
//
// Which kind a tower id is comes from the component its template carries; the kinds replace
// the virtual hooks below and keep the rest. The creator sets id, WuXingID and currentLevel,
// places the tower and files it with Level::AddTower. Main thread only.
class Tower : public GameEntity, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // A press held this long is a hold: it shows the range and opens nothing.
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr float kBodySize = 0.5f;

    Tower() = default;
    ~Tower() override = default;

    // The config holder and the tower's row, taken when the tower starts; none before.
    const GameLogic::Data::PBData* _pb = nullptr;
    const GameLib::Data::TowerConfig* _tc = nullptr;
    // The rally flag the battle menus make for soldier-keeping towers; none until then.
    engine::Ref<ArmyFlag> armyFlag;
    // The range disc, one unit across at scale 1; shown only while the player holds the tower.
    engine::Ref<engine::Transform> FieldOfViewTransform;
    engine::Ref<GameLogic::Game::Level> currentLevel;
    // The rally point of the tower this one replaced; zero for none.
    engine::Vector3 presetRallyPoint;
    // Where the tower's soldiers stand.
    engine::Vector3 rallyPoint;
    // Damage type of the normal attack (GameEntity::kDamage*).
    std::int32_t DamageType = kDamagePhysical;
    // Real time of the press, whether the pointer is down, whether the press became a hold.
    double downTime = 0.0;
    bool isDown = false;
    bool isPress = false;
    // Whether flying monsters may be targeted; kinds that cannot clear it.
    bool findFly = true;

    // The config row; none before the tower starts.
    const GameLib::Data::TowerConfig* getTowerConfig() const { return _tc; }

    // Start: the row, the attributes, the skills, the rally point, idle, the status listener.
    void Init() override;
    // Computes attack, interval and range from the row and the element links; kinds call it
    // first in their override and then set their own values. It writes the base values, so it
    // is only ever run through updateWuXingCombination (BuffSlot::Recompute), which takes the
    // running buffs' changes out before and makes them again after: a buff survives every
    // recomputation and its end returns the tower exactly to the recomputed base.
    virtual void updateAttr();
    // Recomputes the attributes with the running buffs kept: the link manager's call after it
    // re-lays the links, and the tower's own at its start and on the build-cost status.
    void updateWuXingCombination();
    // Builds the tower's skills; the base has none.
    virtual void updateSkill();
    // The nearest live monster within findTargetRange; on equal distances the later in the
    // level's list. Flying ones only with findFly.
    GameEntity* FindTarget() override;
    // One shot's value: the rolled base plus the crit, double-damage and element terms, each
    // read now and each a share of the same base.
    double GetAttack() override;
    // The search and the shot value every shooter of the towers' side shares: the nearest live
    // monster of `level` within `range` of `from` (flying ones only with `withFlying`; on equal
    // distances the later in the list), and one shot's value rolled between `least` and `most`
    // with the crit, double-damage and element terms, the element taken between `element` and the
    // target's.
    static GameEntity* NearestMonster(const GameLogic::Game::Level* level, const engine::Vector3& from,
                                      float range, bool withFlying);
    static double ShotValue(double least, double most, std::int32_t element, const GameEntity* aim);
    // The shot of the attack cycle: the value (0 when dodged), the projectile, the sound.
    void AttackTarget() override;
    // Launches the projectile that carries the damage; the base fires a light arrow.
    virtual void createAttackEffect(double damage, int damageType, GameEntity& self, GameEntity& target);
    // Hit callback of projectiles that call back instead of carrying damage.
    virtual void damageEnemy(GameEntity* ge);
    // After the flag moved rallyPoint; soldier-keeping kinds move their soldiers.
    virtual void RallPointChange() {}
    // rallyPoint = the lane point of the level nearest on the ground; (0, 0, 0) without any.
    void findToweRallyPoint();
    void ShowAttackRangeView(bool show);
    // Listener of "statusChange": the build-cost status recomputes the attributes.
    void statusChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    // Raises the skill of that id by one level (capped); nothing without such a skill.
    void UpgradeSkillLevel(std::int32_t skillId);

    void idleHandler() override;
    void DestroySelf() override;

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

    // The template fields of every tower: the unit's plus the range disc, and the id and
    // element, which only the towers that come with map parts carry in their templates (the
    // tower index files them before they start). Kinds call it with their own class and add
    // theirs.
    template <class T, class F>
    static void DeclareTowerFields(F& fields) {
        DeclareEntityFields<T>(fields);
        fields.template Add<engine::Ref<engine::Transform>>(
            "FieldOfViewTransform",
            static_cast<engine::Ref<engine::Transform> T::*>(&Tower::FieldOfViewTransform));
        fields.template Add<std::int32_t>("id", static_cast<std::int32_t T::*>(&GameEntity::id));
        fields.template Add<std::int32_t>("WuXingID", static_cast<std::int32_t T::*>(&GameEntity::WuXingID));
    }
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareTowerFields<Tower>(fields);
    }

protected:
    // The hold check, once per rendered frame while the pointer is down.
    void Update() override;
    void OnDestroy() override;

    // The turning rule of every kind's turning part: `part` looks along the ground direction
    // from the tower to its target. Nothing without a live target.
    void TurnToTarget(engine::Transform* part) const;

private:
    // Takes the tower's rally flag away with it.
    void dropFlag();
    bool listening_ = false;
};

}  // namespace GameLogic::Map::Unit
