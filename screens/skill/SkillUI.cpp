/*
 * Shows the figures of the selected skill and raises its level for battle gold. Start builds the
 * entries, whose toggles call selectSkill; that stores the config and fills the labels. upgradeFun
 * works on the stored config and calls selectSkill again to show the new level.
 */
#include "screens/skill/SkillUI.hpp"

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/SoundName.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "screens/UIViewExtended.hpp"
#include "screens/skill/SkillListBuilder.hpp"

using GameLib::Utils::LibUtil;
using GameLib::View::UIManager;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

void SkillUI::Awake() {
    UIView::Awake();
    try {
        // Loaded in Awake because building the list in Start can already select a skill, and
        // selectSkill reads the atlas. If loading fails, ta stays empty and the picture is set to
        // null.
        ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::skillIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the skill library has no pictures: ") + failure.what());
    }
    handlers_.Attach(*this, upgradeBtn, [this] { upgradeFun(); });
    handlers_.Attach(*this, closeBtn, [this] { closeFun(); });
}

void SkillUI::Start() {
    // Reuses the language handler for the first label; it ignores both arguments, so empty ones
    // will do.
    langChangeFun({}, {});
    entries_ = BuildSkillList(*this, tmp.Get(), UIViewExtended::GetPBData(*this));
}

void SkillUI::OnDestroy() {
    handlers_.Clear();
    ta.reset();
    UIView::OnDestroy();
}

void SkillUI::langChangeFun(std::string_view eventName, const GameLib::Event::EventData& data) {
    (void)eventName;
    (void)data;
    ScreenWidgets::Show(upgradeBtnText, UIViewExtended::GetLang(*this, LanguageKey::towerUI_label2));
}

// Level-dependent figures are computed from the level read here, so calling this again with the
// same skill refreshes them after a raise.
void SkillUI::selectSkill(const GameLib::Data::SkillConfig& sc) {
    selectSC = &sc;
    const std::int32_t lv = GameGlobalData::getSkillLv(sc.Id());
    if (engine::Image* image = skillIcon.Get())
        image->SetSprite(ta ? ta->getSpriteByName(std::to_string(sc.Id())) : nullptr);
    ScreenWidgets::Show(lvText, "Lv" + std::to_string(lv));
    ScreenWidgets::Show(nameText, UIViewExtended::GetLang(*this, LanguageKey::skillName_.Key(sc.Id())));
    ScreenWidgets::Show(descText, GameGlobalData::getSkillDesc(sc, lv));
    // The cast makes this a floating-point division: a stored 45 shows as 1.5, not 1.
    ScreenWidgets::Show(cdText, fmt::format("{}", static_cast<double>(GameGlobalData::getSkillCD(sc, lv)) / 30.0));
    ScreenWidgets::Show(upgradeGoldText,
                        LibUtil::ShowDoubleInShortString(GameGlobalData::getSkillUpgradeCostGold(sc, lv)));
    ScreenWidgets::Show(attackText, LibUtil::ShowDoubleInShortString(GameGlobalData::getSkillAttack(sc, lv)));
    ScreenWidgets::Show(targetNumText, std::to_string(sc.FindTargetCount()));
}

// Checks run from cheapest to dearest outcome: nothing selected, top level reached, then the gold.
// Gold is taken and the level raised only after all of them pass.
void SkillUI::upgradeFun() {
    if (selectSC == nullptr)
        return;
    const GameLib::Data::SkillConfig& sc = *selectSC;
    const std::int32_t lv = GameGlobalData::getSkillLv(sc.Id());
    // With a MaxLv of 10, level 9 may still be raised and level 10 is refused.
    if (lv >= sc.MaxLv()) {
        GameControl::showTooltipByKey(LanguageKey::skillUI_lable1, 0.5f, 0.5f);
        engine::Log::Debug("升级到了最大等级上限了！！！");
        return;
    }
    // The price is paid in the running battle's gold; outside a battle there is none.
    const auto cost = static_cast<std::int32_t>(GameGlobalData::getSkillUpgradeCostGold(sc, lv));
    GameLogic::Game::Level* level = GameControl::currentLevel();
    // No running battle and too little gold both fall through to the same tooltip below.
    if (level != nullptr && level->hasGold(cost)) {
        level->MinusGold(cost);
        GameGlobalData::upgradeSkillLvOne(sc.Id());
        // Shows the new level's figures and the next price.
        selectSkill(sc);
        GameControl::playSound(GameLogic::Data::SoundName::upgrade);
        return;
    }
    GameControl::showTooltipByKey(LanguageKey::skillUI_lable2, 0.5f, 0.5f);
    engine::Log::Debug("金币不足!无法升级技能");
}

void SkillUI::closeFun() {
    UIManager::closeUI(UIName::skillui);
}
