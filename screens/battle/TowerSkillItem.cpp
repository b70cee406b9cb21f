/*
 * Shows one tower skill and sells its next level. setData keeps a weak pointer to the skill and
 * picks its picture, refresh draws the price and level marks, and onTap pays, raises the level and
 * draws again. Because the pointer is weak, refresh and onTap lock it first and do nothing once
 * the skill is gone.
 */
#include "screens/battle/TowerSkillItem.hpp"

#include <fmt/format.h>

#include <string>

#include "engine/core/Log.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/level/Level.hpp"
#include "screens/LanguageKey.hpp"
#include "units/skills/Skill.hpp"

using GameLogic::Control::GameControl;

void TowerSkillItem::Awake() {
    try {
        // Without the atlas the row can still show prices and sell levels; setData then leaves the
        // picture alone.
        itemAtals = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::skillIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        engine::Log::Warning(std::string("the skill menu has no skill pictures: ") + failure.what());
    }
    if (engine::Button* button = btn.Get())
        tapListener_ = button->onClick.AddListener(*this, [this] { onTap(); });
}

void TowerSkillItem::OnDestroy() {
    if (engine::Button* button = btn.Get(); button != nullptr && tapListener_ >= 0)
        button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
    itemAtals.reset();
}

void TowerSkillItem::setData(const std::shared_ptr<GameLogic::Map::Unit::Skill>& skill) {
    s = skill;
    if (engine::Image* picture = icon.Get(); picture != nullptr && itemAtals && skill)
        picture->SetSprite(itemAtals->getSpriteByName(std::to_string(skill->ID)));
    refresh();
}

void TowerSkillItem::refresh() {
    const std::shared_ptr<GameLogic::Map::Unit::Skill> skill = s.lock();
    if (!skill)
        return;
    // The upgrade cost is not asked for at the top level, where "MAX" takes its place.
    if (engine::Text* price = priceText.Get())
        price->SetText(skill->UpgradeMaxLv() ? std::string("MAX")
                                             : fmt::format("{}", skill->getUpgraderCostGold()));
    // A mark is lit when its index is below the level: at level 2, marks 0 and 1 are on and mark 2
    // is off.
    for (std::size_t i = 0; i < lvImage.size(); ++i)
        if (engine::GameObject* mark = lvImage[i].Get())
            mark->SetActive(static_cast<std::int32_t>(i) < skill->level);
}

void TowerSkillItem::onTap() {
    const std::shared_ptr<GameLogic::Map::Unit::Skill> skill = s.lock();
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (!skill || level == nullptr)
        return;
    if (skill->UpgradeMaxLv()) {
        engine::Log::Debug("技能等级最高了！");
        return;
    }
    // One converted cost serves both the check and the payment, so the amount taken is the amount
    // that was checked.
    const auto cost = static_cast<std::int32_t>(skill->getUpgraderCostGold());
    if (!level->hasGold(cost)) {
        GameControl::showTooltipByKey(LanguageKey::map_lable1, 0.5f, 0.5f);
        engine::Log::Debug("金币不足无法升级！");
        return;
    }
    level->MinusGold(cost);
    skill->UpgradeLevel();
    skill->isAutoRelease = true;
    // Drawn last, so the label and marks show the level just bought and the price of the one after
    // it.
    refresh();
}
