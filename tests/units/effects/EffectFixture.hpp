#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/effects/EffectManager.hpp"
#include "tests/units/base/UnitProbe.hpp"
#include "tests/units/monsters/EnemyFixture.hpp"
#include "units/effects/IEffect.hpp"

namespace UnitTest {

// Effects launched as a battle launches them, against real monsters of a running level: taken
// from the effect pool by their path (or made as their template would make them), filled,
// played and stepped by the effect manager until it hands them back.
// The tower or skill a sword reports to; it may be sold while the sword flies.
class ProbeLauncher final : public engine::Behaviour {
public:
    std::vector<GameLogic::Map::Unit::GameEntity*> hits;
};

class EffectFixture : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        GameLogic::Control::EffectManager::ResetForTests();
        GameLogic::Control::GameControl::SetCurrentLevelForTests(level);
    }
    void TearDown() override {
        GameLogic::Control::EffectManager::ResetForTests();
        GameLib::GameEntity::EffectPool::clear();
        EnemyFixture::TearDown();
    }

    // The pool's object for `path`, or a new one as its template would make it.
    template <class T>
    T& Take(const std::string& path) {
        if (GameLib::GameEntity::EffectPool::PooledCount(path) > 0) {
            engine::GameObject& object = GameLib::GameEntity::EffectPool::getEffect(path);
            object.SetActive(true);
            return *object.GetComponent<T>();
        }
        ++made[path];
        return world.CreateGameObject(path).AddComponent<T>();
    }

    // Puts an object as the template at `path` would make it into the pool, for the code under
    // test to take there: its component T.
    template <class T>
    T& Seed(const std::string& path) {
        engine::GameObject& object = world.CreateGameObject(path);
        T& component = object.AddComponent<T>();
        object.SetActive(false);
        GameLib::GameEntity::EffectPool::release(path, object);
        return component;
    }
    // A marker's object: nothing but its looks.
    engine::GameObject& Seed(const std::string& path) {
        engine::GameObject& object = world.CreateGameObject(path);
        object.SetActive(false);
        GameLib::GameEntity::EffectPool::release(path, object);
        return object;
    }

    ProbeUnit& Tower(engine::Vector3 at = {0, 0, 0}, double hp = 100.0) {
        engine::GameObject& object = world.CreateGameObject("tower");
        object.transform().SetPosition(at);
        ProbeUnit& unit = object.AddComponent<ProbeUnit>();
        unit.maxHp = hp;
        unit.set_hp(hp);
        world.FlushStarts();
        return unit;
    }

    // A monster of the level (hp 1000, defence 30, magic defence 10) standing at (x, 0, z),
    // recording the damage of every hit it takes.
    GameLogic::Map::Unit::Enemy& MonsterAt(float x, float z = 0.0f) {
        GameLogic::Map::Unit::Enemy& e = Spawn(1003, {{x, z}, {x, z + 50}});
        level->AddEnemy(e);
        e.OnceDamage.push_back([this, &e](double d) { hits[&e].push_back(d); });
        return e;
    }

    template <class T>
    T& Lob(const std::string& path, ProbeUnit& from, GameLogic::Map::Unit::GameEntity& at, double damage,
           float splash = 0.0f) {
        T& shell = Take<T>(path);
        shell.transform().SetPosition(from.transform().position());
        shell.enemy = &at;
        shell.self = &from;
        shell.path = path;
        shell.damage = damage;
        shell.damageType = GameLogic::Map::Unit::GameEntity::kDamagePhysical;
        if constexpr (requires { shell.addSplashDamage; })
            shell.addSplashDamage = splash;
        shell.Play();
        GameLogic::Control::EffectManager::addEffect(shell);
        return shell;
    }

    // Steps the manager until `effect` has left it; the number of steps taken.
    int StepsUntilReleased(GameLogic::Map::Unit::IEffect& effect, int limit = 10000) {
        int steps = 0;
        while (GameLogic::Control::EffectManager::isRegistered(effect) && steps < limit) {
            GameLogic::Control::EffectManager::OnFrameUpdate();
            ++steps;
        }
        return steps;
    }

    std::map<std::string, int> made;
    std::map<const GameLogic::Map::Unit::GameEntity*, std::vector<double>> hits;
};

}  // namespace UnitTest
