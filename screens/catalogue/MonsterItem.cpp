/*
 * Draws one list cell from the row given to SetData() and forwards a click on an unlocked monster
 * to the owning list, which is asked to select the cell's index.
 */
#include "screens/catalogue/MonsterItem.hpp"

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/widgets/UIList.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/catalogue/CatalogueSprites.hpp"

void MonsterItem::Awake() {
    _ta = CatalogueSprites::Load(*this, GameLogic::Data::GameConst::monsterIcon_Path);
}

void MonsterItem::SetData(const std::any& entry) {
    // An entry of another type, even a pointer to non-const MonsterConfig, yields null here. The
    // cell then keeps its old pictures but ignores clicks.
    const auto* row = std::any_cast<const GameLib::Data::MonsterConfig*>(&entry);
    mc = row != nullptr ? *row : nullptr;
    if (mc == nullptr)
        return;
    CatalogueSprites::Show(icon, _ta, std::to_string(mc->ID()));
    const bool open = unlocked();
    ScreenWidgets::SetShown(icon, open);
    ScreenWidgets::SetShown(iconLock, !open);
}

bool MonsterItem::unlocked() const {
    return mc != nullptr && GameLogic::Data::GameGlobalData::checkMonsterUnlock(mc->ID());
}

void MonsterItem::selected(bool b) {
    ScreenWidgets::SetShown(selecteImage, b);
}

void MonsterItem::OnPointerClick(const engine::PointerEventData& eventData) {
    (void)eventData;
    // The unlock state is asked again at each click, not remembered from SetData().
    if (mc != nullptr && unlocked() && index != -1)
        if (GameLib::UI::UIList* owner = list.Get())
            owner->setSelectIndex(index);
}
