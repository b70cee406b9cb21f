#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A set of named true/false facts that keeps the order in which its keys were first stored: the
// planner's world states, goal sets and node states. A key that is absent is neither true nor
// false, so a test that needs it fails. A handful of keys per map: a walk beats hashing.
class FactMap {
public:
    using Entry = std::pair<std::string, bool>;

    auto begin() const noexcept { return entries_.begin(); }
    auto end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }

    // The key's value, or none when the key is absent.
    const bool* Find(std::string_view key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // The key has exactly this value.
    bool Holds(std::string_view key, bool value) const {
        const bool* found = Find(key);
        return found != nullptr && *found == value;
    }

    // Stores the value: a present key keeps its place, a new one goes last.
    void Set(std::string_view key, bool value) {
        for (Entry& entry : entries_)
            if (entry.first == key) {
                entry.second = value;
                return;
            }
        entries_.emplace_back(std::string(key), value);
    }
    // Removes the key when present.
    void Remove(std::string_view key) {
        std::erase_if(entries_, [key](const Entry& entry) { return entry.first == key; });
    }
    void Clear() noexcept { entries_.clear(); }

    bool operator==(const FactMap&) const = default;

private:
    std::vector<Entry> entries_;
};
