/*
 * Lays out the level-select buttons each time the map is shown and plays the surf sound at
 * intervals while it stays shown. A layout first hides the existing buttons, then walks the map
 * table, reusing a button for each record or making one where none is left. Buttons are matched to
 * records by position in the table, so one button may stand for another map after the table
 * changes.
 */
#include "game/map/GameMap.hpp"

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Vector3.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/map/LevelBtn.hpp"

namespace GameLogic::Game {

using GameLogic::Control::GameControl;
using GameLogic::Data::SoundName;
using GameLogic::Data::TemplatePath;

void GameMap::OnEnable() {
    updateMapList();
}

void GameMap::Update() {
    _delay += gameObject().world().time().deltaTime();
    // The count restarts from zero, dropping any overshoot. It is not reset when the map is
    // hidden, so a map shown again goes on from the seconds already counted.
    if (_delay > kSurfInterval) {
        _delay = 0.0f;
        GameControl::playSound(SoundName::hailangsheng, nullptr, 1);
    }
}

void GameMap::OnDisable() {
    GameControl::stopSound(SoundName::hailangsheng);
}

void GameMap::updateMapList() {
    // Every button of this layout is locked or opened against one lookup of the lowest map
    // without stars.
    const LevelBtn::SharedLookup lookup;
    // Hiding comes first so that buttons left over from a longer map table stay hidden.
    for (const engine::Ref<LevelBtn>& btn : btns) {
        if (LevelBtn* button = btn.Get())
            button->gameObject().SetActive(false);
    }
    auto* pb = GameLib::Data::DataManager::getData<GameLogic::Data::PBData>(GameLogic::Data::PBData::name);
    if (pb == nullptr)
        return;
    std::size_t j = 0;
    for (const auto& [key, record] : pb->mapDatas.Data()) {
        (void)key;
        LevelBtn& button = buttonAt(j);
        engine::Transform& place = button.transform();
        button.gameObject().SetActive(true);
        // Record 27 gets column 27 % 5 = 2 and depth 27 / 25 = 1, so it lies at (-8, 1, -4) under
        // row (27 / 5) % 5 = 0.
        place.SetLocalPosition(
            engine::Vector3(-kButtonSpacing * static_cast<float>(j % kRowLength), 1.0f,
                            -kButtonSpacing * static_cast<float>(j / (kRowLength * kRowCount))));
        const std::size_t row = (j / kRowLength) % kRowCount;
        // A missing row parent is logged, but the button is still filled in and shown under
        // whatever parent it has.
        if (engine::Transform* parent = row < BtnTransforms.size() ? BtnTransforms[row].Get() : nullptr)
            place.SetParent(parent, false);
        else
            engine::Log::Error(
                fmt::format("GameMap: there is no row parent {} for the button of map {}; the "
                            "map's template needs five BtnTransforms",
                            row, record.Id()));
        // A reused button still carries the id of its last layout. The new one must be set before
        // updateData, which reads it for the label, the stars and the lock.
        button.id = record.Id();
        button.updateData();
        ++j;
    }
}

// The index may be at most btns.size(), which updateMapList keeps to by counting up from 0;
// otherwise the appended button would not land at that index. The result refers to the button
// itself, not to its list slot, so it survives the list growing.
LevelBtn& GameMap::buttonAt(std::size_t index) {
    if (index < btns.size()) {
        if (LevelBtn* existing = btns[index].Get())
            return *existing;
    }
    // A button destroyed from outside (a scene unload) is made again in its place.
    LevelBtn& made = GameControl::CreateFromTemplate<LevelBtn>(kLevelBtnName, TemplatePath::levelBtn);
    if (index < btns.size())
        btns[index] = &made;
    else
        btns.emplace_back(&made);
    return made;
}

}  // namespace GameLogic::Game
