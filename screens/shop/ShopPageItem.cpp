/*
 * Shows one shop row and handles its purchase, either an offer unlocked by an ad or goods paid in
 * diamonds. SetData copies the row's pointers, fills the widgets and starts the countdown if the
 * offer is cooling. While _isRun is set, Update redraws the remaining time and frees the button
 * when it ends. The time itself is held by FreeDiamondOffer, so a row can be rebound or destroyed
 * without losing it.
 */
#include "screens/shop/ShopPageItem.hpp"

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/SoundName.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/TextFormat.hpp"
#include "screens/UIName.hpp"
#include "screens/dialogs/AdsUI.hpp"
#include "screens/shop/FreeDiamondOffer.hpp"

using GameLib::Utils::LibUtil;
using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

namespace {

std::shared_ptr<GameLib::UI::TextureAtals> LoadSpriteSet(engine::Object& owner, std::string_view path) {
    try {
        return GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(&owner, path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the shop rows have no pictures from ") + std::string(path) + ": " +
                             failure.what());
        // Null is a usable result: ShowSprite takes a missing set like a missing picture and
        // disables the image.
        return nullptr;
    }
}

void ShowSprite(const engine::Ref<engine::Image>& image,
                const std::shared_ptr<GameLib::UI::TextureAtals>& set, const std::string& name) {
    if (engine::Image* target = image.Get())
    {
        std::shared_ptr<engine::Sprite> sprite = set ? set->getSpriteByName(name) : nullptr;
        // Without its picture an image would show a blank square.
        target->SetEnabled(sprite != nullptr);
        // Has to follow the test above, since the move empties sprite.
        target->SetSprite(std::move(sprite));
    }
}

}  // namespace

void ShopPageItem::Awake() {
    itemAtals = LoadSpriteSet(*this, GameLogic::Data::GameConst::itemIcon_Path);
    shopAtals = LoadSpriteSet(*this, GameLogic::Data::GameConst::skillIcon_Path);
    if (engine::Button* button = buyBtn.Get())
        buyListener_ = button->onClick.AddListener(*this, [this] { buyFun(); });
}

void ShopPageItem::OnDestroy() {
    if (engine::Button* button = buyBtn.Get(); button != nullptr && buyListener_ >= 0)
        button->onClick.RemoveListener(buyListener_);
    buyListener_ = -1;
    itemAtals.reset();
    shopAtals.reset();
}

std::string ShopPageItem::lang(std::string_view key) const {
    return GameControl::getLang(key);
}

void ShopPageItem::SetData(const std::any& entry) {
    // An entry holding another type gives null here, and the row becomes an empty ShopData that
    // later calls ignore.
    const ShopData* row = std::any_cast<ShopData>(&entry);
    _data = row != nullptr ? *row : ShopData{};
    // Clears what an earlier binding may have left, so that goods shown in a row that held the
    // offer get neither its countdown nor its disabled button.
    _isRun = false;
    _pb = GameControl::pb();
    ScreenWidgets::SetInteractable(buyBtn, true);
    if (const GameLib::Data::PayInfoConfig* offer = _data.payInfo) {
        ScreenWidgets::Show(nameText, lang(offer->NameKey()));
        ScreenWidgets::Show(descText, lang(offer->DescKey()));
        ScreenWidgets::Show(priceText, TextFormat::Format("${0}", {fmt::format("{}", offer->Price())}));
        ScreenWidgets::Show(buyBtnText, lang(LanguageKey::freeBtnText));
        if (FreeDiamondOffer::cooling(GameControl::ServerTime())) {
            _isRun = true;
            showCountdown();
            ScreenWidgets::SetInteractable(buyBtn, false);
        }
        ShowSprite(icon, itemAtals, "pay_" + std::to_string(offer->Id()));
    } else if (const GameLib::Data::ShopInfoConfig* goods = _data.shopInfo) {
        ScreenWidgets::Show(nameText, lang(goods->NameKey()));
        ScreenWidgets::Show(descText, lang(goods->DescKey()));
        ScreenWidgets::Show(priceText, TextFormat::Format("<color=#ffffff>{0}</color>", {std::to_string(goods->Price())}));
        ScreenWidgets::Show(buyBtnText, lang(LanguageKey::shopUI_BuyBtnText));
        // Goods with an item id take their picture from the item set under that id; the others use
        // the skill set under their own shop id.
        if (goods->ItemId() > 0)
            ShowSprite(icon, itemAtals, std::to_string(goods->ItemId()));
        else
            ShowSprite(icon, shopAtals, std::to_string(goods->Id()));
    }
}

void ShopPageItem::showCountdown() {
    if (_data.payInfo == nullptr)
        return;
    // The value lies between 0 and 1200, so the narrowing cast below loses nothing.
    const std::int64_t left = FreeDiamondOffer::remaining(GameControl::ServerTime());
    ScreenWidgets::Show(nameText, lang(_data.payInfo->NameKey()) + "  <color=#ff0000>" +
                                      LibUtil::ShowTimeMMSS(static_cast<std::int32_t>(left)) + "</color>");
}

void ShopPageItem::Update() {
    if (!_isRun || _data.payInfo == nullptr)
        return;
    // Uses cooling, not locked: at 1200 s the countdown still shows with zero left, and at 1201 s
    // the plain name returns and the button opens.
    if (FreeDiamondOffer::cooling(GameControl::ServerTime())) {
        showCountdown();
    } else {
        _isRun = false;
        ScreenWidgets::Show(nameText, lang(_data.payInfo->NameKey()));
        ScreenWidgets::SetInteractable(buyBtn, true);
    }
}

void ShopPageItem::buyFun() {
    if (_data.payInfo != nullptr) {
        // Checked again at the click, independently of the button's state, because the clock
        // decides whether the offer is available.
        if (FreeDiamondOffer::locked(GameControl::ServerTime())) {
            engine::Log::Debug("免费领取钻石时间未到");
            return;
        }
        AdsUI* offer = UIManager::openUI(UIName::adsui).GetComponent<AdsUI>();
        if (offer == nullptr)
            return;
        offer->diamond = FreeDiamondOffer::kDiamonds;
        // The ad can end after this row is destroyed, so the callback holds a Ref that then yields
        // null rather than a bare this.
        engine::Ref<ShopPageItem> self(this);
        offer->setAdsKey(GameControl::adsRewardDiamond,
                         [self] {
                             if (ShopPageItem* row = self.Get())
                                 row->videoRewardOkFun();
                             else
                                 FreeDiamondOffer::take(GameControl::ServerTime());
                         },
                         nullptr);
        return;
    }
    const GameLib::Data::ShopInfoConfig* goods = _data.shopInfo;
    if (goods == nullptr)
        return;
    engine::Log::Debug("购买商店物品");
    // A limit of 0 or less means unlimited. With a limit of 3, the purchase is refused once 3 are
    // recorded.
    if (goods->BuyLimit() > 0 && GameGlobalData::getShopInfo(goods->Id()) >= goods->BuyLimit()) {
        GameControl::showTooltipByKey(LanguageKey::buyItemLimit, 0.5f, 0.5f);
        return;
    }
    // Goods with another kind of cost end here, with nothing charged or recorded.
    if (goods->CostGoldOrDiamond() != kPaidInDiamonds)
        return;
    if (!GameControl::HasDiamond(goods->Price())) {
        GameControl::showTooltipByKey(LanguageKey::noDiamond, 0.5f, 0.5f);
        return;
    }
    // Reached when the limit, the currency and the balance have all passed, so a refused purchase
    // leaves both diamonds and count unchanged. Recording the purchase is what lets the limit
    // check above count it next time.
    GameControl::MinusDiamond(goods->Price());
    GameGlobalData::addShopInfo(goods->Id());
    GameControl::playSound(GameLogic::Data::SoundName::buy);
}

void ShopPageItem::videoRewardOkFun() {
    _isRun = true;
    ScreenWidgets::SetInteractable(buyBtn, false);
    // Must precede showCountdown, which reads the stored time; in the other order the label would
    // show the time left from the previous taking.
    FreeDiamondOffer::take(GameControl::ServerTime());
    showCountdown();
}
