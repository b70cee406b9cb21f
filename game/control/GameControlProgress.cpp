// The controller's start, its fixed-step loop with the autosave, the progress record's read
// and write, the ad rewards, and the end and reset of a game.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "data/store/DefaultConfigKey.hpp"
#include "data/store/StorageData.hpp"
#include "engine/core/FreedMemory.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/GameConst.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/ProgressRecord.hpp"
#include "game/data/SoundName.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "game/map/GameMap.hpp"
#include "screens/PromptUI.hpp"
#include "screens/UIName.hpp"
#include "units/heroes/Hero.hpp"
#include "units/links/WuXingTransport.hpp"

namespace GameLogic::Control {

namespace {

using GameLib::Data::DataManager;
using GameLib::Data::DefaultConfigKey;
using GameLib::Event::EventCenter;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameProgressInfo;
using GameLogic::Data::PBData;
using GameLogic::Data::SoundName;

std::string RequiredVersion() {
    std::optional<std::string> version =
        DataManager::getDefaultConfigValueByKey(DefaultConfigKey::gameProVersion);
    if (!version)
        throw std::runtime_error(
            fmt::format("the default configuration has no \"{}\"", DefaultConfigKey::gameProVersion));
    return *version;
}

PBData& RequiredHolder() {
    PBData* holder = GameControl::pb();
    if (holder == nullptr)
        throw std::runtime_error("the config holder \"LoadPBData\" is not registered");
    return *holder;
}

// The version stamp comes from the save file: only a plain word may become part of a file name.
std::string FileSafe(std::string_view text) {
    std::string safe;
    for (char c : text.substr(0, 32))
        safe += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') ? c : '_';
    return safe.empty() ? "unknown" : safe;
}

// Before a fresh progress replaces one of another version, the save file as it stands is kept
// beside it as tmp.trn.v<old version>, so an update never silently loses a player's progress.
// Builds of two versions may take turns: a version's later copies are numbered
// (tmp.trn.v1.~2~, ...) rather than written over the first.
void KeepOldSave(std::string_view oldVersion) {
    if (!DataManager::sd || DataManager::sd->path().empty())
        return;
    std::error_code error;
    if (!std::filesystem::is_regular_file(DataManager::sd->path(), error))
        return;
    try {
        const std::string kept = DataManager::sd->keepCopy(".v" + FileSafe(oldVersion));
        engine::Log::Warning(fmt::format("the save of version {} is kept as {}", oldVersion, kept));
    } catch (const std::exception& failure) {
        engine::Log::Error(
            fmt::format("could not keep the save of version {}: {}", oldVersion, failure.what()));
    }
}

}  // namespace

std::unique_ptr<GameLogic::Map::Unit::WuXingTransport> GameControl::wxT_;

GameLogic::Game::GameMap* GameControl::gameMap() {
    return gameMap_.Get();
}

void GameControl::Start() {
    gameMap_ = nullptr;
    mainScenery_.clear();
    for (engine::GameObject* root : engine::World::Current().Roots()) {
        if (root->tag == GameLogic::Data::GameConst::MainSceneryTag)
            mainScenery_.emplace_back(root);
        if (gameMap_.Get() == nullptr)
            if (auto* map = root->GetComponentInChildren<GameLogic::Game::GameMap>(true))
                gameMap_ = map;
    }
    if (GameLogic::Game::GameMap* map = gameMap_.Get())
        map->updateMapList();

    IsPause = false;
    _frameTime = kLogicStep;

    if (!subscribed_) {
        EventCenter::addListener(GameLogic::Data::GameLogicEventConst::googleAdsRewardEvent,
                                 &GameControl::adsFun);
        EventCenter::addListener(GameLogic::Data::GameLogicEventConst::towerNum_change,
                                 &GameControl::towerNumChange);
        subscribed_ = true;
    }

    _pb = dynamic_cast<PBData*>(DataManager::getData(PBData::name));
    PBData& holder = RequiredHolder();
    const std::string version = RequiredVersion();
    const std::shared_ptr<GameProgressInfo>& stored = holder.GamePro();
    if (!stored || stored->Version() != version) {
        engine::Log::Debug("当前存档的版本号和当前游戏不符，无法读取存档。将重新建立存档，以前存档将被删除");
        if (stored)
            KeepOldSave(stored->Version());
        auto fresh = std::make_shared<GameProgressInfo>();
        fresh->set_Diamond(0);
        fresh->set_Version(version);
        fresh->set_ToBattleHeroId(-1);
        holder.set_GamePro(std::move(fresh));
    }
    readGameProgress();
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::readGameProgressComplete);
    GameLib::View::UIManager::openUI(std::string(UIName::mainui));
    showHero();
}

void GameControl::readGameProgress() {
    const GameProgressInfo& record = *RequiredHolder().GamePro();
    diamond = record.Diamond();
    getFreeGoldTimestamp = record.GetFreeGoldTimestamp();
    GameLogic::Data::ProgressRecord::read(record);
    wxT_ = std::make_unique<GameLogic::Map::Unit::WuXingTransport>();
    wxT_->load(record.Wuxing());
}

void GameControl::saveGameProgress() {
    PBData& holder = RequiredHolder();
    if (!holder.GamePro())
        throw std::logic_error("there is no progress record to save");
    GameProgressInfo& record = *holder.GamePro();
    record.set_Version(RequiredVersion());
    record.set_Diamond(diamond);
    record.set_GetFreeGoldTimestamp(getFreeGoldTimestamp);
    GameLogic::Data::ProgressRecord::write(record);
    if (wxT_) {
        GameLogic::Data::WuXingSD links;
        wxT_->save(links);
        record.set_Wuxing(std::move(links));
    }
    holder.saveGameProgress();
}

void GameControl::OnFrameUpdate() {
    // The world destroys at the end of a frame, so the battle left in the last one is gone now.
    if (releaseFreedMemory_) {
        releaseFreedMemory_ = false;
        engine::ReturnFreedMemoryToSystem();
    }
    if (isLoseFocus || IsPause)
        return;
    _timeDelayCounter += engine::Time::Current().deltaTime();
    // A step that throws ends this frame's steps and reaches the frame loop, which reports it;
    // the frame still counts, so that one faulty effect cannot stop the progress being saved.
    std::exception_ptr stepFailure;
    try {
        // No cap: a long frame catches up in full.
        while (_timeDelayCounter >= _frameTime && _frameTime > 0.0f) {
            _timeDelayCounter -= _frameTime;
            // Units made in the last step start before this one steps them.
            engine::World::Current().FlushStarts();
            if (GameLogic::Game::Level* level = currentLevel())
                level->OnFrameUpdate();
            EffectManager::OnFrameUpdate();
            GameGlobalData::OnFrameUpdate();
        }
    } catch (...) {
        stepFailure = std::current_exception();
    }
    if (++saveDataFrame >= kAutosaveFrames) {
        saveDataFrame = 0;
        saveGameProgress();
    }
    if (stepFailure)
        std::rethrow_exception(stepFailure);
}

void GameControl::quit() {
    saveGameProgress();
}

void GameControl::adsFun(std::string_view, const std::any& data) {
    const auto* key = std::any_cast<std::string>(&data);
    if (key == nullptr)
        return;
    if (*key == openGame_ads || *key == adsRewardGold) {
        // Gold goes to the running battle; outside one the reward pays nothing but its sound.
        if (GameLogic::Game::Level* level = currentLevel())
            level->AddGold(getOpenGameRewardGold());
        playSound(SoundName::gold1, nullptr, 0);
    } else if (*key == adsRewardDiamond) {
        AddDiamond(10);
        playSound(SoundName::gold1, nullptr, 0);
    }
}

void GameControl::towerNumChange(std::string_view, const std::any&) {
    if (wxT_)
        wxT_->towerChange();
}

void GameControl::showTooltip(const std::string& text, float delay, float duration) {
    engine::GameObject& screen = GameLib::View::UIManager::openUI(std::string(UIName::promptui));
    GameLib::View::UIManager::setUITopShow(UIName::promptui);
    if (auto* prompt = screen.GetComponent<PromptUI>())
        prompt->setTooltip(text, delay, duration);
}

void GameControl::showTooltipByKey(std::string_view key, float delay, float duration) {
    showTooltip(getLang(key), delay, duration);
}

void GameControl::unsubscribe() {
    EventCenter::removeListener(GameLogic::Data::GameLogicEventConst::googleAdsRewardEvent,
                                &GameControl::adsFun);
    EventCenter::removeListener(GameLogic::Data::GameLogicEventConst::towerNum_change,
                                &GameControl::towerNumChange);
    subscribed_ = false;
}

void GameControl::End() {
    unsubscribe();
    Pause();
    if (GameLogic::Map::Unit::Hero* hero = battleHero_.Get())
        hero->DestroySelf();
    battleHero_ = nullptr;
    BackMainScenen();
    UnPause();
}

void GameControl::resetGameProgress() {
    End();
    RequiredHolder().set_GamePro(nullptr);
    Start();
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::technology_change, std::int32_t{1003});
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::gold_change);
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::level_change);
}

void GameControl::ResetForTests() {
    CurrentGameChannel = GameChannel::ChannelAndroid;
    activeSkill = nullptr;
    isLoseFocus = false;
    diamond = 0;
    GameCamp = 1;
    IsPause = true;
    releaseFreedMemory_ = false;
    saveDataFrame = 0;
    getFreeGoldTimestamp = 0;
    _frameTime = kLogicStep;
    _timeDelayCounter = 0.0f;
    _pb = nullptr;
    gameMap_ = nullptr;
    mainScenery_.clear();
    currentLevel_ = nullptr;
    battleHero_ = nullptr;
    wxT_.reset();
    _serverTime = 0;
    _startTime = 0.0;
    wallClock_ = nullptr;
    if (subscribed_)
        unsubscribe();
}

}  // namespace GameLogic::Control

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Game, "GameLogic::Control::GameControl",
                                   [] { GameLogic::Control::GameControl::ResetForTests(); });

}  // namespace
