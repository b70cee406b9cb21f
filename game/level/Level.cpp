/*
 * Builds one battle from a map record, runs it one logic step at a time and tears it down. Init
 * reads the record, lays out bases, waves, lanes, parts and road ribbons, and sets the wave index
 * to 0, which lets OnFrameUpdate work. A step checks for defeat, readies the next wave group or
 * declares victory, then steps the spawning waves and the units. Gold and life change through the
 * Add and Minus methods, which announce the change as an event. Both endings meet in gameOver;
 * Dispose clears units and effects afterwards.
 */
#include "game/level/Level.hpp"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/map/MapView.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/GameOverUI.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"
#include "units/towers/TowerTree.hpp"

namespace GameLogic::Game {

namespace {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameGlobalData;
using GameLogic::Data::GameLogicEventConst;
using GameLogic::Data::TemplatePath;

// Map coordinates are flat: their second component becomes world z and the height is 0, so (3, 5)
// lies at (3, 0, 5).
engine::Vector3 Ground(const engine::Vector2& point) {
    return {point.x, 0.0f, point.y};
}

engine::Vector3 Ground(const GameLib::Data::Point& point) {
    return {point.X(), 0.0f, point.Y()};
}

// Tints one object through its renderer's property block, so other objects sharing the material
// keep their colour. An object without a MeshRenderer is left alone.
void SetBaseColor(engine::GameObject& object, const GameLib::Data::MapColor& color) {
    auto* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr)
        return;
    engine::MaterialPropertyBlock block;
    // The current block is read first because SetPropertyBlock replaces it whole; other overrides
    // would be lost otherwise.
    renderer->GetPropertyBlock(block);
    block.SetColor("_BaseColor", engine::Color(color.R(), color.G(), color.B(), color.A()));
    renderer->SetPropertyBlock(block);
}

}  // namespace

Level::Level() : _tTree(std::make_unique<GameLogic::Map::Unit::TowerTree>()) {}

// Defined here, where TowerTree is a complete type; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
Level::~Level() = default;

// Expects id to be set. Tower bases and waves are appended to what the lists already hold, while
// the lanes are rebuilt from empty, so a derived level that fills the lists first keeps its bases
// and waves but not its lanes.
void Level::Init() {
    if (_pb == nullptr)
        _pb = GameControl::pb();
    if (_pb == nullptr)
        throw std::logic_error("a level was built before the config holder is registered");
    const GameLib::Data::MapData& map = _pb->getMapData(id);

    gold = map.Gold();
    life = map.Life();
    limitTowerLv = map.LimitTowerLv();
    limitTowerIDs.assign(map.LimitTowerIDs().begin(), map.LimitTowerIDs().end());

    // The limits work as a level cap plus a list of exclusions: with a cap of 2, a level 3 tower
    // is not unlocked here, nor is a level 1 tower whose id is listed. Nothing is locked again by
    // this loop.
    for (const auto& entry : _pb->getTowers()) {
        const GameLib::Data::TowerConfig& tower = entry.second;
        if (tower.Level() <= limitTowerLv &&
            std::find(limitTowerIDs.begin(), limitTowerIDs.end(), tower.Id()) == limitTowerIDs.end())
            GameGlobalData::unlockTower(tower.Id());
    }

    buildTowerHolders(map);
    if (const GameLib::Data::Waves* waves = map.Waves()) {
        for (const GameLib::Data::WaveConfig& record : waves->Data()) {
            Waves.push_back(std::make_unique<GameLogic::Map::Unit::Wave>(record, *this));
            for (const GameLib::Data::WaveMonster& entry : record.Monsters())
                GameGlobalData::unlockMonster(entry.MonsterId());
        }
    }
    buildWays(map);
    buildParts(map);
    buildRoads(map);
    if (const GameLib::Data::MapColor* color = map.MapBgColor())
        if (engine::GameObject* plane = mapPlane.Get())
            SetBaseColor(*plane, *color);

    _currentWaveIndex = 0;
    totalWaveNum = 0;
    currentWaveNum = 0;
    // Waves with delay 0 join the group before them and are not counted: delays 5, 0, 0, 3 make
    // two groups.
    for (const auto& wave : Waves)
        if (wave->getWC().Delay() >= 1)
            ++totalWaveNum;
    // Comes after buildWays because createHero takes its position from lane 0 of road 0. An id of
    // -1 means no hero enters with the battle.
    if (GameGlobalData::ToBattleHeroId != -1)
        createHero(GameGlobalData::ToBattleHeroId);
}

void Level::buildTowerHolders(const GameLib::Data::MapData& map) {
    for (const GameLib::Data::Point& point : map.TowerPos()) {
        auto& holder = GameControl::CreateFromTemplate<GameLogic::Map::Unit::TowerHolder>(
            "towerHolder", TemplatePath::towerholder);
        holder.transform().SetPosition(Ground(point));
        holder.currentLevel = this;
        TowerHolders.emplace_back(&holder);
    }
}

// Each road becomes a Way with one Waypoint per lane, points in record order. Lane 1 serves as the
// centre lane and its first two points are read without a check, so the record must supply them.
void Level::buildWays(const GameLib::Data::MapData& map) {
    Ways.clear();
    for (const GameLib::Data::Road& road : map.Road()) {
        Way& way = Ways.emplace_back();
        for (const GameLib::Data::Waypoints& lane : road.Waypoints()) {
            Waypoint& waypoint = way.wayPoints.emplace_back();
            for (const GameLib::Data::Point& point : lane.Points())
                waypoint.points.emplace_back(point.X(), point.Y());
        }
        // The marker stands halfway along the first stretch of the centre lane,
        // facing the road.
        const std::vector<engine::Vector2>& centre = way.wayPoints[1].points;
        auto& marker = GameControl::CreateFromTemplate<engine::Transform>("startPos", TemplatePath::startPos);
        marker.SetParent(&transform(), true);
        marker.SetPosition(Ground((centre[0] + centre[1]) / 2.0f));
        marker.LookAt(Ground(centre[1]), engine::Vector3::up);
    }
}

void Level::buildParts(const GameLib::Data::MapData& map) {
    for (const GameLib::Data::MapPart& part : map.Parts()) {
        // A part whose key has no config row is skipped, and the rest of the map is still built.
        const GameLib::Data::MapPartConfig* row = _pb->getMapPartConfig(part.Key());
        if (row == nullptr)
            continue;
        auto& object = GameControl::CreateFromTemplate<engine::Transform>(part.Key(), row->Path());
        object.SetPosition({part.X(), 0.0f, part.Y()});
        // Only the turn about the vertical axis comes from the record; the template's own x and z
        // angles are kept.
        const engine::Vector3 angles = object.eulerAngles();
        object.SetEulerAngles({angles.x, part.Ry(), angles.z});
        // A y or z scale of 0 or less falls back to the x scale: 2, 0, 3 gives (2, 2, 3).
        object.SetLocalScale(
            {part.Sx(), part.Sy() > 0.0f ? part.Sy() : part.Sx(), part.Sz() > 0.0f ? part.Sz() : part.Sx()});
        object.SetParent(&transform(), true);
        if (part.Key() == "mofazhu" || part.Key() == "fuzhuta")
            addPlacedTower(object, part.Key());
    }
}

void Level::buildRoads(const GameLib::Data::MapData& map) {
    engine::GameObject* plane = mapPlane.Get();
    // Without a ground plane the ribbons get no parent, and they are still built.
    engine::Transform* ribbonParent = plane != nullptr ? plane->transform().parent() : nullptr;
    const auto& roads = map.Road();
    for (std::size_t i = 0; i < roads.size(); ++i) {
        auto& ribbon = GameControl::CreateFromTemplate<GameLogic::UI::MapEditorUI::CurveMeshBuilder>(
            "road" + std::to_string(i), TemplatePath::road);
        ribbon.transform().SetParent(ribbonParent, true);
        for (const GameLib::Data::Point& point : roads[i].Curve())
            ribbon.nodeList.emplace_back(point.X(), point.Y());
        ribbon.BuildMesh();
        if (const GameLib::Data::MapColor* color = map.RoadColor())
            SetBaseColor(ribbon.gameObject(), *color);
    }
}

// Loss is tested before the schedule, so if the last life and the last monster go in the same
// step, the next step ends in defeat. An index of -1 means Init has not finished.
void Level::OnFrameUpdate() {
    if (isFinish || _currentWaveIndex == -1)
        return;
    if (life <= 0) {
        gameOver(false);
        return;
    }
    if (_currentActiveWaves.empty())
        scheduleWaves();
    // scheduleWaves may just have won the battle; the units must not step after that.
    if (isFinish)
        return;
    // Walks backwards so that an erase shifts only entries already visited. A finished wave leaves
    // the list one step after finishing at the earliest, and the next group's countdown waits
    // until the list is empty.
    for (std::size_t i = _currentActiveWaves.size(); i-- > 0;) {
        GameLogic::Map::Unit::Wave* wave = _currentActiveWaves[i];
        if (wave->isFinish)
            _currentActiveWaves.erase(_currentActiveWaves.begin() + static_cast<std::ptrdiff_t>(i));
        else if (startNextWave)
            wave->OnFrameUpdate();
    }
    stepTowers();
    stepSoldiers();
    stepHero();
    stepEnemies();
}

// Runs only while no wave is active. A delay of N lets N steps pass and readies the group on the
// following one: with delay 1 the first call counts to 1 and returns, the second starts the wave.
void Level::scheduleWaves() {
    const auto count = static_cast<std::int32_t>(Waves.size());
    if (_currentWaveIndex < count) {
        if (_waveFinishFrameCounter < Waves[static_cast<std::size_t>(_currentWaveIndex)]->getWC().Delay()) {
            ++_waveFinishFrameCounter;
            return;
        }
        _waveFinishFrameCounter = 0;
        do {
            GameLogic::Map::Unit::Wave& wave = *Waves[static_cast<std::size_t>(_currentWaveIndex)];
            // The raw pointer stays valid when Waves grows, because each wave is held there by its
            // own unique_ptr.
            _currentActiveWaves.push_back(&wave);
            wave.Start();
            ++_currentWaveIndex;
        } while (_currentWaveIndex < count &&
                 Waves[static_cast<std::size_t>(_currentWaveIndex)]->getWC().Delay() == 0);
        // The new group is active but spawns nothing until startNextWave is set again.
        startNextWave = false;
        ++currentWaveNum;
        EventCenter::dispatchEvent(GameLogicEventConst::waveChange);
    } else if (Enemies.empty()) {
        gameOver(true);
    }
}

void Level::AddGold(std::int32_t value) {
    using GameLogic::Data::BuffType;
    // The doubling holds while server time is before the stored end; an end of 0 or less means no
    // such buff.
    const std::int64_t end = GameGlobalData::GetStatusTime(BuffType::DoubleGoldDuration);
    if (end > 0 && GameControl::ServerTime() < end)
        value *= 2;
    gold += value;
    EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

void Level::MinusGold(std::int32_t value) {
    gold = std::max(gold - value, 0);
    EventCenter::dispatchEvent(GameLogicEventConst::gold_change);
}

// Lives stop at 0. The defeat itself is declared by the next OnFrameUpdate, not here.
void Level::MinusLife(std::int32_t value) {
    life = std::max(life - value, 0);
    EventCenter::dispatchEvent(GameLogicEventConst::life_change);
}

std::int32_t Level::getStarNum(std::int32_t lives) {
    if (lives >= 18)
        return 3;
    if (lives >= 5)
        return 2;
    if (lives >= 1)
        return 1;
    return 0;
}

std::int32_t Level::getStarNum() const {
    return getStarNum(life);
}

void Level::gameOver(bool won) {
    engine::Log::Debug(won ? "you win!!!!!!!!!!!!!!" : "you lose!!!!!!!!!!!!");
    // Set first, so later steps return at once and the battle cannot end twice through
    // OnFrameUpdate.
    isFinish = true;
    GameControl::resetBattleItemStatuses();
    const std::int32_t stars = won ? getStarNum() : 0;
    // The stars are the progress's as soon as the battle is won, whichever screen
    // the player leaves by (restart included); the store keeps the better of the
    // old and the new count.
    if (won)
        GameGlobalData::addLevelStar(id, stars);
    // The menus and the info panel go with the battle, not left under the game-over screen.
    GameLogic::Map::MapView::CloseMenus();
    engine::GameObject& screen = GameLib::View::UIManager::openUI(UIName::gameoverui);
    if (GameOverUI* over = screen.GetComponent<GameOverUI>())
        over->setData(won, stars);
}

void Level::OnDestroy() {
    Dispose();
}

void Level::Dispose() {
    // The controller's call and the later OnDestroy both arrive here; the second does nothing.
    if (disposed_)
        return;
    disposed_ = true;
    limitTowerIDs.clear();
    // A base may already be gone or queued for destruction, for example after it was built on, so
    // both cases are skipped.
    for (const auto& holder : TowerHolders)
        if (GameLogic::Map::Unit::TowerHolder* base = holder.Get();
            base && !base->gameObject().IsDestroyPending())
            engine::Destroy(base->gameObject());
    TowerHolders.clear();
    selectTowerHolder = nullptr;
    disposeTowers();
    disposeSoldiers();
    disposeHero();
    disposeEnemies();
    _currentActiveWaves.clear();
    // Comes last so that effects registered while the units are disposed are released too.
    GameLogic::Control::EffectManager::removeAll();
}

}  // namespace GameLogic::Game
