#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/UIPage.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/shop/ShopData.hpp"

// The shop, "shopui": the free-diamond offer (a rewarded video for 10 diamonds, then 1200 s of
// cooldown) followed by the goods bought with diamonds, on pages. Every row comes from the config
// tables, each kind sorted by ascending SortId.
class ShopUI final : public GameLib::View::UIView {
public:
    // The offer row's product id.
    static constexpr std::string_view kVideoRewards = "Video_Rewards_10";

    ShopUI() = default;

    engine::Ref<engine::Text> diamondText;
    engine::Ref<GameLib::UI::UIPage> page;
    engine::Ref<engine::Button> closeBtn;

    std::string Name() const override { return "ShopUI"; }

    void closeFun();
    void resNumChangeFun(std::string_view eventName, const GameLib::Event::EventData& data);
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    // The rows as the shop lists them.
    const std::vector<ShopData>& rows() const { return *rows_; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("diamondText", &ShopUI::diamondText).Add("page", &ShopUI::page).Add("closeBtn", &ShopUI::closeBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void refreshDiamonds();

    std::shared_ptr<std::vector<ShopData>> rows_ = std::make_shared<std::vector<ShopData>>();
    ScreenWidgets::ButtonHandlers handlers_;
};
