/*
 * Moves a lantern round an ellipse and keeps the gold bonus in force through a claim count shared
 * by all lanterns. Play takes a claim; running out, Release and OnDestroy all give it up through
 * EndBonus, which acts once per claim.
 */
#include "units/items/EffectHongYunDengLong.hpp"

#include <cmath>

#include "engine/core/Transform.hpp"
#include "engine/core/Random.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"

namespace GameLogic::Map::Unit {

using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

void EffectHongYunDengLong::Play() {
    BaseEffect::Play();
    _angle = 0.0f;
    Place();
    // A lantern played again while holding a current claim is not counted twice. A claim from an
    // older epoch was wiped by the reset, so a new one is taken.
    if (!_holdsBonus || _claimEpoch != epoch_) {
        ++running_;
        _holdsBonus = true;
        _claimEpoch = epoch_;
    }
    // Each start draws anew and replaces the value of a lantern already running.
    GameGlobalData::SetStatus(BuffType::HongYunDengLong, engine::Random::Global().Range(kMinBonus, kMaxBonus));
}

void EffectHongYunDengLong::Place() {
    transform().SetPosition(engine::Vector3(center.x + std::sin(_angle) * radius.x, center.y,
                                            center.z + std::cos(_angle) * radius.y));
}

void EffectHongYunDengLong::OnFrameUpdate() {
    if (!isRun)
        return;
    if (++currentFrame >= totalFrame) {
        isRun = false;
        EndBonus();
        return;
    }
    _angle += angleSpeed;
    Place();
}

void EffectHongYunDengLong::EndBonus() {
    if (!_holdsBonus)
        return;
    _holdsBonus = false;
    // The count now belongs to a newer battle; lowering it would take away another lantern's
    // claim.
    if (_claimEpoch != epoch_)
        return;
    if (running_ > 0)
        --running_;
    if (running_ == 0)
        GameGlobalData::SetStatus(BuffType::HongYunDengLong, 0.0f);
}

void EffectHongYunDengLong::Release() {
    // Released before its end (the battle is left): its claim goes with it.
    EndBonus();
    BaseEffect::Release();
}

void EffectHongYunDengLong::OnDestroy() {
    EndBonus();
    BaseEffect::OnDestroy();
}

}  // namespace GameLogic::Map::Unit
