/*
 * Slows monsters in periodic passes: currentFrame measures the field's life and num the steps
 * since the last pass. Monsters that appear between passes are caught by the next one.
 */
#include "units/items/EffectXuanHuangTa.hpp"

#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "units/items/ItemBuffs.hpp"
#include "units/monsters/Enemy.hpp"

namespace GameLogic::Map::Unit {

void EffectXuanHuangTa::Play() {
    BaseEffect::Play();
    num = 0;
}

void EffectXuanHuangTa::OnFrameUpdate() {
    if (!isRun)
        return;
    // The end is tested before the pass, so counting from 0 a life of 1800 has passes at 60, 120
    // and so on to 1740, and none at 1800.
    if (++currentFrame >= totalFrame) {
        isRun = false;
        return;
    }
    if (++num < kPassSteps)
        return;
    num = 0;
    SlowPass();
}

void EffectXuanHuangTa::SlowPass() {
    GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr) {
        isRun = false;
        return;
    }
    // A copy: a buff's start may touch the level's lists.
    const std::vector<engine::Ref<Enemy>> enemies = level->GetEnemies();
    for (const engine::Ref<Enemy>& ref : enemies) {
        Enemy* e = ref.Get();
        // Skipping slowed monsters lets a running slow finish its own minute, which can outlast
        // the field.
        if (e == nullptr || e->isDead || e->buffs.hasBuff(XuanHuangTaBuff::ID))
            continue;
        e->buffs.AddBuff(MakeItemBuff<XuanHuangTaBuff>(*e));
    }
}

}  // namespace GameLogic::Map::Unit
