/*
 * Keeps the HUD's counters in step with the running level. Each component subscribes in Awake,
 * does its first work in Start and gives its subscriptions back in OnDestroy. The gold, life and
 * wave handlers ignore the event's payload and read the level again, so an event only says that
 * something changed and a repeated one does no harm. Gold and debris also turn their icon's screen
 * point into a world point and leave it in GameGlobalData, where other code can read it.
 */
#include "screens/battle/Counters.hpp"

#include <cmath>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/HudCanvas.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;

namespace {

// A label that does not resolve is skipped, so a layout may leave one out.
void Show(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get())
        shown->SetText(std::move(text));
}

// The world point under a HUD widget at the main camera's distance from the ground's z = 0,
// or nothing without a camera or widget.
bool WorldPointOf(const engine::Ref<engine::Image>& widget, engine::Vector3& out) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Image* icon = widget.Get();
    // On failure `out` is not touched, so a point published earlier stays in force.
    if (camera == nullptr || icon == nullptr)
        return false;
    // A widget's world position is its screen point in pixels.
    const engine::Vector3 at = icon->transform().position();
    // The depth is a distance and must be positive whichever side of the ground the camera is on:
    // a camera at z = -10 gives 10.
    const float depth = std::fabs(camera->transform().position().z);
    out = camera->ScreenToWorldPoint(engine::Vector3(at.x, at.y, depth));
    return true;
}

}  // namespace

// ---- GoldUI ----

void GoldUI::Awake() {
    _canvas = HudCanvas::Find(*this);
    EventCenter::addListener(GameLogicEventConst::gold_change, *this, &GoldUI::goldChangeFun);
    EventCenter::addListener(GameLogicEventConst::cameraScale, *this, &GoldUI::cameraScaleFun);
}

// Names the same event, object and method pairs as Awake. A subscription added there needs its
// removal here, or it would outlast the component.
void GoldUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::gold_change, *this, &GoldUI::goldChangeFun);
    EventCenter::removeListener(GameLogicEventConst::cameraScale, *this, &GoldUI::cameraScaleFun);
}

void GoldUI::Start() {
    showGold();
    // The first point has to be published here, since cameraScale may not come before the first
    // coin needs a target.
    publishCoinPos();
}

void GoldUI::goldChangeFun(std::string_view, const GameLib::Event::EventData&) {
    showGold();
}

// The icon keeps its place on the screen while the camera's scale changes, so the world point
// under it moves and must be worked out again.
void GoldUI::cameraScaleFun(std::string_view, const GameLib::Event::EventData&) {
    publishCoinPos();
}

void GoldUI::showGold() {
    // Without a level the label keeps its last text instead of falling to zero.
    if (const GameLogic::Game::Level* level = GameControl::currentLevel())
        Show(goldText, std::to_string(level->gold));
}

void GoldUI::publishCoinPos() {
    // Writes straight into the shared point. The result is ignored because a failed conversion
    // leaves the old value there.
    WorldPointOf(goldIcon, GameLogic::Data::GameGlobalData::goldCoinPos);
}

// ---- CastleHPUI ----

void CastleHPUI::Awake() {
    EventCenter::addListener(GameLogicEventConst::life_change, *this, &CastleHPUI::lifeChangeFun);
}

void CastleHPUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::life_change, *this, &CastleHPUI::lifeChangeFun);
}

void CastleHPUI::Start() {
    showLife();
}

void CastleHPUI::lifeChangeFun(std::string_view, const GameLib::Event::EventData&) {
    showLife();
}

void CastleHPUI::openCastleTechnologyFun() {
    GameLib::View::UIManager::openUI(UIName::technologyui);
}

void CastleHPUI::showLife() {
    if (const GameLogic::Game::Level* level = GameControl::currentLevel())
        Show(hpText, std::to_string(level->life));
}

// ---- TowerNumUI ----

void TowerNumUI::Awake() {
    EventCenter::addListener(GameLogicEventConst::waveChange, *this, &TowerNumUI::waveChangeFun);
}

void TowerNumUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::waveChange, *this, &TowerNumUI::waveChangeFun);
}

void TowerNumUI::Start() {
    showWaves();
}

void TowerNumUI::waveChangeFun(std::string_view, const GameLib::Event::EventData&) {
    showWaves();
}

void TowerNumUI::showWaves() {
    // Both numbers are read together and the text is built whole: wave 3 of 10 gives "3/10".
    if (const GameLogic::Game::Level* level = GameControl::currentLevel())
        Show(numText, std::to_string(level->currentWaveNum) + "/" + std::to_string(level->totalWaveNum));
}

// ---- MonsterDebrisUI ----

void MonsterDebrisUI::Awake() {
    _canvas = HudCanvas::Find(*this);
    EventCenter::addListener(GameLogicEventConst::monsterDebrisNumChange, *this,
                             &MonsterDebrisUI::monsterDebrisNumChangeFun);
    EventCenter::addListener(GameLogicEventConst::cameraScale, *this, &MonsterDebrisUI::cameraScaleFun);
}

void MonsterDebrisUI::OnDestroy() {
    EventCenter::removeListener(GameLogicEventConst::monsterDebrisNumChange, *this,
                                &MonsterDebrisUI::monsterDebrisNumChangeFun);
    EventCenter::removeListener(GameLogicEventConst::cameraScale, *this, &MonsterDebrisUI::cameraScaleFun);
}

void MonsterDebrisUI::Start() {
    publishDebrisPos();
}

void MonsterDebrisUI::monsterDebrisNumChangeFun(std::string_view, const GameLib::Event::EventData&) {
    // The battle keeps no debris count yet, so there is nothing to show.
}

void MonsterDebrisUI::cameraScaleFun(std::string_view, const GameLib::Event::EventData&) {
    publishDebrisPos();
}

// Takes the same route as the gold icon's point but fills a separate shared value, so the two
// targets never overwrite each other.
void MonsterDebrisUI::publishDebrisPos() {
    WorldPointOf(Icon, GameLogic::Data::GameGlobalData::monsterDebrisPos);
}
