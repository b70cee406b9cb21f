/*
 * Sends each read and save of the edited map to the map editor control, unless a test has put its
 * own function in place. The two substitutes are checked separately, so one may be set without the
 * other.
 */
#include "screens/editor/EditedMap.hpp"

#include <utility>

#include "engine/core/StaticResets.hpp"
#include "game/control/MapEditorControl.hpp"

namespace GameLogic::UI::MapEditorUI {

namespace {

std::function<GameLib::Data::MapData*()> currentForTests;
std::function<void()> saveForTests;

// The substitutes are file-wide state; this reset empties both so that none stays in force after
// it.
const bool registered = engine::StaticResets::Register(engine::StaticLayer::Game, "GameLogic::UI::MapEditorUI::EditedMap", [] {
    currentForTests = nullptr;
    saveForTests = nullptr;
});

}  // namespace

GameLib::Data::MapData* EditedMap::current() {
    if (currentForTests)
        return currentForTests();
    return GameLogic::Control::MapEditorControl::currentMapData();
}

void EditedMap::save() {
    if (saveForTests)
        saveForTests();
    else
        GameLogic::Control::MapEditorControl::saveMapData();
}

void EditedMap::UseForTests(std::function<GameLib::Data::MapData*()> current, std::function<void()> save) {
    currentForTests = std::move(current);
    saveForTests = std::move(save);
}

}  // namespace GameLogic::UI::MapEditorUI
