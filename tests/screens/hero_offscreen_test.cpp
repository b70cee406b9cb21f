// The hero in a battle of the first built-in map, as the build packs it, drawn offscreen for a
// person to look at: hero_fighting.png (the captain, sent up the road by a road tap, holding the
// first monsters) and hero_spirit.png (the fire spirit, sent beside a fire tower, shooting with
// the tower empowered).
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "game/map/MapPath.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "units/heroes/Hero.hpp"
#include "units/heroes/HeroBuffs.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

class HeroShots : public PackedScreensAt<1280, 720> {
protected:
    void TearDown() override {
        GameControl::ResetForTests();
        PackedScreensAt::TearDown();
    }

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            level->startNextWave = true;
            Step();
            GameControl::OnFrameUpdate();
        }
    }

    // The camera a little closer than the battle's, over `ground`.
    static void LookAt(const engine::Vector3& ground) {
        engine::Camera* camera = engine::Camera::main();
        camera->transform().SetPosition({ground.x, 22.0f, ground.z - 22.0f});
    }

    bool Fighting() const {
        const GameLogic::Map::Unit::Hero* hero = level->getBattleHero();
        for (const auto& ref : level->Enemies)
            if (const auto* e = ref.Get();
                e != nullptr && !e->isDead && hero != nullptr && e->target.Get() == hero)
                return true;
        return false;
    }

    // Selects the hero and taps the road at `ground`, as a player sends it.
    static void Send(GameLogic::Map::Unit::Hero& hero, const engine::Vector2& ground) {
        hero.OnPointerClick({});
        engine::GameObject* road = engine::GameObject::Find("road0");
        ASSERT_NE(road, nullptr);
        engine::PointerEventData tap;
        tap.pointerCurrentRaycast.gameObject = road;
        tap.pointerCurrentRaycast.worldPosition = {ground.x, 0.0f, ground.y};
        road->GetComponent<GameLogic::Map::MapPath>()->OnPointerClick(tap);
    }

    void Start(std::int32_t heroId) {
        engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        DataManager::langKey = "en";
        if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
            island->SetActive(false);
        GameControl::Start();
        GameGlobalData::setHeroInBattle(heroId);
        GameControl::SwitchMap(1);
        level = GameControl::currentLevel();
    }

    GameLogic::Game::Level* level = nullptr;
};

TEST_F(HeroShots, TheCaptainHoldsTheFirstMonstersNearTheRoadsEnd) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    Start(1);
    ASSERT_NE(level, nullptr);
    Frames(2);
    ASSERT_NE(level->getBattleHero(), nullptr);
    const auto& lane = level->Ways.at(0).wayPoints.at(1).points;
    Send(*level->getBattleHero(), lane.at(lane.size() / 2));
    int waited = 0;
    for (; waited < 30 * 120 && !Fighting(); ++waited)
        Frames(1);
    ASSERT_TRUE(Fighting()) << "a monster turned on the hero within two minutes";
    Frames(20);
    LookAt(level->getBattleHero()->transform().position());
    Frames(1);
    Shoot("hero_fighting.png");
}

TEST_F(HeroShots, TheFireSpiritSentUpTheRoadShootsBesideAnEmpoweredTower) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    Start(5);
    ASSERT_NE(level, nullptr);
    Frames(2);
    GameLogic::Map::Unit::Hero* hero = level->getBattleHero();
    ASSERT_NE(hero, nullptr);
    // A fire tower on the base nearest the middle of the road, and the spirit sent beside it.
    const auto& lane = level->Ways.at(0).wayPoints.at(1).points;
    const engine::Vector2 middle = lane.at(lane.size() / 2);
    GameLogic::Map::Unit::TowerHolder* base = nullptr;
    float best = 1e9f;
    for (const auto& ref : level->TowerHolders)
        if (auto* b = ref.Get()) {
            const engine::Vector3 at = b->transform().position();
            const float d = std::hypot(at.x - middle.x, at.z - middle.y);
            if (d < best) {
                best = d;
                base = b;
            }
        }
    ASSERT_NE(base, nullptr);
    GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", 10041);
    tower.id = 10041;
    tower.WuXingID = 4;
    tower.currentLevel = level;
    tower.transform().SetPosition(base->transform().position());
    base->dispose();
    level->AddTower(tower);
    // The centre-lane point nearest the tower.
    const engine::Vector3 own = tower.transform().position();
    engine::Vector2 beside = lane.front();
    for (const engine::Vector2& p : lane)
        if (std::hypot(p.x - own.x, p.y - own.z) < std::hypot(beside.x - own.x, beside.y - own.z))
            beside = p;
    Send(*hero, beside);
    int waited = 0;
    for (; waited < 30 * 120 && !Fighting(); ++waited)
        Frames(1);
    ASSERT_TRUE(Fighting()) << "a monster turned on the spirit within two minutes";
    EXPECT_TRUE(tower.buffs.hasBuff(GameLogic::Map::Unit::HeroAddHpAttackBuff::ID));
    Frames(25);
    LookAt(hero->transform().position());
    Frames(1);
    Shoot("hero_spirit.png");
}

}  // namespace
}  // namespace ScreenTest
