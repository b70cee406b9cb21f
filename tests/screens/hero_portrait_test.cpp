// The battle HUD's hero portrait in battles of the shipped content, headless: it shows the hero
// in battle with its stars and hit points, counts a fallen hero's revival down on the game clock
// and has the level make it anew when the wait is over, and a tap selects the hero.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/store/DataManager.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PointerEventData.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/view/UIManager.hpp"
#include "screens/battle/HeroIconItem.hpp"
#include "screens/battle/HeroIconUI.hpp"
#include "tests/game/level/PackedBattle.hpp"
#include "units/heroes/Hero.hpp"

namespace LevelTest {
namespace {

using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Map::Unit::Hero;

class HeroPortrait : public PackedBattle {
protected:
    // A battle of map 1 with `heroId` of `stars` stars, on a game clock the test moves.
    GameLogic::Game::Level& BattleWith(std::int32_t heroId, int stars) {
        GameControl::SetWallClock(&wall);
        GameControl::SetServerTime(1000);
        for (int i = 0; i < stars; ++i)
            GameGlobalData::upgradeStar(heroId);
        GameGlobalData::setHeroInBattle(heroId);
        GameLogic::Game::Level& level = Battle(1);
        Step();
        return level;
    }

    static HeroIconUI& Bar() {
        engine::GameObject* hud = GameLib::View::UIManager::getUI("battlemainui");
        if (hud == nullptr)
            throw std::runtime_error("no battle HUD");
        engine::Transform* bar = hud->transform().Find("HeroIcon");
        if (bar == nullptr || bar->gameObject().GetComponent<HeroIconUI>() == nullptr)
            throw std::runtime_error("the HUD has no hero portrait bar");
        return *bar->gameObject().GetComponent<HeroIconUI>();
    }
    static HeroIconItem& Portrait() {
        HeroIconItem* item = Bar().item();
        if (item == nullptr)
            throw std::runtime_error("the bar shows no portrait");
        return *item;
    }
    static int StarsShown(const HeroIconItem& item) {
        int shown = 0;
        for (const auto& star : item.starList)
            shown += star->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }
    static bool Overlay(const HeroIconItem& item) { return item.reliveOverlay->activeSelf(); }
    static std::string Countdown(const HeroIconItem& item) { return item.reliveCDText->text(); }

    // Long enough for the portrait's next check (every 0.1 s of the frame clock).
    void Check() { Step(4); }

    // Kills the level's hero and lets the level drop it.
    void Fell(GameLogic::Game::Level& level) {
        Hero* hero = level.getBattleHero();
        ASSERT_NE(hero, nullptr);
        hero->SetDamage(hero->maxHp * 10.0, Hero::kDamageTrue, 0);
        ASSERT_TRUE(hero->isDead);
        Step(2);
        ASSERT_EQ(level.getBattleHero(), nullptr);
    }

    engine::ManualClock wall;
};

TEST_F(HeroPortrait, ShowsTheHeroInBattleWithItsStarsNameAndHitPoints) {
    GameLogic::Game::Level& level = BattleWith(4, 2);
    HeroIconItem& item = Portrait();
    EXPECT_EQ(item.heroId(), 4);
    EXPECT_EQ(StarsShown(item), 2);
    EXPECT_EQ(item.heroNameText->text(), GameControl::getLang("heroName4"));
    EXPECT_FALSE(Overlay(item));
    EXPECT_FLOAT_EQ(item.heroHp->fillAmount(), 1.0f);
    EXPECT_NE(item.Icon->sprite(), nullptr) << "the picture of \"hero4\"";

    Hero& hero = *level.getBattleHero();
    hero.set_hp(hero.maxHp * 0.25);
    Check();
    EXPECT_FLOAT_EQ(item.heroHp->fillAmount(), 0.25f);
}

TEST_F(HeroPortrait, AFallenHeroCountsDownOnTheGameClockAndIsMadeAnewWhenTheWaitIsOver) {
    GameLogic::Game::Level& level = BattleWith(1, 1);
    const std::int32_t wait = GameControl::pb()->getHeroConfig(1).ReliveCD();
    ASSERT_GT(wait, 2);
    HeroIconItem* first = &Portrait();
    Fell(level);
    Check();
    EXPECT_TRUE(Overlay(*first));
    EXPECT_FLOAT_EQ(first->heroHp->fillAmount(), 0.0f);
    EXPECT_EQ(Countdown(*first), std::to_string(wait) + "s");

    // The frame clock alone does not move the wait: it is seconds of the game clock.
    Step(90);
    EXPECT_EQ(Countdown(*first), std::to_string(wait) + "s");
    wall.Advance(1);
    Check();
    EXPECT_EQ(Countdown(*first), std::to_string(wait - 1) + "s");
    wall.Advance(wait - 2);
    Check();
    EXPECT_EQ(Countdown(*first), "1s");
    EXPECT_EQ(level.getBattleHero(), nullptr);

    const engine::Ref<HeroIconItem> old = first;
    wall.Advance(1);
    Check();
    Hero* revived = level.getBattleHero();
    ASSERT_NE(revived, nullptr) << "the check that sees 0 left has the level make the hero";
    EXPECT_FALSE(revived->isDead);
    EXPECT_DOUBLE_EQ(revived->hp(), revived->maxHp);
    EXPECT_FALSE(old) << "the portrait of the fallen hero is replaced";
    HeroIconItem& now = Portrait();
    EXPECT_FALSE(Overlay(now));
    EXPECT_FLOAT_EQ(now.heroHp->fillAmount(), 1.0f);
}

// The pause menu stops the logic steps, not the frame clock nor the game clock: a hero whose
// wait ends during a pause comes back.
TEST_F(HeroPortrait, TheRevivalComesAlsoWhileTheGameIsPaused) {
    GameLogic::Game::Level& level = BattleWith(5, 1);
    Fell(level);
    GameControl::Pause();
    wall.Advance(GameControl::pb()->getHeroConfig(5).ReliveCD());
    Check();
    EXPECT_NE(level.getBattleHero(), nullptr);
    GameControl::UnPause();
}

TEST_F(HeroPortrait, ATapSelectsTheStandingHeroAndTheMarkFollowsTheSelection) {
    GameLogic::Game::Level& level = BattleWith(2, 1);
    HeroIconItem& item = Portrait();
    EXPECT_FALSE(item.selectImage->gameObject().activeSelf());
    item.OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(GameGlobalData::SelectHeroId(), 2);
    EXPECT_TRUE(item.selectImage->gameObject().activeSelf());
    GameGlobalData::set_SelectHeroId(-1);
    EXPECT_FALSE(item.selectImage->gameObject().activeSelf());

    // A fallen hero cannot be sent anywhere.
    Fell(level);
    Portrait().OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(GameGlobalData::SelectHeroId(), -1);
}

TEST_F(HeroPortrait, ALanguageChangeRefillsTheName) {
    BattleWith(3, 1);
    HeroIconItem& item = Portrait();
    GameLib::Data::DataManager::langKey = "en";
    GameLib::Event::EventCenter::dispatchEvent(GameLib::View::UIEvent::LanguageChangeEvent);
    EXPECT_EQ(item.heroNameText->text(), "Wood Spirit");
    GameLib::Data::DataManager::langKey = "de";
    GameLib::Event::EventCenter::dispatchEvent(GameLib::View::UIEvent::LanguageChangeEvent);
    EXPECT_EQ(item.heroNameText->text(), "Holzgeist");
}

TEST_F(HeroPortrait, WithoutAHeroInBattleTheBarShowsNone) {
    Battle(1);
    Step();
    EXPECT_EQ(Bar().item(), nullptr);
}

}  // namespace
}  // namespace LevelTest
