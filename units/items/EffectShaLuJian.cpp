/*
 * Sends a pooled line to each tower, then counts down to its callback. The lines are for show and
 * run on their own in the effect manager; the strike depends only on currentFrame reaching
 * totalFrame, so the item must set the length and the callback beforehand.
 */
#include "units/items/EffectShaLuJian.hpp"

#include <string>

#include "engine/core/Transform.hpp"
#include "engine/core/GameObject.hpp"
#include "game/control/GameControl.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/items/EffectShaLuJianLine.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Map::Unit {

void EffectShaLuJian::Play() {
    BaseEffect::Play();
    GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr)
        return;
    const engine::Vector3 from = transform().position() + engine::Vector3(0.0f, kLineHeight, 0.0f);
    for (const engine::Ref<Tower>& ref : level->GetTowers()) {
        Tower* tower = ref.Get();
        if (tower == nullptr)
            continue;
        engine::GameObject* object = TakeFromPool(EffectPath::shalujianline, from);
        auto* line = object != nullptr ? object->GetComponent<EffectShaLuJianLine>() : nullptr;
        // One failed line ends the sending, but the countdown to the strike goes on.
        if (line == nullptr)
            return;
        // The target must be in place before Play, which measures the distance to it.
        line->enemy = tower;
        line->self = nullptr;
        line->path = std::string(EffectPath::shalujianline);
        line->Play();
        GameLogic::Control::EffectManager::addEffect(*line);
    }
}

void EffectShaLuJian::OnFrameUpdate() {
    if (!isRun)
        return;
    if (++currentFrame < totalFrame)
        return;
    isRun = false;
    attackCallBack(nullptr);
}

}  // namespace GameLogic::Map::Unit
