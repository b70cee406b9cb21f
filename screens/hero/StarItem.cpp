/*
 * Switches a row's star images on or off to match a count; zero or less hides them all.
 */
#include "screens/hero/StarItem.hpp"

#include "engine/core/GameObject.hpp"

void StarItem::updateStar(int showNum) {
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::Image* star = stars[i].Get())
            star->gameObject().SetActive(static_cast<int>(i) < showNum);
}
