#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Primitives.hpp"
#include "game/level/Level.hpp"
#include "tests/units/towers/TowerFixture.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/soldiers/SoldierAnimation.hpp"

namespace UnitTest {

// Monsters and towers (TowerFixture) and soldiers made as their makers make them: a body, the
// soldiers' animation player and the kind T, filed with the level.
class SoldierFixture : public TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        GameLogic::Control::GameControl::SetCurrentLevelForTests(level);
    }

    template <class T = GameLogic::Map::Unit::Soldier>
    T& MakeSoldier(engine::Vector3 at, bool file = true) {
        engine::GameObject& object = world.CreateGameObject("soldier");
        engine::GameObject& body = world.CreateGameObject("Body");
        body.transform().SetParent(&object.transform(), false);
        body.transform().SetLocalPosition({0, 0.5f, 0});
        body.AddComponent<engine::MeshFilter>().SetMesh(engine::Primitives::Box());
        body.AddComponent<engine::MeshRenderer>();
        object.AddComponent<GameLogic::Map::Unit::SoldierAnimation>();
        T& soldier = object.AddComponent<T>();
        soldier.currentLevel = level;
        object.transform().SetPosition(at);
        if (file)
            level->AddSolider(soldier);
        world.FlushStarts();
        return soldier;
    }

    // One logic step of the level's soldiers, towers and monsters as the level runs them.
    void StepUnits(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world.FlushStarts();
            for (std::size_t t = level->Towers.size(); t-- > 0;)
                if (auto* tower = level->Towers[t].Get(); tower != nullptr && !tower->isDead)
                    tower->OnFrameUpdate();
            for (std::size_t s = level->Soldiers.size(); s-- > 0;) {
                auto* soldier = level->Soldiers[s].Get();
                if (soldier == nullptr || soldier->isDead)
                    level->Soldiers.erase(level->Soldiers.begin() + static_cast<std::ptrdiff_t>(s));
                else
                    soldier->OnFrameUpdate();
            }
            for (std::size_t e = level->Enemies.size(); e-- > 0;)
                if (auto* enemy = level->Enemies[e].Get(); enemy != nullptr && !enemy->isDead)
                    enemy->OnFrameUpdate();
        }
    }
};

}  // namespace UnitTest
