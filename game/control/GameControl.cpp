/*
 * Provides static services: a settable clock, the diamond balance, text lookup, sounds, the battle
 * field of view and object creation. The clock stores the time it was set to and the wall reading
 * at that moment, and derives later times from the pair without ticking. Texts go through pb(), so
 * the config holder has to be registered before getLang is called.
 */
#include "game/control/GameControl.hpp"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Screen.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Control {

namespace {

using GameLib::Data::DataManager;
using GameLib::Event::EventCenter;
using GameLogic::Data::PBData;

// Seconds since 1970-01-01 UTC: the machine's wall clock, which keeps counting while the
// machine sleeps, unlike the monotonic clock the frames run on.
class SystemClock final : public engine::Clock {
public:
    double Seconds() const override {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }
};

const SystemClock kSystemClock;

}  // namespace

// --- the game clock ---

std::int64_t GameControl::ServerTime() {
    // Set to 1000 at wall second 50.0, the clock reads 1002 at 52.9. Before the first set both
    // stored values are 0, which gives the wall clock's own seconds.
    return _serverTime + static_cast<std::int64_t>(wallClock().Seconds() - _startTime);
}

void GameControl::SetServerTime(std::int64_t seconds) {
    _serverTime = seconds;
    _startTime = wallClock().Seconds();
}

// `_startTime` keeps the previous clock's reading, so call SetServerTime afterwards when the two
// clocks differ.
void GameControl::SetWallClock(const engine::Clock* clock) {
    wallClock_ = clock;
}

const engine::Clock& GameControl::wallClock() {
    return wallClock_ != nullptr ? *wallClock_ : kSystemClock;
}

// --- diamonds ---

void GameControl::AddDiamond(std::int32_t value) {
    // The balance changes before the event, so listeners that read `diamond` see the new total.
    diamond += value;
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::diamond_change);
}

// Expects HasDiamond(value) to hold; nothing is tested here, and 5 minus 8 leaves -3.
void GameControl::MinusDiamond(std::int32_t value) {
    diamond -= value;
    EventCenter::dispatchEvent(GameLogic::Data::GameLogicEventConst::diamond_change);
}

// "At least the price", as gold is tested: a player holding exactly the price can pay it.
bool GameControl::HasDiamond(std::int32_t value) {
    return diamond >= value;
}

// --- the config holder, texts, tips and sounds ---

PBData* GameControl::pb() {
    // Only a successful lookup is kept: a holder that is absent or of another type gives null, and
    // the next call looks again.
    if (_pb == nullptr)
        _pb = dynamic_cast<PBData*>(DataManager::getData(PBData::name));
    return _pb;
}

std::string GameControl::getLang(std::string_view key) {
    PBData* holder = pb();
    if (holder == nullptr)
        throw std::logic_error(
            fmt::format("texts asked for (key \"{}\") before \"{}\" is registered", key, PBData::name));
    return holder->getLanguage(key);
}

// Before the holder is registered this answers false, where getLang throws.
bool GameControl::checkLang(std::string_view key) {
    PBData* holder = pb();
    return holder != nullptr && holder->checkLangKey(key);
}

void GameControl::playSound(std::string_view key, std::function<void()> onComplete, int limit) {
    GameLib::Audio::AudioManager::playEffect(key, std::move(onComplete), limit);
}

void GameControl::stopSound(std::string_view key) {
    GameLib::Audio::AudioManager::stopEffect(key);
}

float GameControl::getFieldOfView() {
    const float aspect =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // Gives 30 degrees at 16:9 and 40 at 4:3: the narrower the window, the larger the angle.
    return 1.7777778f / aspect * 30.0f;
}

// --- object creation ---

engine::GameObject& GameControl::instantiateTemplate(std::string_view name, std::string_view path) {
    auto objectTemplate = GameLib::Assets::AssetBundleLoader::Load<engine::ObjectTemplate>(nullptr, path);
    engine::GameObject& object = objectTemplate->Instantiate(engine::World::Current());
    object.SetName(std::string(name));
    // The bundle's user is the new object, so it can be recorded only after Instantiate.
    GameLib::Assets::AssetBundleLoader::setReferenceObject(&object, path);
    object.transform().SetParent(nullptr, false);
    return object;
}

// Not a template itself, so every CreateFromTemplate shares it; `type` is a typeid name, whose
// spelling depends on the compiler.
void GameControl::missingComponent(std::string_view path, std::string_view type) {
    throw std::invalid_argument(
        fmt::format("object template \"{}\" has no component of type {}", path, type));
}

}  // namespace GameLogic::Control
