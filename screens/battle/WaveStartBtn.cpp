/*
 * Runs one wave-call button from placement to removal. setData resolves the entry's lane, turns
 * the arrow and places the button on the canvas; Update then counts down and starts the wave when
 * time runs out, while onTap starts it early for a gold bonus. The buttons coordinate through the
 * level's startNextWave flag and the waveBtn_Destroy event, so one tap or timeout removes the
 * others too. Every removal goes through destroySelf.
 */
#include "screens/battle/WaveStartBtn.hpp"

#include <cmath>
#include <string>

#include "engine/anim/Tween.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/widgets/TextureAtals.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "game/level/Level.hpp"
#include "screens/battle/HudCanvas.hpp"

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;
using GameLogic::Data::GameLogicEventConst;

// The result points into level.Ways, so it holds only while those lists stay unchanged.
const std::vector<engine::Vector2>* WaveStartBtn::LaneOf(const GameLogic::Game::Level& level,
                                                         const GameLib::Data::WaveMonster& entry) {
    if (entry.X() < 0 || static_cast<std::size_t>(entry.X()) >= level.Ways.size())
        return nullptr;
    const auto& lanes = level.Ways[static_cast<std::size_t>(entry.X())].wayPoints;
    // A lane of -1 means the middle one, rounded down: three lanes give floor(1.5) = 1, two also
    // give 1. With no lanes it gives 0, which the range check below refuses.
    const std::int64_t lane =
        entry.Y() == -1 ? static_cast<std::int64_t>(std::floor(static_cast<float>(lanes.size()) * 0.5f))
                        : entry.Y();
    if (lane < 0 || static_cast<std::size_t>(lane) >= lanes.size())
        return nullptr;
    const auto& points = lanes[static_cast<std::size_t>(lane)].points;
    // setData reads the first two points of the lane, so a shorter lane counts as missing.
    return points.size() >= 2 ? &points : nullptr;
}

void WaveStartBtn::Awake() {
    _canvas = HudCanvas::Find(*this);
    try {
        _ta = GameLib::Assets::AssetBundleLoader::Load<GameLib::UI::TextureAtals>(
            this, GameLogic::Data::GameConst::monsterIcon_Path);
    } catch (const GameLib::Assets::AssetLoadError& failure) {
        // The button still works; it shows the layout's own picture.
        engine::Log::Warning(std::string("the wave-call button has no monster pictures: ") + failure.what());
    }
    if (engine::Button* button = btn.Get())
        tapListener_ = button->onClick.AddListener(*this, [this] { onTap(); });
    EventCenter::addListener(GameLogicEventConst::waveBtn_Destroy, *this, &WaveStartBtn::destroyFun);
}

void WaveStartBtn::OnDestroy() {
    if (engine::Button* button = btn.Get(); button != nullptr && tapListener_ >= 0)
        button->onClick.RemoveListener(tapListener_);
    tapListener_ = -1;
    EventCenter::removeListener(GameLogicEventConst::waveBtn_Destroy, *this, &WaveStartBtn::destroyFun);
}

void WaveStartBtn::Start() {
    // A slow pulse: down to 0.8 in a second and back, for as long as the button lives.
    engine::Tween::Scale(transform(), engine::Vector3(0.8f, 0.8f, 0.8f), 1.0f)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetIgnoreTimeScale();
}

// Returns false before touching any widget when the entry has no lane; WaveControlUI uses this to
// decide whether the waves can wait for a button. A missing camera or canvas still gives true,
// with the button left where the layout put it.
bool WaveStartBtn::setData(const GameLib::Data::WaveMonster& entry) {
    const GameLogic::Game::Level* level = GameControl::currentLevel();
    const std::vector<engine::Vector2>* lane = level != nullptr ? LaneOf(*level, entry) : nullptr;
    if (lane == nullptr)
        return false;
    if (_ta != nullptr)
        if (engine::Image* picture = icon.Get())
            if (auto sprite = _ta->getSpriteByName(std::to_string(entry.MonsterId())))
                picture->SetSprite(std::move(sprite));
    // A full bar stands for no bonus, because onTap pays for the part not yet filled.
    if (engine::Image* fill = bar.Get())
        fill->SetFillAmount(1.0f);
    const engine::Vector2 p0 = (*lane)[0];
    const engine::Vector2 p1 = (*lane)[1];
    if (engine::RectTransform* pointer = arrow.Get()) {
        const engine::Vector3 angles = pointer->transform().localEulerAngles();
        // The angle runs from the second waypoint back to the first, converted from radians to
        // degrees: p0 (0, 0) and p1 (10, 0) give atan2(0, -10), or 180.
        const float degrees = std::atan2(p0.y - p1.y, p0.x - p1.x) * 57.29578f;
        pointer->transform().SetLocalEulerAngles(engine::Vector3(angles.x, angles.y, degrees));
    }
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = _canvas.Get();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    const engine::Transform* parent = transform().parent();
    auto* area = parent != nullptr ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // The scale must be above zero because the pixel sizes below are divided by it.
    if (camera != nullptr && canvas != nullptr && rect != nullptr && area != nullptr &&
        canvas->scaleFactor() > 0.0f) {
        // Waypoints are flat, so their y becomes the world's z.
        const engine::Vector3 screenPoint = camera->WorldToScreenPoint(engine::Vector3(p1.x, 0.0f, p1.y));
        const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
        const engine::Vector2 at =
            HudCanvas::ScreenToCanvas(engine::Vector2(screenPoint.x, screenPoint.y), screen, canvas->size());
        // Kept inside the buttons' area of the layout (the canvas clear of the HUD's bars), so a
        // road that starts outside the first view can still be called. Widget world positions
        // are screen pixels.
        const float scale = canvas->scaleFactor();
        const engine::Rect world = area->WorldRect();
        // The area's centre as an offset from the screen's centre, in canvas units. On a screen
        // 1920 wide at scale 2, an area from 200 with width 1600 has its centre at 1000, so x is
        // (1000 - 960) / 2 = 20.
        const engine::Vector2 centre((world.x + world.width / 2.0f - screen.x / 2.0f) / scale,
                                     (world.y + world.height / 2.0f - screen.y / 2.0f) / scale);
        const engine::Vector2 size(world.width / scale, world.height / scale);
        // Subtracting the centre makes the position relative to the buttons' area before it is
        // clamped.
        rect->SetAnchoredPosition(HudCanvas::ClampInside(at - centre, rect->sizeDelta(), size));
    }
    return true;
}

void WaveStartBtn::Update() {
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr || leaving_)
        return;
    // No countdown runs while the wave number is 1: the bar stays full, the button waits for a
    // tap, and that tap pays no bonus.
    if (level->currentWaveNum == 1)
        return;
    // Another button or WaveControlUI may have started the wave already, so this one leaves.
    if (level->startNextWave) {
        destroySelf();
        return;
    }
    // Uses deltaTime, not the unscaled clock that the menu animation uses.
    _delay += engine::Time::Current().deltaTime();
    if (_delay > kWaitSeconds) {
        _delay = kWaitSeconds;
        destroySelf();
        // Other buttons see this flag in their own Update and remove themselves.
        level->startNextWave = true;
        return;
    }
    if (engine::Image* fill = bar.Get())
        fill->SetFillAmount(std::fmin(_delay / kWaitSeconds, 1.0f));
}

void WaveStartBtn::onTap() {
    GameLogic::Game::Level* level = GameControl::currentLevel();
    if (level == nullptr || leaving_)
        return;
    // The bonus shrinks as the bar fills: at 0.75, a quarter of kMaxBonus is paid, rounded up. A
    // missing bar counts as full and pays nothing.
    const float fill = bar ? bar->fillAmount() : 1.0f;
    const auto bonus = static_cast<std::int32_t>(std::ceil((1.0f - fill) * kMaxBonus));
    if (bonus > 0)
        level->AddGold(bonus);
    level->startNextWave = true;
    // Reaches this button as well as the others, as each listens for the event from Awake on.
    EventCenter::dispatchEvent(GameLogicEventConst::waveBtn_Destroy);
}

void WaveStartBtn::destroyFun(std::string_view, const GameLib::Event::EventData&) {
    destroySelf();
}

void WaveStartBtn::destroySelf() {
    // A timeout and the event can both lead here; the flag lets the object be destroyed once and
    // also stops Update and onTap from acting again.
    if (leaving_)
        return;
    leaving_ = true;
    engine::Destroy(gameObject());
}
