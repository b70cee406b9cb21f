/*
 * Fills the skill menu for one tower. setData stores the tower, passes it to the sell button,
 * shows a row for each skill that has one, and decides whether the rally-flag button appears.
 * flagFun later uses the stored tower to place its flag, then hides the menu.
 */
#include "screens/battle/TowerSkillUI.hpp"

#include <algorithm>

#include "screens/battle/SellTower.hpp"
#include "screens/battle/TowerSkillItem.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/Tower.hpp"

using GameLogic::Map::Unit::Tower;

void TowerSkillUI::Awake() {
    if (engine::Button* button = flagBtn.Get())
        flagListener_ = button->onClick.AddListener(*this, [this] { flagFun(); });
}

void TowerSkillUI::OnDestroy() {
    if (engine::Button* button = flagBtn.Get(); button != nullptr && flagListener_ >= 0)
        button->onClick.RemoveListener(flagListener_);
    flagListener_ = -1;
}

void TowerSkillUI::setData(Tower& t) {
    tower = &t;
    if (SellTower* sell = sellTower.Get())
        sell->setData(&t);
    // Rows are reused between towers, so all are hidden first: a one-skill tower shown after a
    // three-skill one would otherwise keep two old rows.
    for (const engine::Ref<engine::GameObject>& row : child)
        if (engine::GameObject* object = row.Get())
            object->SetActive(false);
    bool showFlag = std::find(barracksIds.begin(), barracksIds.end(), t.id) != barracksIds.end();
    // A barracks gets the flag button straight away and no skill rows.
    if (!showFlag) {
        const auto& skills = t.skills.list;
        for (std::size_t i = 0; i < skills.size() && i < child.size(); ++i) {
            engine::GameObject* object = child[i].Get();
            // An empty skill slot leaves its row hidden; later skills keep their own row numbers
            // and do not move up.
            if (object == nullptr || !skills[i])
                continue;
            object->SetActive(true);
            if (auto* item = object->GetComponent<TowerSkillItem>())
                item->setData(skills[i]);
            if (std::find(rallySkills.begin(), rallySkills.end(), skills[i]->ID) != rallySkills.end())
                showFlag = true;
        }
    }
    if (engine::Button* button = flagBtn.Get())
        button->gameObject().SetActive(showFlag);
}

void TowerSkillUI::flagFun() {
    if (Tower* shownTower = tower.Get())
        GameLogic::Map::Unit::ArmyFlag::PlaceFor(*shownTower);
    gameObject().SetActive(false);
}
