/*
 * Runs a hero: scales its stats by star level, supplies a planner with facts and goals, and
 * carries out walking, attacking and dying. Awake subscribes to the level and star events; Start
 * drops them again for a hero outside battle and sets up the mover, planner link and health bar
 * for one in battle. Each logic step runs buffs, then skills, then the planner. The target
 * reference ties these together, since facts, movement and attacks all read it.
 */
#include "units/heroes/Hero.hpp"

#include <cmath>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/base/UnitAnimation.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/heroes/goap/GoapAction.hpp"
#include "units/heroes/goap/HeroGoapAgent.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

namespace {

constexpr float kBodySize = 0.5f;
constexpr double kRelationShare = 0.25;

}  // namespace

void Hero::Awake() {
    GameEntity::Awake();
    EventCenter::addListener(GameLogicEventConst::level_change, *this, &Hero::levelChangeFun);
    EventCenter::addListener(GameLogicEventConst::heroUpgradeStar, *this, &Hero::heroUpgradeStarFun);
    subscribed_ = true;
}

void Hero::unsubscribe() {
    // The flag lets this be called twice: a display hero unsubscribes in Start and comes here
    // again in OnDestroy.
    if (!subscribed_)
        return;
    subscribed_ = false;
    EventCenter::removeListener(GameLogicEventConst::level_change, *this, &Hero::levelChangeFun);
    EventCenter::removeListener(GameLogicEventConst::heroUpgradeStar, *this, &Hero::heroUpgradeStarFun);
}

void Hero::Start() {
    if (!inBattleScenen) {
        // The display hero only stands in the main scene.
        unsubscribe();
        return;
    }
    // Made only for a hero in battle, so the other methods test the pointer before they use it.
    // inBattleScenen has to be set before Start runs.
    _moveAgent = std::make_unique<GameLogic::Game::MoveAgent>();
    _moveAgent->target = &transform();
    _pb = GameControl::pb();
    _goapAgent = gameObject().GetComponent<HeroGoapAgent>();
    createBar();
    Init();
}

void Hero::OnDestroy() {
    unsubscribe();
    _moveAgent.reset();
    _bar = nullptr;
    _goapAgent = nullptr;
    _agent = nullptr;
    currentLevel = nullptr;
    GameEntity::OnDestroy();
}

void Hero::createBar() {
    HpMpBar& hpBar = GameControl::CreateFromTemplate<HpMpBar>("hpbar", GameLogic::Data::TemplatePath::bar);
    hpBar.transform().SetParent(&transform(), false);
    _bar = &hpBar;
    const std::vector<engine::MeshRenderer*> meshes =
        gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    if (meshes.empty())
        return;
    engine::Bounds bounds = meshes.front()->bounds();
    for (const engine::MeshRenderer* mesh : meshes)
        bounds.Encapsulate(mesh->bounds());
    // Centre plus extent is the top of the joined bounds: a centre at 1.0 with an extent of 0.8
    // puts the bar at height 1.81.
    hpBar.transform().SetPosition(
        {bounds.center.x, bounds.center.y + bounds.extents.y + 0.01f, bounds.center.z});
}

HeroGoapAgent* Hero::goapAgent() const {
    return _goapAgent.Get();
}

// Prefers the hero's own level over the running one. The result can still be null, so callers have
// to test it, as createGoalState does.
GameLogic::Game::Level* Hero::battle() const {
    if (GameLogic::Game::Level* own = currentLevel.Get())
        return own;
    return GameControl::currentLevel();
}

// Without a config row the factor is 1, which leaves the per-K stats at their plain values. A base
// of 1.0 with 0.2 per star gives 1.6 at three stars.
float Hero::multiple() const {
    const GameLogic::Data::PBData* holder = _pb != nullptr ? _pb : GameControl::pb();
    if (holder == nullptr || !holder->getHeroConfigs().contains(id))
        return 1.0f;
    const GameLib::Data::HeroConfig& row = holder->getHeroConfig(id);
    return row.BaseMultiple() +
           row.UpgradeStarMultiple() * static_cast<float>(GameGlobalData::getHeroStar(id));
}

void Hero::updateAttr() {
    buffs.Recompute([this] { applyStats(stats()); });
    // Set after the recompute so that it uses the resulting maxHp. A hurt hero is therefore back
    // at full health after a level change or its own star upgrade.
    set_hp(maxHp);
}

// Hp 100 with 50 per K and a factor of 1.6 gives a maxHp of 180. Both attack bounds gain the same
// bonus, so the width of the damage range does not change with stars.
void Hero::applyStats(const HeroStats& s) {
    const double k = multiple();
    maxHp = s.hp + s.hpPerK * k;
    _hp = maxHp;
    minAttack = s.minAttack + s.attackPerK * k;
    maxAttack = s.maxAttack + s.attackPerK * k;
    defense = s.defense;
    magicDefense = s.magicDefense;
    attackInterval = s.attackInterval;
    // In the default rounding mode nearbyint takes halves to the even number: an interval of 45
    // gives 22.5 and so 22 here, and 11.25 and so 11 for the dodge time.
    attackTime = static_cast<std::int32_t>(std::nearbyint(static_cast<float>(s.attackInterval) * 0.5f));
    attackDodgeTime = static_cast<std::int32_t>(std::nearbyint(static_cast<float>(s.attackInterval) * 0.25f));
    attackRange = s.attackRange;
    findTargetRange = s.findTargetRange;
    dodge = s.dodge;
    // Rolled anew on each call, so heroes with equal stats can differ in speed, and one hero's
    // speed can change when its stats are applied again.
    set_speed(engine::Random::Global().Range(s.minSpeed, s.maxSpeed));
}

void Hero::setCommon() {
    isDead = false;
    bodySize = kBodySize;
    velocity = engine::Vector3::zero;
    if (_moveAgent)
        _moveAgent->speed = speed();
}

void Hero::levelChangeFun(std::string_view, const GameLib::Event::EventData&) {
    if (inBattleScenen)
        updateAttr();
}

void Hero::heroUpgradeStarFun(std::string_view, const GameLib::Event::EventData& data) {
    // The pointer form of any_cast yields null instead of throwing when the event carries another
    // type; such an event is ignored.
    const auto* heroId = std::any_cast<std::int32_t>(&data);
    if (inBattleScenen && heroId != nullptr && *heroId == id)
        updateAttr();
}

const FactMap& Hero::getWorldState() {
    // The same member map is refilled on each call, so a caller that keeps the reference sees the
    // later facts.
    _worldState.Clear();
    // A dead target that still exists counts: the attack action lets go of it.
    _worldState.Set(kHasTarget, target.Get() != nullptr);
    _worldState.Set(kIdle, false);
    _worldState.Set(kMoveToPos, bb.GetBool(kMoveToPos));
    return _worldState;
}

const FactMap& Hero::createGoalState() {
    _goal.Clear();
    // A pending move order shows as true in the world state while the goal wants false, so a plan
    // has to include an action that clears it.
    if (bb.GetBool(kMoveToPos))
        _goal.Set(kMoveToPos, false);
    const GameLogic::Game::Level* lv = battle();
    if (lv != nullptr && !lv->Enemies.empty())
        _goal.Set(kKillEnemy, true);
    _goal.Set(kIdle, true);
    return _goal;
}

void Hero::planFailed(const FactMap&) {
    engine::Log::Debug("<color=red>Plan Failed</color> ");
    stopMove();
}

// True means that the next action may run. Without a live target it also answers true, so the
// action is not held back by a missing unit and must cope with that itself.
bool Hero::moveAgent(GoapAction& next) {
    if (GameEntity* aim = target.Get(); aim != nullptr && !aim->isDead) {
        const float reach = reachOf(*aim);
        const engine::Vector3 d = aim->transform().position() - transform().position();
        // Squared lengths avoid a root: with a reach of 2, an offset of (1, 0, 2) gives 5 against
        // 4, so the hero walks on.
        if (d.sqrMagnitude() > reach * reach) {
            if (_moveAgent) {
                if (!_moveAgent->Running())
                    _moveAgent->StartMove(true);
                _moveAgent->Moving(aim->transform().position());
            }
            if (UnitAnimation* anim = animation())
                anim->playRun();
            return false;
        }
        FaceGround(d);
    }
    stopMove();
    next.setInRange(true);
    return true;
}

void Hero::stopMove() {
    if (_moveAgent)
        _moveAgent->StopMove();
    if (UnitAnimation* anim = animation())
        anim->playIdle();
}

void Hero::moveToPos(const engine::Vector3& pos) {
    engine::Log::Debug(fmt::format("玩家主动移动英雄到：({:.2f}, {:.2f}, {:.2f})", pos.x, pos.y, pos.z));
    stopMove();
    // Both entries are written before the abort, so planning that follows it already finds the
    // order and its place.
    bb.AddData(kMoveToPos, true);
    bb.AddData(kMovePos, pos);
    if (IAgent* planner = Agent())
        planner->AbortFsm();
}

void Hero::heroRest() {
    // Must come before SetDead, which records a death time only for a hero that is not resting.
    isRest = true;
    SetDead();
}

void Hero::SetDead() {
    if (isDead)
        return;
    if (!isRest)
        GameGlobalData::addHeroDeadTime(id);
    GameEntity::SetDead();
}

void Hero::DestroySelf() {
    // Read before the base call, which may change it, so that a repeated call does not stop the
    // mover and destroy the object again.
    const bool wasDestroyed = isDestory;
    GameEntity::DestroySelf();
    if (wasDestroyed)
        return;
    if (_moveAgent)
        _moveAgent->StopMove();
    // Nothing reads a fallen hero's object: the level only asks whether it is dead, and a
    // revival makes a new hero.
    DestroyObject();
}

void Hero::OnFrameUpdate() {
    if (isDead)
        return;
    // Buffs and skills may kill the hero, so death is tested after each of them and a dead hero's
    // planner does not act.
    buffs.OnFrameUpdate();
    if (isDead)
        return;
    skills.OnFrameUpdate();
    if (isDead)
        return;
    if (HeroGoapAgent* planner = _goapAgent.Get())
        planner->OnFrameUpdate();
}

void Hero::AttackTarget() {
    GameEntity* aim = target.Get();
    if (aim == nullptr)
        return;
    const double a = GetAttack();
    const double r = GetWuXingRelation(WuXingID, aim->WuXingID);
    // An attack of 100 with a relation of 1 deals 125, and with a relation of 0 deals 100. A
    // dodged attack still goes through createAttackEffect, with damage 0.
    const double damage = _attackIsDodged ? 0.0 : a + a * (r * kRelationShare);
    createAttackEffect(damage, kDamageTrue, *this, *aim);
    PlayAttackSound();
}

void Hero::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& aim) {
    aim.SetDamage(damage, damageType, 0);
}

void Hero::createDodgedEffect() {
    engine::GameObject* object = TakeFromPool(EffectPath::shanbi, transform().position());
    if (object == nullptr)
        return;
    if (auto* marker = object->GetComponent<EffectDodge>()) {
        marker->path = EffectPath::shanbi;
        marker->Play();
        GameLogic::Control::EffectManager::addEffect(*marker);
    }
}

void Hero::updateHp() {
    HpMpBar* hpBar = _bar.Get();
    // Testing maxHp keeps the division away from zero. An hp of 45 out of 180 is passed on as
    // 0.25.
    if (hp() >= 0 && maxHp > 0 && hpBar != nullptr)
        hpBar->updateHp(static_cast<float>(hp() / maxHp));
}

void Hero::OnPointerClick(const engine::PointerEventData&) {
    if (inBattleScenen)
        GameGlobalData::set_SelectHeroId(id);
}

}  // namespace GameLogic::Map::Unit
