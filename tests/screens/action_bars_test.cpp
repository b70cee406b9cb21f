// The battle's action bars, headless on the packed content: what a drag casts, what a boost
// costs and how long it runs, and that no bar does anything while no battle runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/render/Camera.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/map/MapView.hpp"
#include "screens/battle/ActiveSkillItem.hpp"
#include "screens/battle/ItemInfoBtn.hpp"
#include "screens/battle/LeftBtnUI.hpp"
#include "tests/units/items/ItemBattle.hpp"
#include "units/skills/active/ActiveSkill.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::ActiveSkill;

// Adds to the item battle what the bars need to be driven by hand: a main camera to turn ground
// points into pointer positions, and a wall clock under the test's control. Buttons are built on
// bare objects and their handlers called directly.
class ActionBars : public ItemBattle {
protected:
    // Withdraws the clock that SetUp installed before the base class takes the battle down, so no
    // later test runs on a pointer to this fixture's clock.
    void TearDown() override {
        GameControl::SetWallClock(nullptr);
        ItemBattle::TearDown();
    }
    void SetUp() override {
        ItemBattle::SetUp();
        GameControl::SetWallClock(&clock);
        engine::GameObject& camera = world.CreateGameObject("Main Camera");
        // At() goes through Camera::main(), so the camera has to carry the main camera's tag
        // before a test makes its first pointer event.
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
    }

    // Each call makes a new object with its own item, bound to the skill's configuration. It needs
    // no running battle, which lets a test build a button after the battle has ended.
    ActiveSkillItem& Button(std::int32_t skill) {
        engine::GameObject& object = world.CreateGameObject("skill");
        auto& item = object.AddComponent<ActiveSkillItem>();
        item.SetData(GameControl::pb()->getSkillConfig(skill));
        return item;
    }
    // Projects a ground point to the screen and drops the depth. The drop handler has to find the
    // ground again from x and y alone, so the round trip is part of what the tests check.
    static engine::PointerEventData At(const engine::Vector3& ground) {
        engine::PointerEventData event;
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(ground);
        event.position = engine::Vector2(screen.x, screen.y);
        return event;
    }
    // A point of the screen above the horizon: the ray from there never meets the ground.
    static engine::PointerEventData Sky() {
        engine::PointerEventData event;
        event.position = engine::Vector2(640.0f, 100000.0f);
        return event;
    }
};

TEST_F(ActionBars, ADragCastsOnlyTheSkillOfTheButtonDraggedAndAMissedDropKeepsItArmed) {
    Start();
    ActiveSkillItem& meteor = Button(ActiveSkill::kMeteor);
    ActiveSkillItem& lightning = Button(ActiveSkill::kLightning);
    const engine::Vector3 point(0.0f, 0.0f, 10.0f);

    // Armed by the lightning's drag: the meteor's drop casts nothing.
    lightning.OnBeginDrag(At(point));
    EXPECT_EQ(GameControl::activeSkill, lightning.skill());
    // The point is good ground, the same one that casts the lightning below, so the only reason
    // for the meteor not to fly is that another skill is armed.
    meteor.OnEndDrag(At(point));
    EXPECT_FALSE(meteor.skill()->inFlight());
    EXPECT_FALSE(lightning.skill()->inFlight());
    EXPECT_EQ(GameControl::activeSkill, lightning.skill());

    // Dropped above the horizon: still armed, the marker still shown; the next drop casts.
    lightning.OnDrag(At(point));
    lightning.OnEndDrag(Sky());
    EXPECT_EQ(GameControl::activeSkill, lightning.skill());
    EXPECT_TRUE(GameLogic::Map::MapView::skillRange().gameObject().activeSelf());
    // No new OnBeginDrag comes before this drop: it can cast only because the missed drop left the
    // lightning armed.
    lightning.OnEndDrag(At(point));
    EXPECT_TRUE(lightning.skill()->inFlight());
    // The point went from world to screen and back, so the cast position is compared with a
    // tolerance and not for equality.
    EXPECT_NEAR(lightning.skill()->pos.x, point.x, 0.01f);
    EXPECT_NEAR(lightning.skill()->pos.z, point.z, 0.01f);
    EXPECT_EQ(GameControl::activeSkill, nullptr);
    EXPECT_FALSE(GameLogic::Map::MapView::skillRange().gameObject().activeSelf());
}

TEST_F(ActionBars, ACoolingSkillIsNotArmedAndNoBarActsWhileNoBattleRuns) {
    Start();
    ActiveSkillItem& guards = Button(ActiveSkill::kSummonGuards);
    guards.OnBeginDrag(At({0, 0, 10}));
    guards.OnEndDrag(At({0, 0, 10}));
    // An assertion, because the check after the next drag would prove nothing if the first cast
    // had not started the cooldown.
    ASSERT_TRUE(guards.skill()->cooling());
    guards.OnBeginDrag(At({0, 0, 10}));
    EXPECT_EQ(GameControl::activeSkill, nullptr) << "a cooling skill is not armed";

    GameControl::BackMainScenen();
    // The meteor has not been cast in this test, so no cooldown can explain why it is not armed:
    // only the missing battle can.
    ActiveSkillItem& meteor = Button(ActiveSkill::kMeteor);
    meteor.OnBeginDrag(At({0, 0, 10}));
    EXPECT_EQ(GameControl::activeSkill, nullptr);
    // Fifty diamonds would pay for a boost at ten each, so an unchanged purse shows that the
    // purchase was refused for want of a battle, not of money.
    GameControl::diamond = 50;
    LeftBtnUI::buyBoost(BuffType::DoubleGoldDuration);
    EXPECT_EQ(GameControl::diamond, 50);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 0);
    engine::GameObject& itemObject = world.CreateGameObject("item");
    auto& item = itemObject.AddComponent<ItemInfoBtn>();
    item.setData(1004);
    item.onTap();
    EXPECT_EQ(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
    EXPECT_FALSE(itemObject.IsDestroyPending()) << "the button stays for the next battle";
}

TEST_F(ActionBars, ABoostCostsTenDiamondsEvenTheLastTenAndRestartsRatherThanExtends) {
    Start();
    GameControl::diamond = 10;
    GameControl::SetServerTime(1000);
    LeftBtnUI::buyBoost(BuffType::DoubleGoldDuration);
    EXPECT_EQ(GameControl::diamond, 0) << "exactly the price is enough";
    // The status time is the moment the boost ends, in server seconds: 1000 + 300 = 1300.
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 1300);
    GameControl::diamond = 10;
    // At 1180 the first boost has 1300 - 1180 = 120 s left. A restart ends at 1180 + 300 = 1480,
    // where an extension would end at 1300 + 300 = 1600.
    GameControl::SetServerTime(1180);
    LeftBtnUI::buyBoost(BuffType::DoubleGoldDuration);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 1480) << "120 s left are not added";
    // One diamond short of the price: neither the purse nor the boost's end may change.
    GameControl::diamond = 9;
    LeftBtnUI::buyBoost(BuffType::DoubleDamageDuration);
    EXPECT_EQ(GameControl::diamond, 9);
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration), 0);

    struct Label {
        std::int64_t end;
        std::int64_t now;
        std::string text;
    };
    // An end of 0 means no boost and gives an empty label, while an end that is reached or past
    // stays at 00:00 and never goes negative. Otherwise the difference is split into minutes and
    // seconds: 400 - 100 = 300 gives 05:00, and 161 - 100 = 61 gives 01:01.
    for (const Label& l : {Label{0, 100, ""}, Label{100, 100, "00:00"}, Label{100, 200, "00:00"},
                           Label{400, 100, "05:00"}, Label{161, 100, "01:01"}})
        EXPECT_EQ(LeftBtnUI::TimeLabel(l.end, l.now), l.text) << l.end << " at " << l.now;
}

TEST_F(ActionBars, AnItemButtonUsesItsItemOnceAndGoes) {
    Start();
    engine::GameObject& itemObject = world.CreateGameObject("item");
    auto& item = itemObject.AddComponent<ItemInfoBtn>();
    item.setData(1004);
    item.onTap();
    EXPECT_GT(GameGlobalData::GetStatus(BuffType::HongYunDengLong), 0.0f);
    // Destruction is only pending after the tap, so the object can still be read here. Outside a
    // battle the same tap leaves both the status and the button as they were.
    EXPECT_TRUE(itemObject.IsDestroyPending());
}

}  // namespace
}  // namespace LevelTest
