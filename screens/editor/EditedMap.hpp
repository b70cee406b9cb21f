#pragma once

#include <functional>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLogic::UI::MapEditorUI {

// Where the editor's panels find the map being edited and how they store it: the map editor
// control's current map and its write of the map file. A panel reads the map through it at each
// use and never keeps the record, since the map table may move its entries when maps are made or
// removed.
struct EditedMap final {
    EditedMap() = delete;

    // The map being edited, or none.
    static GameLib::Data::MapData* current();
    // Writes the whole map table to the map file.
    static void save();

    // Tests point the panels at a map of their own and count the saves (none gives the panels
    // the control's map and write again).
    static void UseForTests(std::function<GameLib::Data::MapData*()> current, std::function<void()> save);
};

}  // namespace GameLogic::UI::MapEditorUI
