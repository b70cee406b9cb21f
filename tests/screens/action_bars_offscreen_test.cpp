// The battle's action bars on the first built-in map, as the build packs them, drawn offscreen
// for a person to look at: skill_aim.png (the meteor dragged from the skill bar over the road,
// its range marker on the monsters), skill_strike.png (the meteor striking there) and
// boost_box.png (the double-damage button's confirmation box) and boost_running.png (its time
// left on the button once bought).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Text.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "game/map/MapView.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/ActiveSkillItem.hpp"
#include "screens/battle/ItemInfoBtn.hpp"
#include "tests/screens/PackedScreens.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/skills/active/ActiveSkill.hpp"

namespace ScreenTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;

class ActionBarShots : public PackedScreensAt<1280, 720> {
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

    static engine::PointerEventData At(const engine::Vector3& ground) {
        engine::PointerEventData event;
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(ground);
        event.position = engine::Vector2(screen.x, screen.y);
        return event;
    }

    // The live monster with the most live monsters within 3 units of it.
    GameLogic::Map::Unit::Enemy* ThickestClump() const {
        GameLogic::Map::Unit::Enemy* best = nullptr;
        int bestCount = -1;
        for (const auto& a : level->Enemies) {
            if (a.Get() == nullptr || a->isDead)
                continue;
            int n = 0;
            for (const auto& b : level->Enemies)
                if (b.Get() != nullptr && !b->isDead &&
                    engine::Vector3::Distance(a->transform().position(), b->transform().position()) < 3.0f)
                    ++n;
            if (n > bestCount) {
                best = a.Get();
                bestCount = n;
            }
        }
        return best;
    }

    GameLogic::Game::Level* level = nullptr;
};

TEST_F(ActionBarShots, TheMeteorIsDraggedOntoTheRoadAmongMonstersAndABoostIsBought) {
    ASSERT_TRUE(gl.ok()) << gl.error();
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = std::string(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    DataManager::langKey = "en";
    if (engine::GameObject* island = engine::GameObject::Find("Canvas/Island"))
        island->SetActive(false);
    GameControl::Start();
    // Items bought in the shop show in the item bar.
    GameGlobalData::addShopInfo(1001);
    GameGlobalData::addShopInfo(1004);
    GameControl::diamond = 25;
    GameControl::SwitchMap(1);
    level = GameControl::currentLevel();
    ASSERT_NE(level, nullptr);
    Frames(2);
    engine::GameObject* hud = UIManager::getUI(UIName::battlemainui);
    ASSERT_NE(hud, nullptr);
    const auto items = hud->GetComponentsInChildren<ActiveSkillItem>();
    ASSERT_EQ(items.size(), 3u) << "one button per active skill";
    ActiveSkillItem& meteorBtn = *items[0];
    ASSERT_NE(meteorBtn.skill(), nullptr);
    ASSERT_EQ(meteorBtn.skill()->ID, GameLogic::Map::Unit::ActiveSkill::kMeteor);
    EXPECT_EQ(hud->GetComponentsInChildren<ItemInfoBtn>().size(), 2u) << "one button per item owned";

    // Monsters on the road.
    for (int waited = 0; waited < 30 * 40 && level->Enemies.size() < 6; ++waited)
        Frames(1);
    Frames(60);
    GameLogic::Map::Unit::Enemy* target = ThickestClump();
    ASSERT_NE(target, nullptr);
    engine::Vector3 aim = target->transform().position();
    aim.y = 0.0f;

    // The drag over the road shows the range marker, scaled to the meteor's area.
    meteorBtn.OnBeginDrag(At(aim));
    meteorBtn.OnDrag(At(aim));
    engine::Transform& marker = GameLogic::Map::MapView::skillRange();
    EXPECT_TRUE(marker.gameObject().activeSelf());
    EXPECT_NEAR(marker.position().x, aim.x, 0.05f);
    EXPECT_NEAR(marker.position().z, aim.z, 0.05f);
    EXPECT_FLOAT_EQ(marker.localScale().x, 2.0f * meteorBtn.skill()->getAttackRange());
    Shoot("skill_aim.png");

    std::vector<double> before;
    for (const auto& e : level->Enemies)
        before.push_back(e.Get() != nullptr ? e->hp() : 0.0);
    meteorBtn.OnEndDrag(At(aim));
    EXPECT_FALSE(marker.gameObject().activeSelf());
    EXPECT_EQ(GameControl::activeSkill, nullptr);
    for (int i = 0; i < 60 && !meteorBtn.skill()->cooling(); ++i)
        Frames(1);
    ASSERT_TRUE(meteorBtn.skill()->cooling()) << "the meteor struck";
    Frames(3);
    Shoot("skill_strike.png");

    // A boost: the box, then the price paid and the boost running for 300 seconds.
    ClickOn(Child(*hud, "ActionBars/Boosts/DpsBtn"));
    Frames(2);
    engine::GameObject* box = UIManager::getUI(UIName::messagebox);
    ASSERT_NE(box, nullptr);
    Shoot("boost_box.png");
    ClickOn(Child(*box, "Panel/OkBtn"));
    Frames(2);
    EXPECT_EQ(GameControl::diamond, 15);
    EXPECT_EQ(UIManager::getUI(UIName::messagebox), nullptr);
    EXPECT_GE(GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration), GameControl::ServerTime() + 299);
    EXPECT_TRUE(GameGlobalData::isStatusTimeRunning(BuffType::DoubleDamageDuration));
    Frames(12);
    EXPECT_EQ(Child(*hud, "ActionBars/Boosts/DpsBtn/Time").GetComponent<engine::Text>()->text(), "05:00");
    Shoot("boost_running.png");
}

}  // namespace
}  // namespace ScreenTest
