// A barracks and a skill menu in a battle of the first built-in map, as the build packs them,
// drawn offscreen for a person to look at: soldiers_fighting.png (the barracks built from the
// build menu, its soldiers holding the first monsters), flag_moved.png (the rally flag dragged
// over the ground and the soldiers gone to it) and menu_skill.png (a level bought in the skill
// menu of a level-3 tower).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/BattleMainUI.hpp"
#include "screens/battle/TowerSkillItem.hpp"
#include "screens/battle/TowerSkillUI.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/Skill.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"
#include "units/towers/kinds/TuTower.hpp"

namespace ScreenTest {
namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;

class BarracksShots : public PackedScreensAt<1280, 720> {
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

    // The free base nearest the middle of the road, where the camera sees the fight best.
    GameLogic::Map::Unit::TowerHolder& BaseNearTheMiddle() {
        const auto& lane = level->Ways.at(0).wayPoints.at(1).points;
        const engine::Vector2 entry = lane.at(lane.size() / 2);
        GameLogic::Map::Unit::TowerHolder* best = nullptr;
        float bestDistance = 1e9f;
        for (const auto& ref : level->TowerHolders)
            if (auto* base = ref.Get()) {
                const engine::Vector3 at = base->transform().position();
                const float d = std::hypot(at.x - entry.x, at.z - entry.y);
                if (d < bestDistance) {
                    best = base;
                    bestDistance = d;
                }
            }
        if (best == nullptr)
            throw std::runtime_error("the map has no free base");
        return *best;
    }

    // A pointer event at the screen point where the main camera shows the ground point.
    static engine::PointerEventData At(const engine::Vector3& ground) {
        engine::PointerEventData event;
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(ground);
        event.position = engine::Vector2(screen.x, screen.y);
        return event;
    }

    GameLogic::Game::Level* level = nullptr;
};

TEST_F(BarracksShots, ABarracksHoldsTheRoadItsFlagMovesItsSoldiersAndASkillLevelIsBought) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = std::string(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    DataManager::langKey = "en";
    if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
        island->SetActive(false);
    GameControl::Start();
    GameControl::SwitchMap(1);
    level = GameControl::currentLevel();
    ASSERT_NE(level, nullptr);
    level->AddGold(2000);
    Frames(2);
    engine::GameObject* hud = UIManager::getUI(UIName::battlemainui);
    ASSERT_NE(hud, nullptr);

    // The earth entry of the build menu on the base nearest the middle of the road.
    BaseNearTheMiddle().OnPointerClick(engine::PointerEventData{});
    Frames(12);
    ClickOn(Child(*hud, "TowerMenu/Row/Tower4"));
    Frames(2);
    ASSERT_FALSE(level->Towers.empty());
    auto* barracks = dynamic_cast<GameLogic::Map::Unit::TuTower*>(level->Towers.back().Get());
    ASSERT_NE(barracks, nullptr) << "the earth entry builds a barracks";

    // Its three soldiers at the rally point hold the first monsters.
    auto fighting = [&] {
        return std::count_if(level->Enemies.begin(), level->Enemies.end(), [](const auto& ref) {
            const auto* enemy = ref.Get();
            const auto* held = enemy != nullptr ? enemy->target.Get() : nullptr;
            return held != nullptr && dynamic_cast<const GameLogic::Map::Unit::Soldier*>(held) != nullptr;
        });
    };
    int waited = 0;
    for (; waited < 30 * 60 && fighting() == 0; ++waited)
        Frames(1);
    EXPECT_EQ(level->Soldiers.size(), 3u);
    ASSERT_GT(fighting(), 0) << "a monster turned on a soldier within a minute";
    Frames(8);
    Shoot("soldiers_fighting.png");

    // The flag button, then the flag dragged to a point within the tower's reach.
    GameLogic::Map::Unit::ArmyFlag& flag = GameLogic::Map::Unit::ArmyFlag::PlaceFor(*barracks);
    Frames(1);
    const engine::Vector3 from = flag.transform().position();
    const engine::Vector3 own = barracks->transform().position();
    engine::Vector3 to = own + (from - own) * 0.3f;
    to.y = 0.0f;
    flag.OnBeginDrag(At(from));
    flag.OnDrag(At((from + to) * 0.5f));
    flag.OnEndDrag(At(to));
    Frames(1);
    EXPECT_NEAR(barracks->rallyPoint.x, to.x, 0.2f);
    EXPECT_NEAR(barracks->rallyPoint.z, to.z, 0.2f);
    Frames(45);
    Shoot("flag_moved.png");

    // A thorn tower on another base, and its first skill's level bought in its skill menu.
    GameLogic::Map::Unit::TowerHolder& other = BaseNearTheMiddle();
    GameLogic::Map::Unit::Tower& thorns = GameControl::CreateTower("tower", 10023);
    thorns.id = 10023;
    thorns.WuXingID = 2;
    thorns.currentLevel = level;
    thorns.transform().SetPosition(other.transform().position());
    other.dispose();
    level->AddTower(thorns);
    Frames(2);
    ASSERT_FALSE(thorns.skills.list.empty());
    EventCenter::dispatchEvent(GameLogicEventConst::showTowerSkill, &thorns);
    EventCenter::dispatchEvent(GameLogicEventConst::showSelectEntityInfo, &thorns);
    Frames(12);
    const std::int32_t goldBefore = level->gold;
    ClickOn(Child(*hud, "TowerSkill/Row/Skill0"));
    Frames(2);
    EXPECT_EQ(thorns.skills.GetSkillByIndex(0).level, 1) << "the row bought a level";
    EXPECT_LT(level->gold, goldBefore) << "and took its price";
    Shoot("menu_skill.png");
}

}  // namespace
}  // namespace ScreenTest
