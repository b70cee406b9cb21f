#include "game/map/LevelBtn.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Game {

using GameLib::Event::EventCenter;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

std::function<void(std::int32_t)> LevelBtn::onPlay = &GameLogic::Control::GameControl::SwitchMap;

void LevelBtn::OnEnable() {
    EventCenter::addListener(GameLogicEventConst::star_change, *this, &LevelBtn::starChangeFun);
    updateData();
}

void LevelBtn::OnDisable() {
    EventCenter::removeListener(GameLogicEventConst::star_change, *this, &LevelBtn::starChangeFun);
}

void LevelBtn::Start() {
    updateData();
}

void LevelBtn::updateData() {
    if (engine::TextMesh* text = nameText.Get())
        text->SetText(std::to_string(id));
    starChangeFun({}, {});
}

void LevelBtn::starChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    const std::int32_t best = GameGlobalData::getLevelStar(id);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (engine::GameObject* star = stars[i].Get())
            star->SetActive(static_cast<std::int64_t>(i) < best);
    }
    engine::GameObject* lock = lockObj.Get();
    if (!lock)
        return;
    if (best > 0)
        lock->SetActive(false);
    else
        lock->SetActive(id != GameGlobalData::getMinUnlockMapId());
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
