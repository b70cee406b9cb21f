// Switching between the main scene and a battle: screens, the level, the level-select map and
// the camera presets.
#include <string>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "framework/assets/EffectPool.hpp"
#include "framework/view/UIManager.hpp"
#include "game/camera/CameraControl.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/data/TemplatePath.hpp"
#include "game/level/Level.hpp"
#include "game/level/MapCheck.hpp"
#include "game/map/GameMap.hpp"
#include "screens/LanguageKey.hpp"
#include "screens/UIName.hpp"
#include "units/heroes/Hero.hpp"
#include "units/items/EffectHongYunDengLong.hpp"
#include "units/links/WuXingTransport.hpp"
#include "units/towers/Tower.hpp"

namespace GameLogic::Control {

namespace {

using GameLib::View::UIManager;
using GameLogic::Data::TemplatePath;
using GameLogic::Game::Level;

// One complete view: the first three fields go to the camera itself, the three pairs to its
// CameraControl. Apply takes the whole set, so a change of scene leaves no value of the previous
// view behind.
struct CameraPreset {
    engine::Vector3 position;
    engine::Vector3 rotation;
    float fieldOfView;
    engine::Vector2 zoom;
    engine::Vector2 moveHorizontal;
    engine::Vector2 moveVertical;
};

// Without a main camera the preset is dropped, not kept for later. A camera that has no
// CameraControl still gets its position, rotation and field of view.
void Apply(const CameraPreset& preset) {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return;
    camera->transform().SetPosition(preset.position);
    camera->transform().SetLocalEulerAngles(preset.rotation);
    camera->SetFieldOfView(preset.fieldOfView);
    if (auto* control = camera->gameObject().GetComponent<GameLogic::Map::CameraControl>()) {
        control->zoom = preset.zoom;
        control->moveHorizontal = preset.moveHorizontal;
        control->moveVertical = preset.moveVertical;
    }
}

}  // namespace

// Null means no battle is running, and RestartGame, BackMainScenen and switchMapEditor branch on
// that. Ask again after an unload instead of keeping the pointer.
Level* GameControl::currentLevel() {
    return currentLevel_.Get();
}

void GameControl::applyMainCamera() {
    Apply({{0.0f, 30.0f, 110.0f},
           {15.0f, 180.0f, 0.0f},
           60.0f,
           {30.0f, 60.0f},
           {0.0f, 0.0f},
           {110.0f, 110.0f}});
}

// The field of view is asked for at each call, unlike the fixed 60 of the main scene. The two
// views sit on opposite sides of the origin: z -48 with no turn here, z 110 with a turn of 180
// degrees there.
void GameControl::applyBattleCamera() {
    Apply({{0.0f, 43.0f, -48.0f},
           {45.0f, 0.0f, 0.0f},
           getFieldOfView(),
           {30.0f, 30.0f},
           {-31.0f, 41.0f},
           {-21.0f, 24.0f}});
}

void GameControl::showMainScene(bool shown) {
    if (GameLogic::Game::GameMap* map = gameMap())
        map->gameObject().SetActive(shown);
    for (const engine::Ref<engine::GameObject>& scenery : mainScenery_)
        if (engine::GameObject* root = scenery.Get())
            root->SetActive(shown);
    if (GameLogic::Map::Unit::Hero* hero = battleHero_.Get())
        hero->gameObject().SetActive(shown);
}

// The claims and the status are static and outlive a level, so SwitchMap, RestartGame and
// BackMainScenen clear them.
void GameControl::resetBattleItemStatuses() {
    GameLogic::Map::Unit::EffectHongYunDengLong::resetBonusClaims();
    GameLogic::Data::GameGlobalData::SetStatus(GameLogic::Data::BuffType::HongYunDengLong, 0.0f);
}

bool GameControl::checkMap(std::int32_t id) {
    GameLogic::Data::PBData* holder = pb();
    // Empty stands for playable. The order of the tests matters: the last one dereferences the
    // holder and looks up the id, which the first two have secured.
    std::optional<std::string> reason;
    if (holder == nullptr)
        reason = "the config holder is not registered";
    else if (!holder->mapDatas.Data().contains(id))
        reason = "there is no such map";
    else
        reason = GameLogic::Game::MapCheck::unplayableReason(holder->getMapData(id), *holder);
    if (!reason)
        return true;
    engine::Log::Warning(fmt::format("map {} cannot be played: {}", id, *reason));
    showTooltipByKey(LanguageKey::mapCannotPlay, 0.5f, 0.5f);
    return false;
}

Level& GameControl::loadMap(std::string_view name) {
    const std::string path = std::string(TemplatePath::levelFolder) + std::string(name) +
                             std::string(TemplatePath::levelExtension);
    return CreateFromTemplate<Level>(name, path);
}

// The id picks the template and the name only labels the object: id 12 loads towerFolder, then 12,
// then the extension shared with levels. In loadMap the name does both jobs.
GameLogic::Map::Unit::Tower& GameControl::CreateTower(std::string_view name, std::int32_t id) {
    const std::string path = std::string(TemplatePath::towerFolder) + std::to_string(id) +
                             std::string(TemplatePath::levelExtension);
    return CreateFromTemplate<GameLogic::Map::Unit::Tower>(name, path);
}

void GameControl::SetCurrentLevelForTests(Level* level) {
    currentLevel_ = level;
}

void GameControl::unloadMap(Level* level) {
    if (level == nullptr)
        return;
    // The engine destroys at the end of the frame; the units and pooled effects of the old
    // battle must be gone before the next one is built, so the level is disposed now.
    level->Dispose();
    // Every effect of a battle is back in the pool once it is left; a long run reads this line
    // to see the pool stay bounded.
    engine::Log::Debug(fmt::format("battle left: the effect pool holds {} objects, {} still lent",
                                   GameLib::GameEntity::EffectPool::PooledTotal(),
                                   GameLib::GameEntity::EffectPool::LentTotal()));
    // Only the level being unloaded is forgotten; a different current level stays.
    if (currentLevel_.Get() == level)
        currentLevel_ = nullptr;
    engine::Destroy(level->gameObject());
    // OnFrameUpdate acts on this flag in a later frame, because the destroy above takes effect at
    // the end of this one and the memory is not free before.
    releaseFreedMemory_ = true;
}

void GameControl::SwitchMap(std::int32_t id) {
    // Checked before anything is touched, so a refused map leaves the scene, the screens and a
    // running battle as they were.
    if (!checkMap(id))
        return;
    if (wxT_)
        wxT_->clear();
    showMainScene(false);
    UIManager::closeUI(UIName::mainui);
    UIManager::openUI(UIName::battlemainui);
    unloadMap(currentLevel());
    resetBattleItemStatuses();
    // Each map uses the template map1; the id, set before Init, is what tells them apart.
    // currentLevel_ is set before Init too, so code that asks for the current level meanwhile
    // finds this one.
    Level& level = loadMap("map1");
    currentLevel_ = &level;
    level.id = id;
    level.Init();
    applyBattleCamera();
}

void GameControl::RestartGame() {
    Level* level = currentLevel();
    if (level == nullptr)
        return;
    // Copied out because SwitchMap disposes of the level that holds it.
    const std::int32_t id = level->id;
    if (!checkMap(id))
        return;
    resetBattleItemStatuses();
    UIManager::closeUI(UIName::battlemainui);
    UIManager::openUI(UIName::battlemainui);
    SwitchMap(id);
}

// Does nothing outside a battle, so End can call it whatever is showing.
void GameControl::BackMainScenen() {
    Level* level = currentLevel();
    if (level == nullptr)
        return;
    if (wxT_)
        wxT_->clear();
    UIManager::closeUI(UIName::battlemainui);
    UIManager::openUI(UIName::mainui);
    unloadMap(level);
    resetBattleItemStatuses();
    showMainScene(true);
    applyMainCamera();
}

// Refused during a battle, since no level is unloaded here and the running one would stay under
// the editor.
void GameControl::switchMapEditor() {
    if (currentLevel() != nullptr)
        return;
    if (wxT_)
        wxT_->clear();
    showMainScene(false);
    UIManager::closeUI(UIName::mainui);
    UIManager::openUI(UIName::mapeditorui);
    applyBattleCamera();
}

void GameControl::mapEditorBackToMainScene() {
    UIManager::closeUI(UIName::mapeditorui);
    UIManager::openUI(UIName::mainui);
    showMainScene(true);
    applyMainCamera();
}

}  // namespace GameLogic::Control
