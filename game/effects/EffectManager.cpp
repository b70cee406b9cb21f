#include "game/effects/EffectManager.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/StaticResets.hpp"

namespace GameLogic::Control {
namespace {

using GameLogic::Map::Unit::IEffect;

// One registration. A scene-object effect is held by its object's id as well, so that a
// destroyed effect is recognised before its freed memory is touched.
struct Entry {
    IEffect* effect = nullptr;  // nullptr: removed while a step walks the list
    engine::ObjectId object;    // none for an effect that is not a scene object

    bool Alive() const { return effect != nullptr && (!object || engine::Object::IsAlive(object)); }
    // The id tells a live effect from a destroyed one whose address was reused.
    bool Same(const Entry& other) const { return effect == other.effect && object == other.object; }
};

Entry EntryOf(IEffect& e) {
    const auto* object = dynamic_cast<const engine::Object*>(&e);
    return Entry{&e, object ? object->Id() : engine::ObjectId{}};
}

struct State {
    std::vector<Entry> effectList;
    // The effects found over in the current step; empty between steps. Kept for its capacity.
    std::vector<Entry> clearList;
    // While a step walks effectList, removals leave holes instead of shifting the entries the
    // walk has yet to reach; the step closes them when it ends.
    bool walking = false;
    std::size_t holes = 0;
};

State& S() {
    static State state;
    return state;
}

void CloseHoles() {
    State& s = S();
    if (s.holes == 0)
        return;
    std::erase_if(s.effectList, [](const Entry& e) { return e.effect == nullptr; });
    s.holes = 0;
}

// Takes the first registration of the effect out of the list; false when there is none.
bool TakeOut(const Entry& target) {
    State& s = S();
    const auto it = std::find_if(s.effectList.begin(), s.effectList.end(),
                                 [&target](const Entry& entry) { return entry.Same(target); });
    if (it == s.effectList.end())
        return false;
    if (s.walking) {
        it->effect = nullptr;
        ++s.holes;
    } else {
        s.effectList.erase(it);
    }
    return true;
}

// Ends a step whichever way it leaves, so a throwing effect does not leave the manager walking
// or with a stale list of finished effects (those are found over again in the next step).
class StepScope final {
public:
    StepScope() { S().walking = true; }
    ~StepScope() {
        State& s = S();
        s.walking = false;
        CloseHoles();
        s.clearList.clear();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;
};

}  // namespace

void EffectManager::addEffect(IEffect& e) {
    S().effectList.push_back(EntryOf(e));
}

void EffectManager::removeEffect(IEffect& e) {
    TakeOut(EntryOf(e));
    e.Release();
}

void EffectManager::removeAll() {
    State& s = S();
    // By index, up to the entries there were: a release may register or remove effects.
    const std::size_t count = s.effectList.size();
    for (std::size_t i = 0; i < count && i < s.effectList.size(); ++i) {
        const Entry entry = s.effectList[i];
        if (entry.effect == nullptr)
            continue;
        s.effectList[i].effect = nullptr;
        ++s.holes;
        if (entry.Alive())
            entry.effect->Release();
    }
    if (!s.walking)
        CloseHoles();
}

void EffectManager::OnFrameUpdate() {
    State& s = S();
    if (s.walking) {
        engine::Log::Error(
            "EffectManager::OnFrameUpdate was called from inside an effect's step; the step is run "
            "once per logic step by the game controller only");
        return;
    }
    const StepScope scope;
    // The count is read again for every entry: effects registered during the walk are stepped in
    // this same pass.
    for (std::size_t i = 0; i < s.effectList.size(); ++i) {
        const Entry entry = s.effectList[i];  // a copy: registering may move the list
        if (entry.effect == nullptr)
            continue;
        if (!entry.Alive()) {
            s.effectList[i].effect = nullptr;
            ++s.holes;
            continue;
        }
        entry.effect->OnFrameUpdate();
        // Its step may have removed it, or destroyed its object at once.
        if (!s.effectList[i].Same(entry) || !entry.Alive())
            continue;
        if (entry.effect->GetIsOver())
            s.clearList.push_back(entry);
    }
    for (std::size_t i = 0; i < s.clearList.size(); ++i) {
        const Entry entry = s.clearList[i];
        // Removed since it was found over (by another effect's step or release): whoever took it
        // out has released it already.
        if (!TakeOut(entry))
            continue;
        if (entry.Alive())
            entry.effect->Release();
    }
}

std::size_t EffectManager::effectCount() {
    const State& s = S();
    return s.effectList.size() - s.holes;
}

bool EffectManager::isRegistered(IEffect& e) {
    const State& s = S();
    const Entry target = EntryOf(e);
    return std::any_of(s.effectList.begin(), s.effectList.end(),
                       [&target](const Entry& entry) { return entry.Same(target); });
}

void EffectManager::ResetForTests() {
    State& s = S();
    s.effectList.clear();
    s.clearList.clear();
    s.walking = false;
    s.holes = 0;
}

}  // namespace GameLogic::Control

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Game, "GameLogic::Control::EffectManager",
                                   [] { GameLogic::Control::EffectManager::ResetForTests(); });

}  // namespace
