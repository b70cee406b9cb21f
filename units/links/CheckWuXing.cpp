/*
 * Lights the left and right markers that match the element of a newly created monster. Awake
 * fetches the configuration and subscribes to monster_create; the handler looks up the element by
 * monster id, and show switches the markers. When no element can be found it stays 0, which hides
 * them all.
 */
#include "units/links/CheckWuXing.hpp"

#include <any>
#include <cstdint>
#include <exception>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Map::Unit {

namespace {

constexpr int kElements = 5;

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& markers, std::size_t k, bool shown) {
    // The lists may hold fewer than five markers, and an entry may be empty; both are passed over.
    if (k >= markers.size())
        return;
    if (engine::GameObject* marker = markers[k].Get())
        marker->SetActive(shown);
}

}  // namespace

void CheckWuXing::Awake() {
    pb = GameLib::Data::DataManager::getData<GameLogic::Data::PBData>(GameLogic::Data::PBData::name);
    GameLib::Event::EventCenter::addListener(GameLogic::Data::GameLogicEventConst::monster_create, *this,
                                             &CheckWuXing::monsterCreate);
    listening_ = true;
}

void CheckWuXing::Start() {
    // Starts at 1, so the first pair keeps its state until an event arrives.
    for (std::size_t k = 1; k < left.size(); ++k) {
        SetShown(left, k, false);
        SetShown(right, k, false);
    }
}

void CheckWuXing::OnDestroy() {
    // Unsubscribes only if Awake subscribed.
    if (listening_)
        GameLib::Event::EventCenter::removeListener(GameLogic::Data::GameLogicEventConst::monster_create,
                                                    *this, &CheckWuXing::monsterCreate);
    listening_ = false;
    pb = nullptr;
}

void CheckWuXing::monsterCreate(std::string_view, const GameLib::Event::EventData& data) {
    // The pointer form of any_cast gives null instead of throwing when the event does not carry
    // exactly a std::int32_t.
    const auto* id = std::any_cast<std::int32_t>(&data);
    int element = 0;
    if (id != nullptr && pb != nullptr) {
        // A failed lookup is logged here and does not reach the event's sender; the markers are
        // still updated, with element 0.
        try {
            element = pb->getMonsterConfig(*id).WuXing();
        } catch (const std::exception& error) {
            engine::Log::Warning("the spawn marker found no monster row: " + std::string(error.what()));
        }
    }
    show(element);
}

void CheckWuXing::show(int element) {
    for (int k = 0; k < kElements; ++k) {
        // Elements count from 1 and markers from 0: element 3 lights index 2, while 0 or 6 matches
        // none.
        const bool shown = k + 1 == element;
        SetShown(left, static_cast<std::size_t>(k), shown);
        SetShown(right, static_cast<std::size_t>(k), shown);
    }
}

}  // namespace GameLogic::Map::Unit
