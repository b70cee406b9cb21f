#pragma once

#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Toggle.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace GameLib::Data {
class SkillConfig;
}
namespace GameLib::UI {
class TextureAtals;
}

class SkillUI;
class ChooseSkillUI;

// An entry of the skill lists: the skill's picture on a toggle of the list's group. Switching it
// on tells its owner screen.
template <class Owner>
class SkillListEntry : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Toggle> t;
    const GameLib::Data::SkillConfig* sc = nullptr;

    // Remembers owner and skill and shows the skill's picture.
    void setData(Owner& ui, const GameLib::Data::SkillConfig& skill);
    // Switches the entry on.
    void select();
    void changeFun(bool on);

    template <class T, class Fields>
    static void DeclareEntryFields(Fields& fields) {
        fields.Add("icon", static_cast<engine::Ref<engine::Image> T::*>(&SkillListEntry::icon))
            .Add("t", static_cast<engine::Ref<engine::Toggle> T::*>(&SkillListEntry::t));
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<GameLib::UI::TextureAtals> ta;
    engine::Ref<Owner> ui;

private:
    int toggleListener_ = -1;
};

// An entry of the skill library.
class SkillIcon final : public SkillListEntry<SkillUI> {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntryFields<SkillIcon>(fields);
    }
};

// An entry of the skill choice.
class ChooseSkillIcon final : public SkillListEntry<ChooseSkillUI> {
public:
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareEntryFields<ChooseSkillIcon>(fields);
    }
};
