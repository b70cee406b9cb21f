/*
 * Writes one tower's figures into the panel on each setData(), with pictures from the sets loaded
 * in Awake(). Attack, reach, attack speed and price are asked of GameGlobalData, while level and
 * skills come straight from the row. The row is remembered so that skillFun() can pass its id on.
 */
#include "screens/catalogue/TowerInfoUI.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "framework/utils/LibUtil.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/ScreenWidgets.hpp"
#include "screens/UIName.hpp"
#include "screens/catalogue/CatalogueSprites.hpp"
#include "screens/skill/ChooseSkillUI.hpp"

using GameLib::Utils::LibUtil;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;

void TowerInfoUI::Awake() {
    ta = CatalogueSprites::Load(*this, GameLogic::Data::GameConst::skillIcon_Path);
    // Without a preview image the tower set is not loaded; towers_ stays null and the Show() call
    // in setData() does nothing.
    if (preview)
        towers_ = CatalogueSprites::Load(*this, GameLogic::Data::GameConst::towerIcon_Path);
}

void TowerInfoUI::setData(const GameLib::Data::TowerConfig& config) {
    // Keeps the address, not a copy: the row must live as long as the panel may use it.
    tc = &config;
    ScreenWidgets::Show(nameLabel, GameControl::getLang(LanguageKey::towerName_.Key(config.Id())));
    ScreenWidgets::Show(LvText, "Lv" + std::to_string(config.Level()));
    ScreenWidgets::Show(descText, GameControl::getLang(LanguageKey::towerDesc_.Key(config.Id())));
    ScreenWidgets::Show(atkText, LibUtil::ShowDoubleInShortString(GameGlobalData::GetTowerMinAttack(config, false)) +
                                     "-" +
                                     LibUtil::ShowDoubleInShortString(GameGlobalData::GetTowerMaxAttack(config, false)));
    ScreenWidgets::Show(attackRangeText, fmt::format("{}", GameGlobalData::GetTowerAttackRange(config)));
    ScreenWidgets::Show(attackSpeedText, std::to_string(GameGlobalData::GetTowerAttackSpeed(config)));
    ScreenWidgets::Show(BuildCostGoldText,
                        LibUtil::ShowDoubleInShortString(GameGlobalData::getBuildTowerCostGold(config)));
    CatalogueSprites::Show(preview, towers_, std::to_string(config.Id()));
    const auto& skills = config.Skills();
    // Runs over the layout's rows, not the skills, so rows left from a tower with more skills get
    // hidden. With four rows and skills {7, -1, 9}, rows 0 and 2 show while 1 and 3 are hidden;
    // skills beyond the last row are not shown.
    for (std::size_t j = 0; j < skillGO.size(); ++j) {
        engine::GameObject* row = skillGO[j].Get();
        if (row == nullptr)
            continue;
        const bool shown = j < skills.size() && skills[j] != -1;
        row->SetActive(shown);
        if (!shown)
            continue;
        const std::int32_t skill = skills[j];
        // The icon and description lists may be shorter than skillGO, so each is checked by
        // itself.
        if (j < skillIconImages.size())
            CatalogueSprites::Show(skillIconImages[j], ta, std::to_string(skill));
        if (j < skillDescs.size())
            ScreenWidgets::Show(skillDescs[j], GameControl::getLang(LanguageKey::skillDesc_.Key(skill)));
    }
}

void TowerInfoUI::skillFun() {
    // No tower has been set before the first setData().
    if (tc == nullptr)
        return;
    // The screen is opened first, and the id goes to its component afterwards.
    if (ChooseSkillUI* choice =
            GameLib::View::UIManager::openUI(UIName::chooseskillui).GetComponent<ChooseSkillUI>())
        choice->setTowerId(tc->Id());
}
