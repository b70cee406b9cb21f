/*
 * Stores records in a vector whose index is the handle, with a stack of freed indices beside it.
 * Add takes from that stack before growing the vector, and Remove resets the record and pushes its
 * index back. Slots never move to another index, so a handle stays valid until its Remove.
 */
#pragma once

#include <cassert>
#include <vector>

namespace engine {

// Records addressed by a small integer handle; freed slots are reused. Walks skip free slots.
template <class T>
class SlotTable final {
public:
    int Add() {
        int handle;
        if (!free_.empty()) {
            // The last freed handle is reused first: after Remove(2) and Remove(5), Add returns 5,
            // then 2.
            handle = free_.back();
            free_.pop_back();
            slots_[handle] = Slot{};
        } else {
            handle = static_cast<int>(slots_.size());
            slots_.emplace_back();
        }
        slots_[handle].live = true;
        ++count_;
        return handle;
    }
    void Remove(int handle) {
        assert(IsLive(handle));
        slots_[handle] = Slot{};  // drops the shared resources at once
        free_.push_back(handle);
        --count_;
    }
    bool IsLive(int handle) const {
        return handle >= 0 && handle < static_cast<int>(slots_.size()) && slots_[handle].live;
    }
    // Don't hold the reference across Add, which may reallocate the vector.
    T& operator[](int handle) {
        assert(IsLive(handle));
        return slots_[handle].value;
    }
    const T& operator[](int handle) const {
        assert(IsLive(handle));
        return slots_[handle].value;
    }
    // Counts free slots too, so it bounds the handles; count() gives the live ones.
    int capacity() const { return static_cast<int>(slots_.size()); }
    int count() const { return count_; }

    template <class F>
    void ForEach(F&& visit) const {
        for (int i = 0; i < static_cast<int>(slots_.size()); ++i)
            if (slots_[i].live)
                visit(i, slots_[i].value);
    }

private:
    struct Slot {
        T value{};
        bool live = false;
    };
    std::vector<Slot> slots_;
    std::vector<int> free_;
    int count_ = 0;
};

}  // namespace engine
