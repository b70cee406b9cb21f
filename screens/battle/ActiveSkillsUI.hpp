#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "screens/battle/ActiveSkillItem.hpp"

// The active-skill bar of the battle HUD: one button per player skill (meteor, lightning,
// summon guards), the first from the layout and the others cloned from it.
class ActiveSkillsUI final : public engine::Behaviour {
public:
    static constexpr std::array<std::int32_t, 3> _activeSkillIds{10000, 10001, 10002};

    engine::Ref<ActiveSkillItem> tmp;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("tmp", &ActiveSkillsUI::tmp);
    }

protected:
    void Start() override;
};
