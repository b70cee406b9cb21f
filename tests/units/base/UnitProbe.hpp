#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "units/base/GameEntity.hpp"

namespace UnitTest {

// A unit whose target search answers what the test gives it and that counts its hooks.
class ProbeUnit final : public GameLogic::Map::Unit::GameEntity {
public:
    engine::Ref<GameEntity> found;
    int hpUpdates = 0;
    int dodgeReactions = 0;
    int deathSounds = 0;
    std::vector<double> hits;  // reduced damage of every hit taken, in order

    GameEntity* FindTarget() override { return found.Get(); }
    void updateHp() override { ++hpUpdates; }
    void dodgeDamage() override { ++dodgeReactions; }
    void PlayDeadSound() override { ++deathSounds; }
    void Init() override {
        OnceDamage.push_back([this](double d) { hits.push_back(d); });
        SetIdel();
    }
};

// A world with units started as the level would start them.
class UnitWorld : public ::testing::Test {
protected:
    ProbeUnit& MakeUnit(const std::string& name, double hp = 1000.0) {
        engine::GameObject& object = world.CreateGameObject(name);
        ProbeUnit& unit = object.AddComponent<ProbeUnit>();
        unit.maxHp = hp;
        unit.set_hp(hp);
        world.FlushStarts();
        return unit;
    }

    engine::ManualClock clock;
    engine::World world{clock};
};

}  // namespace UnitTest
