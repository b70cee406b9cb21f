/*
 * Puts the silence and the attack blessing into force, sets their markers above the unit and takes
 * the changes back at the end. Both run methods use target directly, so it must be set first, as
 * MakeItemBuff does. A missing marker costs only the display: the silence or the attack change is
 * made before it is looked up.
 */
#include "units/items/ItemBuffs.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/scenery/SimpleSyncPoint.hpp"
#include "game/scenery/YFloatAnimation.hpp"
#include "units/base/GameEntity.hpp"

namespace GameLogic::Map::Unit {

namespace {

// The height of the first renderer's bounds on the unit or its children; 0 without one.
float FirstRendererHeight(const GameEntity& unit) {
    const auto* renderer = unit.gameObject().GetComponentInChildren<engine::MeshRenderer>();
    return renderer != nullptr ? renderer->bounds().size().y : 0.0f;
}

// The top of the box around every renderer of the tower and the ground.
float TopOfRenderers(const GameEntity& unit) {
    // Both ends start at 0, the ground, so the box includes it: renderers from 1 to 4 give 4, and
    // from -0.5 to 3 give 3.5. Without renderers the result is 0.
    float top = 0.0f;
    float bottom = 0.0f;
    for (const auto* renderer : unit.gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds b = renderer->bounds();
        top = std::max(top, b.max().y);
        bottom = std::min(bottom, b.min().y);
    }
    return top - bottom;
}

}  // namespace

void DaDaoBiJingBuff::run() {
    Buff::run();
    GameEntity& unit = *target;
    // Passing this spares the buff itself while the others are removed.
    unit.buffs.RemoveAllBuff(this);
    unit.buffs.silence = true;
    ShowMarker(path);
    if (engine::GameObject* marker = markerObject())
        if (auto* follower = marker->GetComponent<GameLogic::Game::SimpleSyncPoint>()) {
            follower->offset = engine::Vector3(0.0f, FirstRendererHeight(unit), 0.0f);
            follower->Sync();
        }
}

void DaDaoBiJingBuff::ResetEffect() {
    // The unit may be gone by now; then only the base reset is left to do.
    if (GameEntity* unit = target.Get())
        unit->buffs.silence = false;
    Buff::ResetEffect();
}

void ShaLuJianBuff::run() {
    Buff::run();
    ApplyChange();
    GameEntity& tower = *target;
    ShowMarker(path);
    engine::GameObject* marker = markerObject();
    if (marker == nullptr)
        return;
    // The tower does not move: the marker bobs above it instead of following.
    if (auto* follower = marker->GetComponent<GameLogic::Game::SimpleSyncPoint>())
        follower->target.Reset();
    const float h = TopOfRenderers(tower);
    marker->transform().SetPosition(tower.transform().position() + engine::Vector3(0.0f, h, 0.0f));
    if (auto* bob = marker->GetComponent<GameLogic::Game::YFloatAnimation>())
        bob->y = h;
}

void ShaLuJianBuff::applyChange() {
    GameEntity& tower = *target;
    // The spread is stored before either end changes, because undoChange needs this very amount.
    // With 10 to 30 it is 20. If the maximum grows from 50 to 60 meanwhile, taking back 20 leaves
    // 10 to 40, whereas a spread measured afresh would be 30.
    originalAttack = tower.maxAttack - tower.minAttack;
    tower.minAttack += originalAttack;
    tower.maxAttack += originalAttack;
}

void ShaLuJianBuff::undoChange() {
    GameEntity& tower = *target;
    tower.minAttack -= originalAttack;
    tower.maxAttack -= originalAttack;
}

}  // namespace GameLogic::Map::Unit
