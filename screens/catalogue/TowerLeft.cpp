/*
 * Registers a tap listener on each button that is set and keeps its id, so OnDestroy can remove
 * just those listeners; an id of -1 means there is nothing to remove.
 */
#include "screens/catalogue/TowerLeft.hpp"

void TowerLeft::Awake() {
    if (engine::Button* b = leftBtn.Get())
        leftListener_ = b->onClick.AddListener(*this, [this] { leftFun(); });
    if (engine::Button* b = RightBtn.Get())
        rightListener_ = b->onClick.AddListener(*this, [this] { rightFun(); });
}

void TowerLeft::OnDestroy() {
    if (engine::Button* b = leftBtn.Get(); b != nullptr && leftListener_ >= 0)
        b->onClick.RemoveListener(leftListener_);
    if (engine::Button* b = RightBtn.Get(); b != nullptr && rightListener_ >= 0)
        b->onClick.RemoveListener(rightListener_);
    leftListener_ = rightListener_ = -1;
}
