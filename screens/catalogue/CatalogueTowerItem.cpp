/*
 * Draws one list cell from the row given to SetData(), using the icon set loaded in Awake(), and
 * turns a click into a selection request to the owning list.
 */
#include "screens/catalogue/CatalogueTowerItem.hpp"

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/widgets/UIList.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/catalogue/CatalogueSprites.hpp"

using GameLogic::Data::GameGlobalData;

namespace GameLogic::UI::towerUI {

void TowerListItem::Awake() {
    _ta = CatalogueSprites::Load(*this, GameLogic::Data::GameConst::towerIcon_Path);
}

void TowerListItem::SetData(const std::any& entry) {
    // The pointer form of any_cast gives null for another type instead of throwing. The entry must
    // hold exactly a pointer to const TowerConfig; otherwise _tc is cleared and the cell can no
    // longer be selected.
    const auto* row = std::any_cast<const GameLib::Data::TowerConfig*>(&entry);
    _tc = row != nullptr ? *row : nullptr;
    if (_tc == nullptr)
        return;
    ScreenWidgets::Show(goldText,
                        GameLib::Utils::LibUtil::ShowDoubleInShortString(GameGlobalData::getBuildTowerCostGold(*_tc)));
    CatalogueSprites::Show(icon, _ta, std::to_string(_tc->Id()));
    const bool open = unlocked();
    // Follows CatalogueSprites::Show(), which enables the icon by its sprite alone and knows
    // nothing of the lock.
    ScreenWidgets::SetShown(icon, open);
    ScreenWidgets::SetShown(goldText, open);
    ScreenWidgets::SetShown(lockImage, !open);
}

bool TowerListItem::unlocked() const {
    return _tc != nullptr && GameGlobalData::checkTowerUnlock(_tc->Id());
}

void TowerListItem::selected(bool b) {
    ScreenWidgets::SetShown(selectImage, b);
}

void TowerListItem::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    if (_tc != nullptr && unlocked() && index != -1)
        if (GameLib::UI::UIList* owner = list.Get())
            owner->setSelectIndex(index);
}

}  // namespace GameLogic::UI::towerUI
