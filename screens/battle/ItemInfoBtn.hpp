#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace GameLib::UI {
class TextureAtals;
}

// One button of the item bar: a tap uses the item of its id once and the button goes, until
// the next battle. Nothing happens while no battle runs.
class ItemInfoBtn final : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> icon;
    std::int32_t itemId = 0;

    void setData(std::int32_t id);
    void onTap();

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("btn", &ItemInfoBtn::btn).Add("icon", &ItemInfoBtn::icon);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GameLib::UI::TextureAtals> atlas;
    int tapListener_ = -1;
    bool used_ = false;
};
