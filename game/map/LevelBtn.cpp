#include "game/map/LevelBtn.hpp"

#include <fmt/format.h>

#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Game {

using GameLib::Event::EventCenter;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

namespace {

// The lowest map without stars, shared by the buttons refreshed inside one lookup scope or by
// the listeners of one "star_change" dispatch. A value is good only as long as no event has
// been dispatched since it was taken: every change of the stars announces itself.
struct SharedLowest {
    int scopes = 0;
    bool taken = false;
    std::uint64_t dispatch = 0;
    std::int32_t value = 0;
};

SharedLowest& Shared() {
    static SharedLowest shared;
    return shared;
}

std::int32_t LowestOpenMap(bool fromEvent) {
    SharedLowest& shared = Shared();
    if (shared.scopes == 0 && !fromEvent)
        return GameGlobalData::getMinUnlockMapId();
    const std::uint64_t dispatch = EventCenter::dispatchCount();
    // An event's listeners share the value of that dispatch; a scope's, the value it took.
    if (!shared.taken || shared.dispatch != dispatch) {
        shared.value = GameGlobalData::getMinUnlockMapId();
        shared.dispatch = dispatch;
        shared.taken = true;
    }
    return shared.value;
}

}  // namespace

LevelBtn::SharedLookup::SharedLookup() {
    if (Shared().scopes++ == 0)
        Shared().taken = false;
}

LevelBtn::SharedLookup::~SharedLookup() {
    if (--Shared().scopes == 0)
        Shared().taken = false;
}

std::function<void(std::int32_t)> LevelBtn::onPlay = &GameLogic::Control::GameControl::SwitchMap;

void LevelBtn::OnEnable() {
    EventCenter::addListener(GameLogicEventConst::star_change, *this, &LevelBtn::starChangeFun);
    updateData();
}

void LevelBtn::OnDisable() {
    EventCenter::removeListener(GameLogicEventConst::star_change, *this, &LevelBtn::starChangeFun);
}

void LevelBtn::Start() {
    // The map sets the id and refreshes the button before its first frame; a second walk of
    // the map table per button would make a start-up with many maps quadratic.
    if (shownId_ != id)
        updateData();
}

void LevelBtn::updateData() {
    if (engine::TextMesh* text = nameText.Get())
        text->SetText(std::to_string(id));
    shownId_ = id;
    showProgress(false);
}

void LevelBtn::starChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)data;
    showProgress(!eventName.empty());
}

void LevelBtn::showProgress(bool fromEvent) {
    const std::int32_t best = GameGlobalData::getLevelStar(id);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (engine::GameObject* star = stars[i].Get())
            star->SetActive(static_cast<std::int64_t>(i) < best);
    }
    engine::GameObject* lock = lockObj.Get();
    if (!lock)
        return;
    const GameLogic::Data::PBData* holder = GameLogic::Control::GameControl::pb();
    // The maps a player made in the editor are there to be played; the lock paces the shipped
    // ones only.
    const bool playersOwn = holder != nullptr && holder->hasBuiltInMaps() && !holder->isBuiltInMap(id);
    if (best > 0 || playersOwn)
        lock->SetActive(false);
    else
        lock->SetActive(id != LowestOpenMap(fromEvent));
}

bool LevelBtn::isLocked() const {
    const engine::GameObject* lock = lockObj.Get();
    return lock != nullptr && lock->activeSelf();
}

void LevelBtn::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (isLocked())
        return;
    if (!onPlay) {
        engine::Log::Warning(fmt::format("LevelBtn: map {} was tapped, but no play action is installed", id));
        return;
    }
    // The action starts a battle, which hides this button's map; it runs on copies so that
    // nothing here is read after the map changes.
    const std::function<void(std::int32_t)> play = onPlay;
    play(std::int32_t{id});
}

}  // namespace GameLogic::Game

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset = engine::StaticResets::Register(
    engine::StaticLayer::Game, "GameLogic::Game::LevelBtn",
    [] { GameLogic::Game::LevelBtn::onPlay = &GameLogic::Control::GameControl::SwitchMap; });

}  // namespace
