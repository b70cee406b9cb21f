#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/UIList.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/catalogue/TowerInfoUI.hpp"

namespace GameLib::Data {
class TowerConfig;
}

// The tower catalogue, "towerui": the element towers of the tower table (ids up to 10055; the
// special towers after them are not listed) in a list, the selected one in the detail panel with
// its element. The first tower is shown when the screen opens, also when it is locked.
class TowerUI final : public GameLib::View::UIView {
public:
    // The last id the catalogue lists.
    static constexpr std::int32_t kLastListedTower = 10055;

    TowerUI() = default;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<TowerInfoUI> rightUI;
    engine::Ref<GameLib::UI::UIList> towerList;
    engine::Ref<engine::Image> wuxing;
    // The five element badges, index = element id - 1.
    std::vector<engine::Ref<engine::Image>> wuxingSprite;
    engine::Ref<engine::Image> rawImage;

    std::string Name() const override { return "TowerUI"; }

    void indexChange(int index);
    void closeFun();
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    const std::vector<const GameLib::Data::TowerConfig*>& towers() const { return *_towers; }
    const GameLib::Data::TowerConfig* selectedTower() const { return _selectTC; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("closeBtn", &TowerUI::closeBtn)
            .Add("rightUI", &TowerUI::rightUI)
            .Add("towerList", &TowerUI::towerList)
            .Add("wuxing", &TowerUI::wuxing)
            .Add("wuxingSprite", &TowerUI::wuxingSprite)
            .Add("rawImage", &TowerUI::rawImage);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refresh();

    const GameLib::Data::TowerConfig* _selectTC = nullptr;
    std::shared_ptr<std::vector<const GameLib::Data::TowerConfig*>> _towers =
        std::make_shared<std::vector<const GameLib::Data::TowerConfig*>>();
    ScreenWidgets::ButtonHandlers handlers_;
};
