/*
 * Hides the template button in Awake, then in Start clones it under this object for each shop item
 * with a count above 0.
 */
#include "screens/battle/ItemInfoUI.hpp"

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "game/data/GameGlobalData.hpp"

void ItemInfoUI::Awake() {
    if (ItemInfoBtn* button = btn.Get())
        button->gameObject().SetActive(false);
}

void ItemInfoUI::Start() {
    ItemInfoBtn* original = btn.Get();
    if (original == nullptr)
        return;
    for (const auto& [id, count] : GameLogic::Data::GameGlobalData::getShopItems()) {
        // The count only decides whether there is a button: counts of 3, 0 and 1 give two buttons,
        // not four.
        if (count <= 0)
            continue;
        engine::GameObject& clone = engine::Instantiate(original->gameObject(), &transform());
        clone.SetActive(true);
        if (ItemInfoBtn* button = clone.GetComponent<ItemInfoBtn>())
            button->setData(id);
    }
}
