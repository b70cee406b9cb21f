/*
 * Turns the unlocked element links into drawn lines and rings and into lists of strengthened
 * towers. A call to play takes the old layout down, runs the three finders over the level's live
 * towers, then lets the towers recompute. The finders match towers by index in filing order,
 * guided by the unlock flags. Drawn effects are remembered in es for the next clear, while sameT,
 * aToBT and wuxingT answer the check methods. Unlocking or loading changes flags alone, so the
 * layout follows at the next play.
 */
#include "units/links/WuXingTransport.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/EffectPool.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/SoundName.hpp"
#include "game/effects/EffectManager.hpp"
#include "game/level/Level.hpp"
#include "units/effects/EffectGuangQuan.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/effects/EffectWuXingLine.hpp"
#include "units/effects/TakeFromPool.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerTree.hpp"

namespace GameLogic::Map::Unit {

namespace {

using GameLogic::Control::EffectManager;

// The finders read the flag lists, bArr and the colours with at(e - 1), so each of these needs at
// least this many entries or the loop throws std::out_of_range.
constexpr int kElements = 5;
// Bounds the level loops of the pairs and the five-element rings; findSameTower spells its three
// levels out instead.
constexpr int kTowerLevels = 3;

// The line colours: each element's own, and the five-element ring's pale blue beside its blue
// rings.
constexpr std::array<engine::Color, kElements> kElementColours{
    engine::Color{0.95f, 0.80f, 0.30f, 1.0f},  // metal
    engine::Color{0.35f, 0.85f, 0.30f, 1.0f},  // wood
    engine::Color{0.25f, 0.60f, 1.00f, 1.0f},  // water
    engine::Color{1.00f, 0.35f, 0.20f, 1.0f},  // fire
    engine::Color{0.80f, 0.56f, 0.28f, 1.0f},  // earth
};
constexpr engine::Color kRingLineColour{0.62f, 0.85f, 1.0f, 1.0f};

const engine::Color& ColourOf(int element) {
    return kElementColours.at(static_cast<std::size_t>(element - 1));
}

// The built towers of an element and level in filing order; a filed tower whose object is gone
// (destroyed from outside the battle's rules) has no place to draw from and is passed over.
std::vector<Tower*> LiveTowers(GameLogic::Game::Level& level, int element, int lv) {
    // Passing over gone towers closes the gaps: with A gone from A, B, C, index 0 is B, so the
    // index match in the finders meets no empty place.
    std::vector<Tower*> towers;
    for (const engine::Ref<Tower>& ref : level.tTree().getTowers(element, lv))
        if (Tower* tower = ref.Get())
            towers.push_back(tower);
    return towers;
}

bool Holds(const std::vector<engine::Ref<Tower>>& list, const Tower& tower) {
    return std::any_of(list.begin(), list.end(),
                       [&tower](const engine::Ref<Tower>& ref) { return ref == &tower; });
}

// The entry of element or level `number` (counted from 1).
std::size_t EntryOf(const std::vector<int>& list, int number, std::string_view what) {
    // The test for values below 1 runs first, so the cast sees no negative number. With five
    // entries, 5 gives index 4 and 6 throws.
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
        throw std::out_of_range(std::string(what) + " " + std::to_string(number) + " is outside 1 to " +
                                std::to_string(list.size()));
    }
    return static_cast<std::size_t>(number - 1);
}

// Emptied first, because push_back would otherwise add a second set behind the flags of an earlier
// save into the same record.
void Store(const std::vector<int>& flags, GameLib::Wire::RepeatedField<std::int32_t>& list) {
    list.clear();
    for (const int flag : flags)
        list.push_back(flag);
}

void Restore(const GameLib::Wire::RepeatedField<std::int32_t>& list, std::vector<int>& flags,
             std::string_view name) {
    if (list.size() > flags.size()) {
        engine::Log::Warning("the saved element links '" + std::string(name) + "' hold " +
                             std::to_string(list.size()) + " entries; only the first " +
                             std::to_string(flags.size()) + " are read");
    }
    // Stops at the shorter list: a record with 3 entries against 5 flags sets the first three and
    // leaves the last two.
    for (std::size_t k = 0; k < list.size() && k < flags.size(); ++k)
        flags[k] = list[k];
}

}  // namespace

int WuXingTransport::getUnlockDiamondSameAttr(int WuXingId) const {
    return SameAttributeUnlockDiamond.at(EntryOf(SameAttributeUnlockDiamond, WuXingId, "element"));
}

bool WuXingTransport::getSameAttrUnlockState(int WuXingId) const {
    return SameAttributeLock.at(EntryOf(SameAttributeLock, WuXingId, "element")) == 1;
}

void WuXingTransport::unlockSameAttr(int WuXingId) {
    SameAttributeLock.at(EntryOf(SameAttributeLock, WuXingId, "element")) = 1;
}

int WuXingTransport::getUnlockDiamondAToB(int WuXingId) const {
    return AToBUnlockDiamond.at(EntryOf(AToBUnlockDiamond, WuXingId, "element"));
}

bool WuXingTransport::getAToBAttrUnlockState(int WuXingId) const {
    return AToBAttributeLock.at(EntryOf(AToBAttributeLock, WuXingId, "element")) == 1;
}

void WuXingTransport::unlockAToB(int WuXingId) {
    AToBAttributeLock.at(EntryOf(AToBAttributeLock, WuXingId, "element")) = 1;
}

int WuXingTransport::getUnlockDiamondWuXingLevel(int lv) const {
    return WuXingLevelUnlockDiamond.at(EntryOf(WuXingLevelUnlockDiamond, lv, "tower level"));
}

bool WuXingTransport::getWuXingLevelUnlockState(int lv) const {
    return WuXingLevelLock.at(EntryOf(WuXingLevelLock, lv, "tower level")) == 1;
}

void WuXingTransport::unlockWuXingLevel(int lv) {
    WuXingLevelLock.at(EntryOf(WuXingLevelLock, lv, "tower level")) = 1;
}

// The same string is used to take an object and to release it, so a rejected object returns to the
// pool it came from.
WuXingTransport::WuXingTransport() : path(EffectPath::wuxingLine), path1(EffectPath::guangquan) {}

void WuXingTransport::towerChange() {
    play();
}

void WuXingTransport::play() {
    // Counted before clear, which empties the list that lines() reads.
    const std::size_t linksBefore = lines().size();
    clear();
    GameLogic::Game::Level* level = GameLogic::Control::GameControl::currentLevel();
    if (level == nullptr)
        return;
    findSameTower(*level);
    findAToBTower(*level);
    findWuXingTower(*level);
    // Has to come after the three finders: earlier, towers would recompute while the bonus lists
    // are old or half filled.
    updateTowerWuXing(*level);
    // Sounds on growth alone: 2 lines before and 3 after play it, while 3 before and 3 after stay
    // silent even if other towers are joined now.
    if (lines().size() > linksBefore)
        GameLogic::Control::GameControl::playSound(GameLogic::Data::SoundName::wuxingLink);
}

void WuXingTransport::findSameTower(GameLogic::Game::Level& level) {
    sameT.clear();
    for (int e = 1; e <= kElements; ++e) {
        if (SameAttributeLock.at(static_cast<std::size_t>(e - 1)) <= 0)
            continue;
        const std::vector<Tower*> l1 = LiveTowers(level, e, 1);
        const std::vector<Tower*> l2 = LiveTowers(level, e, 2);
        const std::vector<Tower*> l3 = LiveTowers(level, e, 3);
        // The shortest list sets the number of chains: 3, 2 and 4 towers give 2, and a level
        // without towers gives none.
        const std::size_t n = std::min({l1.size(), l2.size(), l3.size()});
        for (std::size_t i = 0; i < n; ++i) {
            createEffect({l1[i]->transform().position() + offsetY, l2[i]->transform().position() + offsetY,
                          l3[i]->transform().position() + offsetY},
                         ColourOf(e), ColourOf(e));
            // The rings of the three link kinds sit at different heights, 0 here, 0.5 for pairs
            // and 1.0 for the five-element ring, so a tower with several bonuses shows them
            // stacked.
            createEffectGuangQuan(c1, l3[i]->transform().position());
            // Listed even if the line or ring could not be drawn; the bonus does not depend on the
            // effects.
            sameT.emplace_back(l3[i]);
        }
    }
}

// The receiving tower alone is strengthened, yet it may itself start a pair towards the element it
// generates.
void WuXingTransport::findAToBTower(GameLogic::Game::Level& level) {
    aToBT.clear();
    for (int e = 1; e <= kElements; ++e) {
        if (AToBAttributeLock.at(static_cast<std::size_t>(e - 1)) <= 0)
            continue;
        // For metal, e = 1 reads bArr[0] = 3, which is water.
        const int b = bArr.at(static_cast<std::size_t>(e - 1));
        for (int lv = 1; lv <= kTowerLevels; ++lv) {
            const std::vector<Tower*> from = LiveTowers(level, e, lv);
            const std::vector<Tower*> to = LiveTowers(level, b, lv);
            const std::size_t n = std::min(from.size(), to.size());
            for (std::size_t i = 0; i < n; ++i) {
                createEffect(
                    {from[i]->transform().position() + offsetY, to[i]->transform().position() + offsetY},
                    ColourOf(e), ColourOf(b));
                createEffectGuangQuan(c2, to[i]->transform().position() + engine::Vector3(0.0f, 0.5f, 0.0f));
                aToBT.emplace_back(to[i]);
            }
        }
    }
}

// Needs one tower of each element at the same level. Unlike the other two kinds, every member of
// the link is strengthened.
void WuXingTransport::findWuXingTower(GameLogic::Game::Level& level) {
    wuxingT.clear();
    for (int lv = 1; lv <= kTowerLevels; ++lv) {
        if (WuXingLevelLock.at(static_cast<std::size_t>(lv - 1)) <= 0)
            continue;
        std::array<std::vector<Tower*>, kElements> lists;
        // Starts at the largest value so that the first list's size replaces it; after the loop it
        // is the size of the shortest list, 0 if an element is missing.
        std::size_t n = std::numeric_limits<std::size_t>::max();
        for (int e = 1; e <= kElements; ++e) {
            lists[static_cast<std::size_t>(e - 1)] = LiveTowers(level, e, lv);
            n = std::min(n, lists[static_cast<std::size_t>(e - 1)].size());
        }
        for (std::size_t i = 0; i < n; ++i) {
            std::vector<engine::Vector3> ring;
            for (const std::vector<Tower*>& list : lists)
                ring.push_back(list[i]->transform().position() + offsetY);
            // Repeats the first point to close the ring: five towers give six points.
            ring.push_back(ring.front());
            createEffect(ring, kRingLineColour, kRingLineColour);
            for (const std::vector<Tower*>& list : lists)
                createEffectGuangQuan(c3,
                                      list[i]->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
            for (const std::vector<Tower*>& list : lists)
                wuxingT.emplace_back(list[i]);
        }
    }
}

// Goes through the level's whole tower list, not just the linked ones, because a tower that lost
// its link has to recompute too.
void WuXingTransport::updateTowerWuXing(GameLogic::Game::Level& level) {
    // By index over a copy: a recomputation must not be able to pull the list from under us.
    const std::vector<engine::Ref<Tower>> towers = level.Towers;
    for (const engine::Ref<Tower>& ref : towers)
        if (Tower* tower = ref.Get())
            tower->updateWuXingCombination();
}

void WuXingTransport::createEffect(const std::vector<engine::Vector3>& arr, const engine::Color& from,
                                   const engine::Color& to) {
    engine::GameObject* object = TakeFromPool(path, arr.front());
    if (object == nullptr)
        return;
    auto* line = object->GetComponent<EffectWuXingLine>();
    // An object without the component is switched off and handed back at once, since it is not in
    // es and clear would not find it.
    if (line == nullptr) {
        engine::Log::Error("the link line template " + path + " carries no EffectWuXingLine");
        object->SetActive(false);
        GameLib::GameEntity::EffectPool::release(path, *object);
        return;
    }
    line->posArr = arr;
    line->speed = 0.0f;
    line->path = path;
    if (engine::LineRenderer* renderer = line->lr.Get()) {
        renderer->SetStartColor(from);
        renderer->SetEndColor(to);
    }
    line->Play();
    // Registration is what clear checks later, so an effect left out here would not be removed by
    // it.
    EffectManager::addEffect(*line);
    es.emplace_back(line);
}

void WuXingTransport::createEffectGuangQuan(const engine::Color& c, const engine::Vector3& pos) {
    engine::GameObject* object = TakeFromPool(path1, pos);
    if (object == nullptr)
        return;
    auto* ring = object->GetComponent<EffectGuangQuan>();
    if (ring == nullptr) {
        engine::Log::Error("the link ring template " + path1 + " carries no EffectGuangQuan");
        object->SetActive(false);
        GameLib::GameEntity::EffectPool::release(path1, *object);
        return;
    }
    ring->color = c;
    ring->path = path1;
    ring->Play();
    EffectManager::addEffect(*ring);
    es.emplace_back(ring);
}

void WuXingTransport::clear() {
    // Taken out of the member first: a release may dispatch and land in play again.
    std::vector<engine::Ref<BaseEffect>> layout;
    // The swap empties es, so effects made by a nested play gather in the fresh member while the
    // loop works through the old ones.
    layout.swap(es);
    for (const engine::Ref<BaseEffect>& ref : layout) {
        BaseEffect* effect = ref.Get();
        // Not registered any more: the battle's disposal released it already, and the pool may
        // have lent it out since; releasing it again would take it from its new user.
        if (effect != nullptr && EffectManager::isRegistered(*effect))
            EffectManager::removeEffect(*effect);
    }
}

// es mixes lines and rings, and the cast picks the lines. A gone effect gives a null pointer,
// which dynamic_cast passes on as null, so it drops out.
std::vector<const EffectWuXingLine*> WuXingTransport::lines() const {
    std::vector<const EffectWuXingLine*> found;
    for (const engine::Ref<BaseEffect>& ref : es)
        if (const auto* line = dynamic_cast<const EffectWuXingLine*>(ref.Get()))
            found.push_back(line);
    return found;
}

std::vector<const EffectGuangQuan*> WuXingTransport::rings() const {
    std::vector<const EffectGuangQuan*> found;
    for (const engine::Ref<BaseEffect>& ref : es)
        if (const auto* ring = dynamic_cast<const EffectGuangQuan*>(ref.Get()))
            found.push_back(ring);
    return found;
}

// Answers from the last finder run, so towers built or links bought since then do not count yet.
bool WuXingTransport::checkSameAddition(const Tower& tower) const {
    return Holds(sameT, tower);
}

bool WuXingTransport::checkAToBAddition(const Tower& tower) const {
    return Holds(aToBT, tower);
}

bool WuXingTransport::checkWuXingAddition(const Tower& tower) const {
    return Holds(wuxingT, tower);
}

void WuXingTransport::save(GameLogic::Data::WuXingSD& sd) const {
    Store(SameAttributeLock, sd.Same());
    Store(AToBAttributeLock, sd.Atob());
    Store(WuXingLevelLock, sd.Wuxing());
}

void WuXingTransport::load(const GameLogic::Data::WuXingSD* sd) {
    if (sd == nullptr)
        return;
    Restore(sd->Same(), SameAttributeLock, "same");
    Restore(sd->Atob(), AToBAttributeLock, "atob");
    Restore(sd->Wuxing(), WuXingLevelLock, "wuxing");
}

}  // namespace GameLogic::Map::Unit
