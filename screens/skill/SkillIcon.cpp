/*
 * Implements the entry shared by both skill lists: a toggle that passes its skill to the owner
 * screen when it goes on. Awake loads the atlas and listens to the toggle, then setData supplies
 * owner and skill.
 */
#include "screens/skill/SkillIcon.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/data/GameConst.hpp"
#include "screens/skill/ChooseSkillUI.hpp"
#include "screens/skill/SkillUI.hpp"

template <class Owner>
void SkillListEntry<Owner>::Awake() {
    try {
        // A failed load leaves ta empty; the entry still works, and setData then sets a null
        // sprite.
        ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::skillIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the skill lists have no pictures: ") + failure.what());
    }
    if (engine::Toggle* toggle = t.Get())
        toggleListener_ = toggle->onValueChanged.AddListener(*this, [this](bool on) { changeFun(on); });
}

template <class Owner>
void SkillListEntry<Owner>::OnDestroy() {
    if (engine::Toggle* toggle = t.Get(); toggle != nullptr && toggleListener_ >= 0)
        toggle->onValueChanged.RemoveListener(toggleListener_);
    toggleListener_ = -1;
}

// Keeps a pointer to the config, so the table row must outlive the entry. The sprite's name is the
// skill id in decimal: id 12 looks up "12".
template <class Owner>
void SkillListEntry<Owner>::setData(Owner& owner, const GameLib::Data::SkillConfig& skill) {
    ui = &owner;
    sc = &skill;
    if (engine::Image* image = icon.Get())
        image->SetSprite(ta ? ta->getSpriteByName(std::to_string(skill.Id())) : nullptr);
}

template <class Owner>
void SkillListEntry<Owner>::select() {
    if (engine::Toggle* toggle = t.Get())
        toggle->SetIsOn(true);
}

// Switching off is ignored, so moving from one entry to another reports just the new skill.
template <class Owner>
void SkillListEntry<Owner>::changeFun(bool on) {
    Owner* owner = ui.Get();
    if (on && owner != nullptr && sc != nullptr)
        owner->selectSkill(*sc);
}

// The member bodies live in this source file, so each owner type needs its instantiation here; a
// new owner without one would fail to link.
template class SkillListEntry<SkillUI>;
template class SkillListEntry<ChooseSkillUI>;
