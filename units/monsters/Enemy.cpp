/*
 * Drives a monster from its config row along its lane and through its fights. Init fills the
 * fighting values and starts the walk, and needs setPath to have made the agent first. Without a
 * live target, walkHandler lets the agent follow the lane; with one it steps straight at it and
 * goes idle once in reach, and idleHandler chooses between attacking and walking on. The shared
 * target and the reach from reachOf tie these handlers together. The lane's end leads through
 * reachCastle to DestroySelf, which leaves the object for a living level to drop.
 */
#include "units/monsters/Enemy.hpp"

#include <cmath>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/agents/Facing.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/EntityInfoData.hpp"
#include "units/effects/EffectDodge.hpp"
#include "units/effects/EffectGoldCoin.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/TakeFromPool.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Control::EffectManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

namespace {

// Monsters walk and fight at a fixed reach and body; the kinds change them after Init.
constexpr float kAttackRange = 1.0f;
constexpr float kFindTargetRange = 5.0f;
constexpr float kBodySize = 0.5f;
// Config speeds are world units per second; the agent moves per logic step.
constexpr float kStepsPerSecond = 30.0f;

}  // namespace

void Enemy::setPath(const std::vector<engine::Vector2>& path) {
    // The agent is made once and kept, so a later call swaps the lane under the same walker.
    if (!_agent)
        _agent = std::make_unique<GameLogic::Game::FindPathAgent>();
    _agent->Path = path;
    _agent->target = &transform();
    _agent->speed = speed();
}

void Enemy::Init() {
    const GameLogic::Data::PBData* pb = GameControl::pb();
    if (pb == nullptr)
        throw std::logic_error("a monster started before the config holder was registered");
    if (!_agent)
        throw std::logic_error("a monster started without a lane: its creator calls setPath first");
    // A pointer into the config holder, not a copy, so the holder has to outlive the monster.
    _mc = &pb->getMonsterConfig(id);
    const GameLib::Data::MonsterConfig& mc = *_mc;

    createBar();
    float hpValue = static_cast<float>(mc.Hp());
    // A decrease of 0.2 turns 1000 hp into 800. maxHp is then taken from the reduced value, so the
    // bar still starts full.
    if (isBoss)
        hpValue = (1.0f - GameGlobalData::GetStatus(BuffType::BossHpDecrease)) * static_cast<float>(mc.Hp());
    set_hp(hpValue);
    maxHp = hp();
    updateHp();

    isFlying = mc.IsFly() > 0;
    minAttack = mc.MinAttack();
    maxAttack = mc.MaxAttack();
    // The results are truncated to whole points: a decrease of 0.1 on 25 armor gives 22.5, kept as
    // 22.
    const float defenseCut = 1.0f - GameGlobalData::GetStatus(BuffType::MonsterDefenseDecrease);
    defense = static_cast<std::int32_t>(defenseCut * static_cast<float>(mc.Armor()));
    magicDefense = static_cast<std::int32_t>(defenseCut * static_cast<float>(mc.MagicArmor()));

    attackInterval = mc.AttackInterval();
    attackTime = mc.AttackFrame();
    attackDodgeTime = mc.AttackFrame() - 1;
    dodge = mc.Dodge();
    gold = mc.Gold();
    costLife = mc.CostLife();
    attackRange = kAttackRange;
    findTargetRange = kFindTargetRange;
    _deadSkillId = -1;

    // A config speed of 1.5 becomes 0.05 units per step.
    set_speed(mc.Speed() / kStepsPerSecond);
    isDead = false;
    bodySize = kBodySize;
    velocity = engine::Vector3::zero;
    WuXingID = mc.WuXing();
    // setPath copied the speed held before the row was read, so the agent needs the new one before
    // SetWalk starts it.
    _agent->speed = speed();

    SetWalk();
}

void Enemy::createBar() {
    HpMpBar& bar = GameControl::CreateFromTemplate<HpMpBar>("hpbar", GameLogic::Data::TemplatePath::bar);
    bar.transform().SetParent(&transform(), false);
    _bar = &bar;
    // Over the top of the whole model: models are built of several meshes, and the first of
    // them need not be the highest.
    const std::vector<engine::MeshRenderer*> meshes =
        gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    if (meshes.empty())
        return;
    engine::Bounds bounds = meshes.front()->bounds();
    for (const engine::MeshRenderer* mesh : meshes)
        bounds.Encapsulate(mesh->bounds());
    // A box centred at height 1.0 with a half height of 0.8 puts the bar at 1.81.
    bar.transform().SetPosition(
        {bounds.center.x, bounds.center.y + bounds.extents.y + 0.01f, bounds.center.z});
}

// With the defaults of 1.0 and 0.5 against another body of 0.5, the reach is 2.0 between the two
// positions.
float Enemy::reachOf(const GameEntity& other) const {
    return attackRange + other.bodySize + bodySize;
}

void Enemy::SetWalk() {
    if (_agent)
        _agent->StartMove(false);
    GameEntity::SetWalk();
}

void Enemy::SetIdel() {
    GameEntity::SetIdel();
    if (_agent)
        _agent->StopMove();
}

void Enemy::walkHandler() {
    if (TargetisDead()) {
        // A found target ends this call; the walk towards it starts on the next one, and the lane
        // is left alone meanwhile.
        target = FindTarget();
        if (!TargetisDead())
            return;
        target = nullptr;
        if (!_agent)
            return;
        _agent->Moving();
        if (_agent->IsFinish())
            reachCastle();
        return;
    }
    GameEntity& t = *target;
    const engine::Vector3 position = transform().position();
    engine::Vector3 d = t.transform().position() - position;
    // Height is dropped, so a flyer keeps its altitude while closing in.
    d.y = 0.0f;
    GameLogic::Game::FaceToward(transform(), d);
    // With a speed pushed below zero the monster stands still rather than walking backwards.
    transform().SetPosition(position + d.normalized() * std::max(speed(), 0.0f));
    // d was measured before the step, so the switch to idle comes one call after the step that
    // brought the monster into reach.
    if (d.magnitude() < reachOf(t))
        SetIdel();
}

void Enemy::reachCastle() {
    SetIdel();
    // Set before DestroySelf so that getDeadGold already pays nothing when the level drops the
    // monster.
    _escaped = true;
    if (GameLogic::Game::Level* level = currentLevel.Get())
        level->MinusLife(_mc != nullptr ? _mc->CostLife() : costLife);
    DestroySelf();
}

void Enemy::Block(GameEntity& s) {
    target = &s;
    if (s.isDead)
        return;
    if (engine::Vector3::Distance(s.transform().position(), transform().position()) < reachOf(s))
        SetAttack();
    else
        SetWalk();
}

void Enemy::idleHandler() {
    if (TargetisDead()) {
        SetWalk();
        return;
    }
    if (engine::Vector3::Distance(target->transform().position(), transform().position()) < reachOf(*target))
        SetAttack();
    else
        SetWalk();
}

void Enemy::attackHandler() {
    if (!TargetisDead() && engine::Vector3::Distance(target->transform().position(),
                                                     transform().position()) <= reachOf(*target)) {
        AttackAction();
        // The attack may have killed the target, so it is tested again before its position is
        // read.
        if (!TargetisDead()) {
            engine::Vector3 d = target->transform().position() - transform().position();
            GameLogic::Game::FaceToward(transform(), {d.x, 0.0f, d.z});
        }
        return;
    }
    SetIdel();
}

void Enemy::AttackTarget() {
    GameEntity* t = target.Get();
    if (t == nullptr)
        return;
    // The relation shifts the damage by a quarter of the attack: attack 40 gives 50 at relation 1,
    // 40 at 0 and 30 at -1. A dodged attack still goes out, with damage 0.
    const double a = GetAttack();
    const double r = GetWuXingRelation(WuXingID, t->WuXingID);
    createAttackEffect(_attackIsDodged ? 0.0 : a + a * 0.25 * r, kDamagePhysical, *this, *t);
    PlayAttackSound();
}

void Enemy::createAttackEffect(double damage, int damageType, GameEntity&, GameEntity& t) {
    t.SetDamage(damage, damageType, 0);
}

std::int32_t Enemy::getDeadGold() const {
    // A monster that reached the castle has cost lives; only kills pay.
    if (_escaped)
        return 0;
    // Rounded up: a status of 0.2 on 12 gold gives 14.4, paid as 15.
    const float x = GameGlobalData::GetStatus(BuffType::HongYunDengLong);
    if (x > 0)
        return static_cast<std::int32_t>(std::ceil((x + 1.0f) * static_cast<float>(gold)));
    return gold;
}

void Enemy::PlayDeadSound() {
    GameControl::playSound(engine::Random::Global().value() > 0.5f ? GameLogic::Data::SoundName::dead1
                                                                   : GameLogic::Data::SoundName::dead2);
    const engine::Vector3 at = transform().position();
    engine::GameObject* object = TakeFromPool(EffectPath::goldCoins, at);
    if (object == nullptr)
        return;
    if (auto* coin = object->GetComponent<EffectGoldCoin>()) {
        coin->path = EffectPath::goldCoins;
        coin->startPos = at;
        coin->endPos = GameGlobalData::goldCoinPos;
        coin->Play();
        EffectManager::addEffect(*coin);
    }
}

void Enemy::createDodgedEffect() {
    engine::GameObject* object = TakeFromPool(EffectPath::shanbi, transform().position());
    if (object == nullptr)
        return;
    if (auto* marker = object->GetComponent<EffectDodge>()) {
        marker->path = EffectPath::shanbi;
        marker->Play();
        EffectManager::addEffect(*marker);
    }
}

void Enemy::DestroySelf() {
    // Read before the base call, which may set it, so a repeated call ends at the return and does
    // not move or destroy the object a second time.
    const bool wasDestroyed = isDestory;
    GameEntity::DestroySelf();
    if (wasDestroyed)
        return;
    GameLogic::Game::Level* level = currentLevel.Get();
    // Without a level (or with one on its way out) nobody drops the monster from a list, so
    // nothing needs its object. Otherwise the hidden monster waits under the level's object until
    // the level drops it, and goes with the level at the latest.
    if (level == nullptr || level->gameObject().IsDestroyPending())
        DestroyObject();
    else
        transform().SetParent(&level->transform(), true);
}

void Enemy::updateHp() {
    HpMpBar* hpBar = _bar.Get();
    // 30 hp of 120 shows 0.25. The test on maxHp keeps the division away from zero.
    if (hp() >= 0 && maxHp > 0 && hpBar != nullptr)
        hpBar->updateHp(static_cast<float>(hp() / maxHp));
}

void Enemy::updateSpeed() {
    // The agent works from its own copy of the speed, so a change has to be handed over.
    if (_agent)
        _agent->speed = speed();
}

void Enemy::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // The dispatch is synchronous: the panel copies the texts before the record goes.
    EntityInfoData record;
    record.enemy(*this);
    GameLib::Event::EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::showSelectEntityInfo,
                                               std::any(&record));
}

}  // namespace GameLogic::Map::Unit
