#pragma once

#include <any>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/UIListItem.hpp"

namespace GameLib::Data {
class TowerConfig;
}
namespace GameLib::UI {
class TextureAtals;
}

namespace GameLogic::UI::towerUI {

// A cell of the tower catalogue: the tower's picture and its price (after the build-cost
// technology), or a lock while the tower is not unlocked. Only an unlocked tower selects.
class TowerListItem final : public GameLib::UI::UIListItem {
public:
    TowerListItem() = default;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> selectImage;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Text> goldText;

    void SetData(const std::any& entry) override;
    void selected(bool b) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    bool unlocked() const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &TowerListItem::icon)
            .Add("selectImage", &TowerListItem::selectImage)
            .Add("lockImage", &TowerListItem::lockImage)
            .Add("goldText", &TowerListItem::goldText);
    }

protected:
    void Awake() override;

private:
    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
    const GameLib::Data::TowerConfig* _tc = nullptr;
};

}  // namespace GameLogic::UI::towerUI
