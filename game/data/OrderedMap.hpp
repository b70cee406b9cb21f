#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameLogic::Data {

// A map that keeps its entries in insertion order: the progress model's tables are written to
// the save in the order their entries were made. Storing a key that is present replaces its
// value in place; entries are never removed one by one, only all at once.
template <class K, class V>
class OrderedMap final {
public:
    using Entry = std::pair<K, V>;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }

    bool contains(const K& key) const { return index_.contains(key); }

    const V* find(const K& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* find(const K& key) {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // The key's value, or `fallback` when the key has none.
    V get(const K& key, const V& fallback) const {
        const V* value = find(key);
        return value == nullptr ? fallback : *value;
    }

    // Stores the value: in place when the key is present, else appended.
    V& set(const K& key, V value) {
        if (V* present = find(key)) {
            *present = std::move(value);
            return *present;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    void clear() noexcept {
        entries_.clear();
        index_.clear();
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace GameLogic::Data
