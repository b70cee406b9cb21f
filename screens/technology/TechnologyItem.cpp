/*
 * Runs one tree node: a tap passes its config to the callback, and refresh derives its button and
 * mark from the current levels and stars.
 */
#include "screens/technology/TechnologyItem.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/ScreenWidgets.hpp"

using GameLogic::Data::GameGlobalData;

void TechnologyItem::Awake() {
    if (engine::Button* button = btn.Get())
        tapListener_ = button->onClick.AddListener(*this, [this] {
            // Checked at tap time, since the screen sets the callback and config after the
            // listener may already be in place.
            if (callBack && data != nullptr)
                callBack(*data);
        });
}

void TechnologyItem::OnDestroy() {
    if (engine::Button* button = btn.Get(); button != nullptr && tapListener_ >= 0)
        button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
}

void TechnologyItem::setData(const GameLib::Data::TechnologyConfig& config) {
    data = &config;
    refresh();
}

void TechnologyItem::refresh() {
    if (data == nullptr)
        return;
    const GameLib::Data::TechnologyConfig& config = *data;
    // The level is looked up by ID, so setData must receive the config of that same ID.
    const std::int32_t lv = GameGlobalData::getTechnologysLv(ID);
    ScreenWidgets::Show(lvText, "Lv" + std::to_string(lv));
    bool canRaise = false;
    // A PreNeedId of 0 or less means no prerequisite. With a PreNeedLv of 3, level 2 disables the
    // button and level 3 enables it.
    if (config.PreNeedId() > 0 && GameGlobalData::getTechnologysLv(config.PreNeedId()) < config.PreNeedLv()) {
        ScreenWidgets::SetInteractable(btn, false);
    } else {
        ScreenWidgets::SetInteractable(btn, true);
        canRaise = GameGlobalData::getUsableStarNum() >= GameGlobalData::getTechnologyUpgradeCostStar(config, lv);
    }
    // At the top level the mark goes whatever the stars, but the button stays as set above, so the
    // details can still be opened.
    if (lv == config.MaxLv())
        canRaise = false;
    ScreenWidgets::SetShown(addImage, canRaise);
}
