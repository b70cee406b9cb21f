#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "screens/battle/ItemInfoBtn.hpp"

// The item bar of the battle HUD: one button per battle item the player owns (bought at least
// once in the shop), in the order of the shop's record; each offers one use per battle.
class ItemInfoUI final : public engine::Behaviour {
public:
    engine::Ref<ItemInfoBtn> btn;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &ItemInfoUI::btn);
    }

protected:
    void Awake() override;
    void Start() override;
};
