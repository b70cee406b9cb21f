/*
 * Fills the skill bar once at start, using the layout's button for the first id and clones of it
 * for the others. Each button gets its config row through SetData and from then on looks after
 * itself. Without a layout button or config holder the bar is left untouched.
 */
#include "screens/battle/ActiveSkillsUI.hpp"

#include <exception>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "game/control/GameControl.hpp"

void ActiveSkillsUI::Start() {
    ActiveSkillItem* first = tmp.Get();
    const GameLogic::Data::PBData* pb = GameLogic::Control::GameControl::pb();
    if (first == nullptr || pb == nullptr)
        return;
    for (std::size_t i = 0; i < _activeSkillIds.size(); ++i) {
        const std::int32_t id = _activeSkillIds[i];
        const GameLib::Data::SkillConfig* row = nullptr;
        // An id without a row is logged and skipped, so one gap in the table does not cost the
        // remaining skills their buttons.
        try {
            row = &pb->getSkillConfig(id);
        } catch (const std::exception&) {
            engine::Log::Error("the active-skill bar has no row for skill " + std::to_string(id));
            continue;
        }
        ActiveSkillItem* item = first;
        if (i > 0) {
            // The clone goes under the same parent as the original, and its own SetData replaces
            // whatever skill it was copied with.
            engine::GameObject& copy = engine::Instantiate(first->gameObject(), first->transform().parent());
            item = copy.GetComponent<ActiveSkillItem>();
        }
        if (item != nullptr)
            item->SetData(*row);
    }
}
