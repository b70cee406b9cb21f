/*
 * Builds the hero list from the config table and runs the star upgrade and the battle choice for
 * the selected hero. Start clones one entry per table row; an entry that comes on calls
 * selectedHeroID, which sets _heroId and redraws through refresh. The button handlers read
 * _heroId, check their conditions first and change the global game data only when all of them
 * hold. Star counts and the battle choice live in that global data, so refresh reads them anew
 * each time.
 */
#include "screens/hero/HeroUI.hpp"

#include <charconv>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;

namespace {

// Tips of the hero screen stand half a second, then slide up for half a second.
constexpr float kTipDelay = 0.5f;
constexpr float kTipDuration = 0.5f;

void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

}  // namespace

std::string HeroUI::FloatText(float value) {
    char buffer[32];
    // Without a format or precision to_chars writes the shortest exact form and no terminating
    // zero, so the string's end comes from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void HeroUI::Awake() {
    UIView::Awake();
    attach(CloseBtn, &HeroUI::closeFun);
    attach(upgradeBtn, &HeroUI::upgradeStarFun);
    attach(battleBtn, &HeroUI::battleFun);
    _pb = UIViewExtended::GetPBData(*this);
}

void HeroUI::Start() {
    HeroItem* original = heroItemTemp.Get();
    if (_pb != nullptr && original != nullptr) {
        engine::Transform* parent = original->transform().parent();
        bool first = true;
        for (const auto& [id, config] : _pb->getHeroConfigs()) {
            engine::GameObject& clone = engine::Instantiate(original->gameObject(), parent);
            clone.SetActive(true);
            HeroItem* entry = clone.GetComponent<HeroItem>();
            if (entry == nullptr)
                continue;
            entry->setHeroId(id, config, [this](std::int32_t hero) { selectedHeroID(hero); });
            // Set before the toggle is switched, so that the selection is already right if the
            // switch calls back into selectedHeroID, and also when the entry has no toggle.
            if (first)
                _heroId = id;
            // Sets every clone explicitly: the first entry on, the others off, whatever state the
            // template's toggle was copied with.
            if (engine::Toggle* toggle = entry->t.Get())
                toggle->SetIsOn(first);
            first = false;
        }
    }
    // Needed even with no entries, since refresh then hides the battle button.
    refresh();
}

void HeroUI::OnDestroy() {
    // A button may be gone by now, in which case Get gives null and there is nothing to detach.
    for (const Attached& entry : attached_)
        if (engine::Button* button = entry.button.Get())
            button->onClick.RemoveListener(entry.id);
    attached_.clear();
    UIView::OnDestroy();
}

void HeroUI::attach(const engine::Ref<engine::Button>& button, void (HeroUI::*handler)()) {
    engine::Button* target = button.Get();
    if (target == nullptr)
        return;
    // The returned id is the handle for removal, so it is kept together with its button until
    // OnDestroy.
    const int id = target->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    attached_.push_back({button, id});
}

const GameLib::Data::HeroConfig* HeroUI::selectedConfig() const {
    return _pb != nullptr ? _pb->getHeroConfigs().find(_heroId) : nullptr;
}

int HeroUI::buyableStars(const GameLib::Data::HeroConfig& config) {
    const int prices = static_cast<int>(config.UpgradeStarNeedNum().size());
    // With a MaxStar of 5 and 3 listed prices this gives 3, so a star count below the result is
    // always a valid index into the prices.
    return config.MaxStar() < prices ? config.MaxStar() : prices;
}

void HeroUI::selectedHeroID(std::int32_t id) {
    _heroId = id;
    refresh();
}

void HeroUI::langChangeFun(std::string_view, const GameLib::Event::EventData&) {
    refresh();
}

void HeroUI::refresh() {
    const GameLib::Data::HeroConfig* config = selectedConfig();
    if (config == nullptr) {
        // With no row for the selected hero the labels keep their text and the battle button goes,
        // as there is no hero to send.
        if (engine::Button* button = battleBtn.Get())
            button->gameObject().SetActive(false);
        return;
    }
    const std::int32_t h = _heroId;
    const int s = GameGlobalData::getHeroStar(h);
    const auto lang = [this](std::string_view key) { return UIViewExtended::GetLang(*this, key); };

    Show(upgradeBtnText, lang(LanguageKey::heroUpgradeBtnText));
    // A hero without stars has the button hidden just below, so its label is left alone.
    if (s > 0)
        Show(battleBtnText, lang(GameGlobalData::heroInBattle(h) ? LanguageKey::heroBattleBtnText1
                                                                 : LanguageKey::heroBattleBtnText2));
    if (engine::Button* button = battleBtn.Get())
        button->gameObject().SetActive(s > 0);

    Show(heroNameText, lang(LanguageKey::heroName.Key(h)));
    Show(descText, lang(LanguageKey::heroDesc.Key(h)));
    Show(starText, std::to_string(s) + "/" + std::to_string(config->MaxStar()));
    if (StarItem* row = star.Get())
        row->updateStar(s);

    Show(reliveLabel, lang(LanguageKey::heroReliveLabel));
    Show(reliveCDText, std::to_string(config->ReliveCD()) + "s");
    Show(baseMultipleLabel, lang(LanguageKey::heroBaseMultipleLabel));
    Show(baseMultipleText, FloatText(config->BaseMultiple()));
    Show(upgradeMultipleLabel, lang(LanguageKey::heroUpgradeMultipleLabel));
    Show(upgradeMultipleText, FloatText(config->UpgradeStarMultiple()));
    // Price s is that of the next star: a hero with 2 stars pays entry 2, the third price. The
    // text reads diamonds held, a slash, then that price; the bound check guards the index.
    Show(upgradeNeedNumText,
         s < buyableStars(*config)
             ? std::to_string(GameControl::diamond) + "/" +
                   std::to_string(config->UpgradeStarNeedNum()[static_cast<std::size_t>(s)])
             : std::string("Max"));
}

void HeroUI::tip(std::string_view key) const {
    GameControl::showTooltipByKey(key, kTipDelay, kTipDuration);
}

void HeroUI::upgradeStarFun() {
    const GameLib::Data::HeroConfig* config = selectedConfig();
    if (config == nullptr)
        return;
    const std::int32_t h = _heroId;
    const int s = GameGlobalData::getHeroStar(h);
    // Comes before the price lookup, because s would be past the end of the prices once all
    // buyable stars are owned.
    if (s >= buyableStars(*config)) {
        tip(LanguageKey::heroTooltip1);
        return;
    }
    const std::int32_t cost = config->UpgradeStarNeedNum()[static_cast<std::size_t>(s)];
    if (!GameControl::HasDiamond(cost)) {
        tip(LanguageKey::heroTooltip2);
        return;
    }
    GameControl::MinusDiamond(cost);
    GameGlobalData::upgradeStar(h);
    refresh();
    // Sent after the star is stored, because HeroItem answers by reading the star count again;
    // sent earlier, a first star would leave the lock in place. The payload h must stay a
    // std::int32_t for HeroItem to recognise it.
    EventCenter::dispatchEvent(GameLogicEventConst::heroUpgradeStar, h);
}

void HeroUI::battleFun() {
    const std::int32_t h = _heroId;
    if (GameGlobalData::getHeroStar(h) <= 0)
        return;
    // Asked before the limit below, or a hero already in battle could be refused with the tip
    // instead of being called back.
    if (GameGlobalData::heroInBattle(h)) {
        Show(battleBtnText, UIViewExtended::GetLang(*this, LanguageKey::heroBattleBtnText2));
        GameControl::heroRest();
        // -1 takes the place of a hero id when the hero is withdrawn.
        GameGlobalData::setHeroInBattle(-1);
        return;
    }
    if (GameGlobalData::HeroInBattleMax()) {
        tip(LanguageKey::heroTooltip4);
        return;
    }
    Show(battleBtnText, UIViewExtended::GetLang(*this, LanguageKey::heroBattleBtnText1));
    GameControl::heroBattle(h);
    GameGlobalData::setHeroInBattle(h);
}

void HeroUI::closeFun() {
    GameLib::View::UIManager::closeUI(UIName::heroui);
}
