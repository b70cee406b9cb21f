#pragma once

#include <any>
#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "framework/widgets/UIListItem.hpp"

namespace GameLib::Data {
class MonsterConfig;
}
namespace GameLib::UI {
class TextureAtals;
}

// A cell of the monster catalogue: the monster's picture, or a lock while it has not been met in
// a wave. Only a met monster selects.
class MonsterItem final : public GameLib::UI::UIListItem {
public:
    MonsterItem() = default;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> selecteImage;
    engine::Ref<engine::Image> iconLock;

    void SetData(const std::any& entry) override;
    void selected(bool b) override;
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    bool unlocked() const;

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &MonsterItem::icon)
            .Add("selecteImage", &MonsterItem::selecteImage)
            .Add("iconLock", &MonsterItem::iconLock);
    }

protected:
    void Awake() override;

private:
    const GameLib::Data::MonsterConfig* mc = nullptr;
    std::shared_ptr<GameLib::UI::TextureAtals> _ta;
};
