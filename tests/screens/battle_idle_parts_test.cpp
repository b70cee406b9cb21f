// The battle HUD's parts that nothing in the game drives, on the packed content: the debris
// counter, the castle counter's technology shortcut and the boost bar's ad handlers.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/battle/Counters.hpp"
#include "screens/battle/LeftBtnUI.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "tests/game/level/PackedBattle.hpp"

namespace LevelTest {
namespace {

using GameLib::Event::EventCenter;
using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::BuffType;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

// Each test starts in a running battle on map 1 with its HUD open, a placed main camera and the
// test's clock, so the parts are taken from the real layout.
class BattleIdleParts : public PackedBattle {
protected:
    void SetUp() override {
        PackedBattle::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be checked
        // here before the world is used.
        if (IsSkipped())
            return;
        engine::GameObject& camera = world.CreateGameObject("Main Camera");
        camera.tag = std::string(engine::Camera::kMainCameraTag);
        camera.AddComponent<engine::Camera>();
        camera.transform().SetPosition({0, 30, -20});
        // Installed before the battle begins, so that the battle runs on the test's clock from its
        // first moment.
        GameControl::SetWallClock(&clock);
        Battle(1);
    }
    // Also runs after a skipped SetUp, when no clock was installed; setting null then changes
    // nothing.
    void TearDown() override {
        GameControl::SetWallClock(nullptr);
        PackedBattle::TearDown();
    }

    // Searches inactive children too, as a part may sit on a hidden object. It throws when the HUD
    // or the part is missing, because it has to return a reference.
    template <class T>
    static T& InHud() {
        engine::GameObject* hud = UIManager::getUI("battlemainui");
        if (hud == nullptr)
            throw std::runtime_error("no battle HUD");
        T* part = hud->GetComponentInChildren<T>(true);
        if (part == nullptr)
            throw std::runtime_error("the HUD lacks the part");
        return *part;
    }

    // A marker far from the points published here: a position still equal to it was not written.
    const engine::Vector3 kUnset{999, 999, 999};
};

TEST_F(BattleIdleParts, TheDebrisCounterShowsNothingAndPublishesItsIconAsTheGoldCounterDoes) {
    auto& debris = InHud<MonsterDebrisUI>();
    auto& gold = InHud<GoldUI>();
    ASSERT_TRUE(debris.Icon) << "the layout binds the icon";
    ASSERT_TRUE(debris.NumText);
    EXPECT_EQ(debris.NumText->text(), "");
    EXPECT_EQ(debris.Icon->color().a, 0.0f) << "an invisible anchor";

    // A change in the number of debris must neither publish a point nor write a text; only the
    // camera event publishes.
    GameGlobalData::monsterDebrisPos = kUnset;
    EventCenter::dispatchEvent(GameLogicEventConst::monsterDebrisNumChange, std::any());
    EXPECT_EQ(GameGlobalData::monsterDebrisPos, kUnset);
    EXPECT_EQ(debris.NumText->text(), "");

    // With its icon where the gold icon is, it publishes the point the coins fly to.
    debris.Icon->transform().SetPosition(gold.goldIcon->transform().position());
    // Both positions now hold the marker, so their equality alone would prove nothing. The check
    // that the gold position has left it comes first.
    GameGlobalData::goldCoinPos = kUnset;
    EventCenter::dispatchEvent(GameLogicEventConst::cameraScale, std::any());
    EXPECT_NE(GameGlobalData::goldCoinPos, kUnset);
    EXPECT_EQ(GameGlobalData::monsterDebrisPos, GameGlobalData::goldCoinPos);

    // The camera moves: the point follows.
    engine::Camera::main()->transform().SetPosition({5, 40, -25});
    // Read after the camera has moved but before the event: the move alone publishes nothing, and
    // the event makes the point be worked out again for the new view.
    const engine::Vector3 before = GameGlobalData::monsterDebrisPos;
    EventCenter::dispatchEvent(GameLogicEventConst::cameraScale, std::any());
    EXPECT_NE(GameGlobalData::monsterDebrisPos, before);
    EXPECT_EQ(GameGlobalData::monsterDebrisPos, GameGlobalData::goldCoinPos);

    // Without an icon, or without a camera, the published point stays as it was.
    debris.Icon = nullptr;
    // The camera has not moved since the last event, so a point published again would equal the
    // old one. The marker makes such a write visible.
    GameGlobalData::monsterDebrisPos = kUnset;
    EventCenter::dispatchEvent(GameLogicEventConst::cameraScale, std::any());
    EXPECT_EQ(GameGlobalData::monsterDebrisPos, kUnset);
}

TEST_F(BattleIdleParts, TheCastleCountersShortcutOpensTheTechnologyScreen) {
    // The screen must not be open beforehand, or the check after the call would pass without it.
    ASSERT_EQ(UIManager::getUI("technologyui"), nullptr);
    InHud<CastleHPUI>().openCastleTechnologyFun();
    EXPECT_NE(UIManager::getUI("technologyui"), nullptr);
}

TEST_F(BattleIdleParts, TheFreeGoldOfferOpensTheAdOfferForTenGold) {
    ASSERT_FALSE(GameControl::IsPause);
    InHud<LeftBtnUI>().adsRewardGoldFun();
    engine::GameObject* screen = UIManager::getUI("adsui");
    ASSERT_NE(screen, nullptr);
    const AdsUI* offer = screen->GetComponent<AdsUI>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->gold, 10);
    // The key says which reward the ad is for. This one belongs to the gold offer, and the boost
    // handler below ignores it.
    EXPECT_EQ(offer->_adsKey, "adsRewardGold");
    EXPECT_TRUE(GameControl::IsPause) << "the offer pauses the battle while it is open";
}

TEST_F(BattleIdleParts, AnAdRewardForABoostStartsItFreeAndOtherRewardsDoNothing) {
    struct Case {
        std::any data;
        std::int64_t dpsEnd;
        std::int64_t goldEnd;
    };
    // Keys must match exactly, so KEY_dps starts nothing. An empty any and one holding a number
    // must be turned away by their type, before the text is read. A boost started at 1000 ends at
    // 1000 + 300 = 1300.
    const Case cases[] = {
        {std::string("KEY_DPS"), 1300, 0},     {std::string("KEY_GOLD"), 0, 1300},
        {std::string("adsRewardGold"), 0, 0},  {std::string("KEY_dps"), 0, 0},
        {std::string(), 0, 0},                 {std::any(), 0, 0},
        {std::any(42), 0, 0},
    };
    LeftBtnUI& bar = InHud<LeftBtnUI>();
    GameControl::diamond = 50;
    for (const Case& c : cases) {
        // The type is checked first because any_cast throws when the any holds something other
        // than a string.
        SCOPED_TRACE(c.data.type() == typeid(std::string) ? std::any_cast<std::string>(c.data) : "not a text");
        // Both ends are cleared for each row, so a boost started by an earlier row cannot pass for
        // one started by this row.
        GameGlobalData::SetStatusTime(BuffType::DoubleDamageDuration, 0);
        GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 0);
        GameControl::SetServerTime(1000);
        bar.adsFun("googleAdsRewardEvent", c.data);
        EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleDamageDuration), c.dpsEnd);
        EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), c.goldEnd);
        EXPECT_EQ(GameControl::diamond, 50) << "an ad's boost costs no diamonds";
    }

    // Outside a battle the reward starts nothing.
    GameControl::BackMainScenen();
    GameGlobalData::SetStatusTime(BuffType::DoubleGoldDuration, 0);
    // A bar on an object of its own, since InHud relies on an open battle HUD.
    LeftBtnUI& idle = world.CreateGameObject("bar").AddComponent<LeftBtnUI>();
    // The same key started a boost in the table above, so the end staying at 0 is due to the
    // missing battle alone.
    idle.adsFun("googleAdsRewardEvent", std::string("KEY_GOLD"));
    EXPECT_EQ(GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration), 0);
}

}  // namespace
}  // namespace LevelTest
