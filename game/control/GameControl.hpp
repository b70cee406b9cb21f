#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/World.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "game/control/GameChannel.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::Game {
class GameMap;
class Level;
}  // namespace GameLogic::Game
namespace GameLogic::Map::Unit {
class ActiveSkill;
class Hero;
class Tower;
class WuXingTransport;
}  // namespace GameLogic::Map::Unit

namespace GameLogic::Control {

// The game's central controller: the game side of start-up (restore or create the player's
// progress, open the main menu), the fixed logic step of 1/30 s, the autosave, the player's
// diamonds, the ad rewards, the game clock, texts, tips, sounds and the creation of scene
// objects from templates. A static class: everything lives for the whole run.
//
// Main thread only.
class GameControl final {
public:
    GameControl() = delete;

    static inline GameChannel CurrentGameChannel = GameChannel::ChannelAndroid;
    static inline bool isLoseFocus = false;
    static inline std::int32_t diamond = 0;
    // 1 is the yang side of the element-clock panel, anything else the yin side.
    static inline std::int32_t GameCamp = 1;
    static inline bool IsPause = true;
    static inline std::int32_t saveDataFrame = 0;
    static inline const std::string openGame_ads = "OpenGame";
    static inline const std::string adsRewardDiamond = "adsRewardDiamond";
    static inline const std::string adsRewardGold = "adsRewardGold";
    static inline const std::string battleFail_ads = "battleFail";
    // Game-clock second of the last free-diamond reward (the shop's cooldown; saved).
    static inline std::int64_t getFreeGoldTimestamp = 0;
    // The active skill armed by a drag from the battle HUD's skill bar; none between drags. It
    // points into the progress model's cache of active skills.
    static inline GameLogic::Map::Unit::ActiveSkill* activeSkill = nullptr;
    // Rendered frames counted between autosaves.
    static constexpr std::int32_t kAutosaveFrames = 150;
    // One logic step: 1/30 s in single precision, as the game's numbers are.
    static constexpr float kLogicStep = 0.033333335f;

    // Start-up, loop and saving.
    static void Start();
    static void OnFrameUpdate();
    static void quit();
    static void readGameProgress();
    static void saveGameProgress();
    static void Pause() { IsPause = true; }
    static void UnPause() { IsPause = false; }
    static void End();
    static void resetGameProgress();

    // Diamonds.
    static void AddDiamond(std::int32_t value);
    static void MinusDiamond(std::int32_t value);
    static bool HasDiamond(std::int32_t value);

    // Ad rewards: the listener of "googleAdsRewardEvent" (data: the reward key as a string).
    static void adsFun(std::string_view eventName, const std::any& data);
    static std::int32_t getOpenGameRewardGold() { return 10; }
    static void towerNumChange(std::string_view eventName, const std::any& data);

    // The game clock: seconds since 1970-01-01, running on with the wall clock (the system's
    // UTC time, also across a suspend) from the last set; the difference is truncated to whole
    // seconds. It runs while the game is paused or unfocused.
    static std::int64_t ServerTime();
    static void SetServerTime(std::int64_t seconds);
    // The wall clock the game clock runs on, giving seconds since 1970-01-01 UTC; nullptr for
    // the system clock. The clock must outlive its use (tests).
    static void SetWallClock(const engine::Clock* clock);

    // Texts, tips and sounds.
    static std::string getLang(std::string_view key);
    static bool checkLang(std::string_view key);
    static void showTooltip(const std::string& text, float delay, float duration);
    static void showTooltipByKey(std::string_view key, float delay, float duration);
    static void playSound(std::string_view key, std::function<void()> onComplete = nullptr, int limit = 0);
    static void stopSound(std::string_view key);

    // Scene switching between the main scene and a battle. A map that cannot be played is
    // refused before anything changes: a floating tip, a log line naming the map and the reason,
    // and the player stays where they are.
    static void SwitchMap(std::int32_t id);
    // Plays the running battle's map again on a fresh HUD; nothing when no battle runs.
    static void RestartGame();
    // Leaves the battle for the main scene; nothing when no battle runs.
    static void BackMainScenen();
    // From the main scene into the map editor: the island hides, the editor's screen replaces
    // the main menu, the camera takes the battle's view of the ground. Nothing during a battle.
    static void switchMapEditor();
    // From the map editor back to the main scene; the island lays out its level buttons again,
    // so maps made in the editor are there to play.
    static void mapEditorBackToMainScene();
    // Makes the level of template "map/towermap/" + `name`.
    static GameLogic::Game::Level& loadMap(std::string_view name);
    // Disposes `level` at once (its units and effects are released now, not at the deferred
    // destruction) and destroys its object; clears currentLevel when it is the running one.
    static void unloadMap(GameLogic::Game::Level* level);
    // The running battle, or none in the main scene and the editor.
    static GameLogic::Game::Level* currentLevel();
    // A status that a battle item set for its duration ends with the battle: run when a battle
    // ends, is left and starts, whatever item effects still run.
    static void resetBattleItemStatuses();

    // The display hero: the hero in battle standing on the island of the main scene, shown and
    // hidden with the level-select map. It only stands there (no agent, taps ignored).
    static GameLogic::Map::Unit::Hero* battleHero();
    // createHero of the hero in battle, when there is one.
    static void showHero();
    // Makes the display hero of `id` from its row's template; an earlier one is left alone.
    static void createHero(std::int32_t id);
    // Dismisses the display hero (no death time); the hero screen calls it when the hero leaves
    // the battle line-up.
    static void heroRest();
    // The hero screen calls it when `heroId` joins the line-up.
    static void heroBattle(std::int32_t heroId);

    // The battle field of view for the window's aspect.
    static float getFieldOfView();

    // The level-select map of the scene and the element-link manager of the progress.
    static GameLogic::Game::GameMap* gameMap();
    static GameLogic::Map::Unit::WuXingTransport* wxT() { return wxT_.get(); }

    // Makes a root scene object from the template at `path`, names it, records it as a user of
    // the template's bundle and returns its `T`. A template without a `T` is an error naming
    // the path and the type.
    template <typename T>
    static T& CreateFromTemplate(std::string_view name, std::string_view path);

    // Makes the tower of template "tower/" + `id` under the object name `name` (the build menu
    // passes "tower"). The creator sets its id, element and level, places it and files it with
    // Level::AddTower.
    static GameLogic::Map::Unit::Tower& CreateTower(std::string_view name, std::int32_t id);

    // The config holder registered as "LoadPBData", fetched on first use; none before it is.
    static GameLogic::Data::PBData* pb();

    // Forgets every static value (tests; a new run in one process).
    static void ResetForTests();
    // Makes `level` the running battle without switching scenes (tests of the units that read it).
    static void SetCurrentLevelForTests(GameLogic::Game::Level* level);

private:
    static engine::GameObject& instantiateTemplate(std::string_view name, std::string_view path);
    [[noreturn]] static void missingComponent(std::string_view path, std::string_view type);
    // Whether map `id` can be played; when not, the tip and the log line.
    static bool checkMap(std::int32_t id);
    // The camera presets of the main scene and of a battle.
    static void applyMainCamera();
    static void applyBattleCamera();
    // Shows or hides the level-select map and the display hero.
    static void showMainScene(bool shown);
    // Undoes Start's two subscriptions.
    static void unsubscribe();

    // Fixed; Start sets it again. Never zero, so an early UnPause cannot spin the catch-up loop.
    static inline float _frameTime = kLogicStep;
    static inline float _timeDelayCounter = 0.0f;
    static inline GameLogic::Data::PBData* _pb = nullptr;
    static inline engine::Ref<GameLogic::Game::GameMap> gameMap_;
    static inline std::vector<engine::Ref<engine::GameObject>> mainScenery_;
    static inline engine::Ref<GameLogic::Game::Level> currentLevel_;
    static inline engine::Ref<GameLogic::Map::Unit::Hero> battleHero_;
    static std::unique_ptr<GameLogic::Map::Unit::WuXingTransport> wxT_;  // defined where complete
    static const engine::Clock& wallClock();

    static inline std::int64_t _serverTime = 0;
    // The wall clock's seconds at the last set; double, as seconds since 1970 need it.
    static inline double _startTime = 0.0;
    static inline const engine::Clock* wallClock_ = nullptr;
    static inline bool subscribed_ = false;
    // A battle was left: once its objects are gone, the memory they held goes back.
    static inline bool releaseFreedMemory_ = false;
};

template <typename T>
T& GameControl::CreateFromTemplate(std::string_view name, std::string_view path) {
    engine::GameObject& object = instantiateTemplate(name, path);
    T* component = object.GetComponent<T>();
    if (component == nullptr)
        missingComponent(path, typeid(T).name());
    return *component;
}

}  // namespace GameLogic::Control
