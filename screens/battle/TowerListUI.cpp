/*
 * Fills the build menu once and animates a menu's opening. TowerListUI gives each entry its
 * configuration row and lock state in Start, while MenuScaleIn works on its own, resetting the
 * scale in OnEnable and growing it in Update.
 */
#include "screens/battle/TowerListUI.hpp"

#include <algorithm>

#include "data/config/PBData.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "game/control/GameControl.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/TowerListItem.hpp"

using GameLogic::Control::GameControl;

void TowerListUI::Start() {
    const GameLogic::Game::Level* level = GameControl::currentLevel();
    const GameLogic::Data::PBData* holder = GameControl::pb();
    if (level == nullptr || holder == nullptr)
        return;
    for (std::size_t i = 0; i < towers.size(); ++i) {
        TowerListItem* entry = towers[i].Get();
        if (entry == nullptr)
            continue;
        // The position in the list decides the tower: entry 2 gives 10011 + 20 = 10031.
        const std::int32_t id = 10011 + 10 * static_cast<std::int32_t>(i);
        // A tower absent from the configuration gives a null row, which shows its entry as locked.
        const GameLib::Data::TowerConfig* row =
            holder->getTowers().contains(id) ? &holder->GetTowerConfig(id) : nullptr;
        entry->setText(row, nullptr, row == nullptr || TowerListItem::IsLocked(*level, *row));
    }
}

void MenuScaleIn::OnEnable() {
    elapsed_ = 0.0f;
    transform().SetLocalScale(engine::Vector3(0.0f, 0.0f, 1.0f));
}

void MenuScaleIn::Update() {
    if (elapsed_ >= kSeconds)
        return;
    // The cap makes the last step land exactly on full size: 0.28 + 0.05 becomes 0.3, a scale of
    // 1.
    elapsed_ = std::min(kSeconds, elapsed_ + engine::Time::Current().unscaledDeltaTime());
    const float scale = elapsed_ / kSeconds;
    transform().SetLocalScale(engine::Vector3(scale, scale, 1.0f));
}
