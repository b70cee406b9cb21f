#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/UIListItem.hpp"

namespace GameLogic::UI::MapEditorUI {

// A row of the map editor's map list: the row's index, and a mark while it is selected.
class MapListItem final : public GameLib::UI::UIListItem {
public:
    MapListItem() = default;

    engine::Ref<engine::GameObject> selectImage;
    engine::Ref<engine::Text> label;

    void selected(bool b) override;
    void SetData(const std::any& entry) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("selectImage", &MapListItem::selectImage).Add("label", &MapListItem::label);
    }
};

}  // namespace GameLogic::UI::MapEditorUI
