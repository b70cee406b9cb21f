#pragma once

#include <string_view>

namespace GameLogic::Data {

// The names of the game's events on the event centre. Each comment gives the data a listener
// receives (std::any; empty for none).
struct GameLogicEventConst final {
    GameLogicEventConst() = delete;

    // None. The controller has restored the progress.
    static constexpr std::string_view readGameProgressComplete = "readGameProgressComplete";
    // None. The running level's gold changed.
    static constexpr std::string_view gold_change = "goldChange";
    // None.
    static constexpr std::string_view diamond_change = "diamondChange";
    // None. Sent by the progress reset.
    static constexpr std::string_view level_change = "levelChange";
    // A tower id (int). Nobody sends it.
    static constexpr std::string_view towerMaxLevel_change = "towerMaxLevelChange";
    // None. A tower was added to or removed from the running level.
    static constexpr std::string_view towerNum_change = "towerNum_change";
    // The status id as a BuffType.
    static constexpr std::string_view status_change = "statusChange";
    // Nobody sends it.
    static constexpr std::string_view castleHP_change = "castleHP_change";
    // The technology id (int).
    static constexpr std::string_view technology_change = "technology_change";
    // The reward key (std::string), on the main thread.
    static constexpr std::string_view googleAdsRewardEvent = "googleAdsRewardEvent";
    // None.
    static constexpr std::string_view cameraScale = "cameraScale";
    // None.
    static constexpr std::string_view heroInBattleChange = "heroInBattleChange";
    // None. Nobody sends it.
    static constexpr std::string_view monsterDebrisNumChange = "monsterDebrisNumChange";
    // The hero id (int).
    static constexpr std::string_view heroUpgradeStar = "heroUpgradeStar";
    // The selected hero id (int; -1 for none).
    static constexpr std::string_view selectedHero = "selectedHero";
    // None. Nobody sends it.
    static constexpr std::string_view towerSkillChange = "towerSkillChange";
    // The ground point (engine::Vector3).
    static constexpr std::string_view gameSceneClick = "gameSceneClick";
    // A bool: true shows the build menu, false hides it.
    static constexpr std::string_view showTowerMenu = "showTowerMenu";
    // The tower whose upgrade menu to show, or none to hide it.
    static constexpr std::string_view showTowerUpgrader = "showTowerUpgrader";
    // The tower whose skill menu to show, or none to hide it.
    static constexpr std::string_view showTowerSkill = "showTowerSkill";
    // The info record of the tapped unit, or none to hide the panel.
    static constexpr std::string_view showSelectEntityInfo = "showSelectEntityInfo";
    // None.
    static constexpr std::string_view waveChange = "waveChange";
    // None.
    static constexpr std::string_view life_change = "life_change";
    // None. Best stars changed or were read.
    static constexpr std::string_view star_change = "star_change";
    // The monster id (int).
    static constexpr std::string_view monster_create = "monster_create";
    // None.
    static constexpr std::string_view waveBtn_Destroy = "waveBtn_Destroy";
};

}  // namespace GameLogic::Data
