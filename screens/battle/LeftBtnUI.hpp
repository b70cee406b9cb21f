#pragma once

#include <string_view>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/events/EventListener.hpp"
#include "game/data/BuffType.hpp"

// The boost buttons of the battle HUD: double damage and double gold for kPrice diamonds each,
// confirmed in the message box. A boost bought while it runs starts again from now; the time
// left is not added. The labels show the time left (minutes and seconds), refreshed three
// times a second on the frame clock. Nothing is sold while no battle runs.
class LeftBtnUI final : public engine::Behaviour {
public:
    static constexpr std::string_view dpsKey = "KEY_DPS";
    static constexpr std::string_view goldKey = "KEY_GOLD";
    static constexpr std::string_view adsRewardGold = "adsRewardGold";
    static constexpr int kPrice = 10;
    static constexpr float kRefreshSeconds = 0.33f;

    engine::Ref<engine::Button> dpsBtn;
    engine::Ref<engine::Button> goldBtn;
    engine::Ref<engine::Text> dpsTimeText;
    engine::Ref<engine::Text> goldTimeText;
    float delayTime = 0.0f;

    // A tap on a boost button: the tip "noDiamond" without the price, else the message box.
    void dpsFun();
    void goldFun();
    // The message box's confirmation: pays and starts (again) the boost of `type`.
    static void buyBoost(GameLogic::Data::BuffType type);
    // Offers a rewarded ad for free gold (the "adsui" offer under the key adsRewardGold); for a
    // control of the layout to bind (none is).
    void adsRewardGoldFun();
    // The reward of an ad watched for a boost: dpsKey starts double damage and goldKey double
    // gold, free and from now, while a battle runs; any other key does nothing. Nothing
    // subscribes it: no offer names these keys.
    void adsFun(std::string_view eventName, const GameLib::Event::EventData& data);
    // The label of a boost ending at `end` with the game clock at `now`; empty (left as it is)
    // for an end of 0 or less.
    static std::string TimeLabel(std::int64_t end, std::int64_t now);

    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("dpsBtn", &LeftBtnUI::dpsBtn)
            .Add("goldBtn", &LeftBtnUI::goldBtn)
            .Add("dpsTimeText", &LeftBtnUI::dpsTimeText)
            .Add("goldTimeText", &LeftBtnUI::goldTimeText);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void offer(GameLogic::Data::BuffType type);
    void refresh();

    int dpsListener_ = -1;
    int goldListener_ = -1;
};
