#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/monsters/Enemy.hpp"

namespace LevelTest {

// A battle of the first map on the packed content, with monsters put where a test wants them:
// made as a wave makes them, standing still on the ground (speed 0 unless asked) so that the
// distances a test sets up hold while effects fly.
class ItemBattle : public PackedBattle {
protected:
    static constexpr std::int32_t kGrunt = 1001;
    static constexpr std::int32_t kOgre = 1003;

    GameLogic::Game::Level& Start() {
        GameLogic::Game::Level& level = Battle(1);
        field = &level;
        return level;
    }

    GameLogic::Map::Unit::Enemy& MonsterAt(std::int32_t id, const engine::Vector3& at, bool standStill = true) {
        using GameLogic::Control::GameControl;
        const GameLib::Data::MonsterConfig& row = GameControl::pb()->getMonsterConfig(id);
        auto& monster = GameControl::CreateFromTemplate<GameLogic::Map::Unit::Enemy>("monster", row.TemplatePath());
        monster.id = id;
        monster.currentLevel = field;
        monster.transform().SetPosition({at.x, 0.0f, at.z});
        monster.setPath({{at.x, at.z}, {at.x, at.z + 60.0f}});
        field->AddEnemy(monster);
        world.FlushStarts();
        if (standStill)
            monster.set_speed(0.0f);
        return monster;
    }

    GameLogic::Game::Level* field = nullptr;
};

}  // namespace LevelTest
