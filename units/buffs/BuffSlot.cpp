/*
 * Holds a unit's buffs, steps them and keeps their attribute changes reversible in any order of
 * ending. A buff that finishes calls back into TakeOut through ResetEffect, and a step may change
 * the list, so the loops work on copies or check their index again.
 */
#include "units/buffs/BuffSlot.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.hpp"

namespace GameLogic::Map::Unit {

bool BuffSlot::hasBuff(std::int32_t id) const {
    return std::any_of(list.begin(), list.end(), [id](const auto& b) { return b->GetId() == id; });
}

void BuffSlot::AddBuff(std::shared_ptr<Buff> b) {
    if (!b || silence)
        return;
    if (_isFinish) {
        engine::Log::Debug("buff槽结束运转了不能添加buff:" + std::to_string(b->GetId()));
        return;
    }
    const std::int32_t id = b->GetId();
    const auto same =
        std::find_if(list.begin(), list.end(), [id](const auto& e) { return e->GetId() == id; });
    if (same == list.end()) {
        list.push_back(b);
        b->run();
        return;
    }
    if (b->level < (*same)->level)
        return;
    // The old buff ends before the new one runs, so the new change is made on restored values: an
    // interval of 40 cut to 30 goes back to 40 before a stronger buff cuts it by 15 to 25.
    std::shared_ptr<Buff> old = std::exchange(*same, b);
    old->Finish();
    b->run();
}

void BuffSlot::RemoveBuff(const Buff* b) {
    const auto it = std::find_if(list.begin(), list.end(), [b](const auto& e) { return e.get() == b; });
    if (it != list.end())
        list.erase(it);
}

void BuffSlot::RemoveAllBuff(const Buff* keep) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // Finishing a buff may have shortened the list below i.
        if (i >= list.size() || list[i].get() == keep)
            continue;
        std::shared_ptr<Buff> b = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        b->Finish();
    }
}

void BuffSlot::Clear() {
    // Set before any buff ends, so that buffs offered meanwhile are refused and a walk in progress
    // stops.
    _isFinish = true;
    // Finishing may kill or clear again; walk a copy so the list can change under it.
    const std::vector<std::shared_ptr<Buff>> ending = std::move(list);
    list.clear();
    for (const auto& b : ending)
        b->Finish();
}

void BuffSlot::OnFrameUpdate() {
    if (_isFinish || list.empty())
        return;
    const std::vector<std::shared_ptr<Buff>> walk = list;
    for (std::size_t i = walk.size(); i-- > 0;) {
        const std::shared_ptr<Buff>& b = walk[i];
        const auto at = std::find(list.begin(), list.end(), b);
        if (at == list.end())
            continue;  // replaced or removed by an earlier step of this walk
        // A buff whose time ran out in its own step stays listed until the next walk drops it
        // here.
        if (b->isFinish) {
            list.erase(at);
            continue;
        }
        b->OnFrameUpdate();
        if (_isFinish)
            return;
    }
}

std::vector<std::shared_ptr<Buff>> BuffSlot::heldChanges() const {
    std::vector<std::shared_ptr<Buff>> held;
    for (const auto& b : list)
        if (b->isRunning && b->changeHeld())
            held.push_back(b);
    // List order will not do: a replacement takes its predecessor's place though its change is
    // newer.
    std::sort(held.begin(), held.end(),
              [](const auto& a, const auto& b) { return a->changeOrder() < b->changeOrder(); });
    return held;
}

void BuffSlot::Recompute(const std::function<void()>& recompute) {
    const std::vector<std::shared_ptr<Buff>> held = heldChanges();
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        (*it)->UndoChange();
    recompute();
    // The recomputation may have ended a buff. Applying oldest first gives new order numbers in
    // the same sequence.
    for (const auto& b : held)
        if (b->isRunning)
            b->ApplyChange();
}

void BuffSlot::TakeOut(Buff& b) {
    if (!b.changeHeld())
        return;
    std::vector<std::shared_ptr<Buff>> later = heldChanges();
    // Example: defense 20, shield +30 gives 50, then a debuff of 40 gives 10. Ending the shield
    // directly would leave -20; undoing the debuff first goes 50, 20, and applying it again gives
    // 0.
    std::erase_if(later, [&b](const auto& e) { return e.get() == &b || e->changeOrder() < b.changeOrder(); });
    for (auto it = later.rbegin(); it != later.rend(); ++it)
        (*it)->UndoChange();
    b.UndoChange();
    for (const auto& e : later)
        e->ApplyChange();
}

}  // namespace GameLogic::Map::Unit
