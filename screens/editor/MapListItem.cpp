/*
 * Fills one row of the map list; its text is the row's index, since SetData ignores the entry it
 * gets.
 */
#include "screens/editor/MapListItem.hpp"

#include <string>

namespace GameLogic::UI::MapEditorUI {

void MapListItem::selected(bool b) {
    if (engine::GameObject* mark = selectImage.Get())
        mark->SetActive(b);
}

void MapListItem::SetData(const std::any& entry) {
    (void)entry;
    if (engine::Text* text = label.Get())
        text->SetText(std::to_string(index));
}

}  // namespace GameLogic::UI::MapEditorUI
