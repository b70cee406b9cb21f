#include "game/map/MapPath.hpp"

#include "game/data/GameGlobalData.hpp"
#include "game/map/MapView.hpp"

namespace GameLogic::Map {

void MapPath::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // A selection ends with the next road tap. The selected hero walks to the tapped point once
    // battles carry a hero; until then the tap only clears the selection.
    if (GameLogic::Data::GameGlobalData::SelectHeroId() != -1)
        GameLogic::Data::GameGlobalData::set_SelectHeroId(-1);
    MapView::CloseMenus();
}

}  // namespace GameLogic::Map
