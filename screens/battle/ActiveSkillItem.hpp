#pragma once

#include <memory>
#include <cstdint>
#include <optional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Plane.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/physics/PointerHandlers.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace GameLib::Data {
class SkillConfig;
}
namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Map::Unit {
class ActiveSkill;
}

// One button of the active-skill bar: the skill's picture with its cooldown overlay and the
// whole seconds left. Dragging it onto the ground aims the skill with the range marker and
// casts it where the drag ends; a cooling skill refuses the drag with a tip. A drag casts only
// the skill of the button dragged, and nothing happens while no battle runs.
class ActiveSkillItem final : public engine::Behaviour,
                              public engine::IPointerClickHandler,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Image> coolImage;
    bool isRun = false;

    void SetData(const GameLib::Data::SkillConfig& sc);
    // The progress model's skill of this button; none before SetData. Looked up, not kept: the
    // model's cache is the skill's only owner.
    GameLogic::Map::Unit::ActiveSkill* skill() const;

    // A cooling skill's remaining time: whole seconds, truncated, and "s".
    static std::string TimeLabel(const GameLogic::Map::Unit::ActiveSkill& skill);

    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void OnBeginDrag(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;
    void OnEndDrag(const engine::PointerEventData& eventData) override;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &ActiveSkillItem::icon)
            .Add("btn", &ActiveSkillItem::btn)
            .Add("timeText", &ActiveSkillItem::timeText)
            .Add("coolImage", &ActiveSkillItem::coolImage);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void showCooling();
    // Where the ray from the main camera through `screenPoint` meets the ground, if it does.
    std::optional<engine::Vector3> groundPoint(engine::Vector2 screenPoint) const;

    const GameLib::Data::SkillConfig* _sc = nullptr;
    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
    std::int32_t _skillId = 0;
    engine::Plane _floor{engine::Vector3(0.0f, 1.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 0.0f)};
};
