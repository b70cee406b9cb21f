#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace GameLib::Data {
class TechnologyConfig;
}

// One node of the technology tree: the technology of `ID` (set in the layout). It cannot be
// tapped while its prerequisite is below the required level; its mark shows when the usable
// stars pay its next level now. A tap hands its config to the screen.
class TechnologyItem final : public engine::Behaviour {
public:
    TechnologyItem() = default;

    std::int32_t ID = 0;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> addImage;
    // The node's level, shown on it ("Lv" + level); optional.
    engine::Ref<engine::Text> lvText;
    std::function<void(const GameLib::Data::TechnologyConfig&)> callBack;
    const GameLib::Data::TechnologyConfig* data = nullptr;

    // Stores the config and refreshes the node's state.
    void setData(const GameLib::Data::TechnologyConfig& config);
    // The same with the stored config; nothing before the first setData.
    void refresh();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("ID", &TechnologyItem::ID)
            .Add("btn", &TechnologyItem::btn)
            .Add("addImage", &TechnologyItem::addImage)
            .Add("lvText", &TechnologyItem::lvText);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int tapListener_ = -1;
};
