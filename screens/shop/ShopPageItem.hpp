#pragma once

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/widgets/UIPageItem.hpp"
#include "screens/shop/ShopData.hpp"

namespace GameLib::UI {
class TextureAtals;
}
namespace GameLogic::Data {
class PBData;
}

// A row slot of the shop's pages. The free-diamond offer row shows its countdown in its name
// while it cools down, with its button off; a goods row sells one item for diamonds within its
// buy limit.
class ShopPageItem final : public GameLib::UI::UIPageItem {
public:
    // The diamonds goods rows accept; no other currency is sold for.
    static constexpr int kPaidInDiamonds = 2;

    ShopPageItem() = default;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> buyBtnText;
    engine::Ref<engine::Button> buyBtn;

    void SetData(const std::any& entry) override;
    void buyFun();
    // The ad offer's OK callback, once the ad shows: the cooldown starts.
    void videoRewardOkFun();
    const ShopData& data() const { return _data; }
    bool isRunning() const { return _isRun; }

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("icon", &ShopPageItem::icon)
            .Add("nameText", &ShopPageItem::nameText)
            .Add("descText", &ShopPageItem::descText)
            .Add("priceText", &ShopPageItem::priceText)
            .Add("buyBtnText", &ShopPageItem::buyBtnText)
            .Add("buyBtn", &ShopPageItem::buyBtn);
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::string lang(std::string_view key) const;
    void showCountdown();

    ShopData _data;
    std::shared_ptr<GameLib::UI::TextureAtals> itemAtals;
    std::shared_ptr<GameLib::UI::TextureAtals> shopAtals;
    GameLogic::Data::PBData* _pb = nullptr;
    bool _isRun = false;
    int buyListener_ = -1;
};
