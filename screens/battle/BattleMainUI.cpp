#include "screens/battle/BattleMainUI.hpp"

#include "screens/battle/HudCanvas.hpp"

void BattleMainUI::Awake() {
    UIView::Awake();
    if (engine::Canvas* found = HudCanvas::Find(*this))
        _canvas = found;
}
