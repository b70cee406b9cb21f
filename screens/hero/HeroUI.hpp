#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/events/EventListener.hpp"
#include "framework/view/UIView.hpp"
#include "screens/hero/HeroItem.hpp"
#include "screens/hero/StarItem.hpp"

namespace GameLogic::Data {
class PBData;
}

// The hero screen, "heroui", opened from the main menu: one entry per configured hero (in the
// table's order), the selected hero's name, description, stars and multipliers, the star
// upgrade paid in diamonds and the choice of the one hero that goes into battle. A hero with no
// star is locked; its first star unlocks it. Refusals (all stars bought, diamonds short, another
// hero already in battle) show a floating tip and change nothing.
class HeroUI final : public GameLib::View::UIView {
public:
    HeroUI() = default;

    // Cloned once per hero under its own parent; the layout keeps it inactive.
    engine::Ref<HeroItem> heroItemTemp;
    engine::Ref<engine::Text> heroNameText;
    engine::Ref<engine::Text> descText;
    engine::Ref<StarItem> star;
    engine::Ref<engine::Text> starText;
    engine::Ref<engine::Text> reliveLabel;
    engine::Ref<engine::Text> reliveCDText;
    engine::Ref<engine::Text> baseMultipleLabel;
    engine::Ref<engine::Text> baseMultipleText;
    engine::Ref<engine::Text> upgradeMultipleLabel;
    engine::Ref<engine::Text> upgradeMultipleText;
    engine::Ref<engine::Text> upgradeNeedNumText;
    engine::Ref<engine::Button> upgradeBtn;
    engine::Ref<engine::Text> upgradeBtnText;
    engine::Ref<engine::Button> battleBtn;
    engine::Ref<engine::Text> battleBtnText;
    engine::Ref<engine::Button> CloseBtn;

    std::string Name() const override { return "HeroUI"; }

    std::int32_t selectedHero() const { return _heroId; }

    // The entries' callback: selects the hero and refreshes.
    void selectedHeroID(std::int32_t id);
    // The refresh, also on every language change.
    void langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) override;
    void upgradeStarFun();
    void battleFun();
    void closeFun();

    // A float in its shortest text that reads back as the same value ("2", "1.5", "0.1").
    static std::string FloatText(float value);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("heroItemTemp", &HeroUI::heroItemTemp)
            .Add("heroNameText", &HeroUI::heroNameText)
            .Add("descText", &HeroUI::descText)
            .Add("star", &HeroUI::star)
            .Add("starText", &HeroUI::starText)
            .Add("reliveLabel", &HeroUI::reliveLabel)
            .Add("reliveCDText", &HeroUI::reliveCDText)
            .Add("baseMultipleLabel", &HeroUI::baseMultipleLabel)
            .Add("baseMultipleText", &HeroUI::baseMultipleText)
            .Add("upgradeMultipleLabel", &HeroUI::upgradeMultipleLabel)
            .Add("upgradeMultipleText", &HeroUI::upgradeMultipleText)
            .Add("upgradeNeedNumText", &HeroUI::upgradeNeedNumText)
            .Add("upgradeBtn", &HeroUI::upgradeBtn)
            .Add("upgradeBtnText", &HeroUI::upgradeBtnText)
            .Add("battleBtn", &HeroUI::battleBtn)
            .Add("battleBtnText", &HeroUI::battleBtnText)
            .Add("CloseBtn", &HeroUI::CloseBtn);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The selected hero's row, or none when the table lacks it.
    const GameLib::Data::HeroConfig* selectedConfig() const;
    // The stars that can be bought: MaxStar, or fewer when the row lists fewer prices (the
    // content validator refuses such a row; a hand-edited table must not crash the screen).
    static int buyableStars(const GameLib::Data::HeroConfig& config);
    void refresh();
    void tip(std::string_view key) const;
    void attach(const engine::Ref<engine::Button>& button, void (HeroUI::*handler)());

    struct Attached {
        engine::Ref<engine::Button> button;
        int id;
    };
    std::vector<Attached> attached_;
    GameLogic::Data::PBData* _pb = nullptr;
    std::int32_t _heroId = 0;
};
