#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace GameLib::Utils {

// A map from a key to a list of values. Every per-key query goes through getList, so asking
// about a key that is not there leaves it present with an empty list.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class MultimapList final {
public:
    MultimapList() = default;

    // The key's list, made empty first if the key has none. The reference stays valid while
    // the key is in the map (other keys may come and go).
    std::vector<V>& getList(const K& key) { return dict[key]; }

    // Returns the value added.
    V Add(const K& key, const V& value) {
        getList(key).push_back(value);
        return value;
    }

    // Removes the first equal value of the key's list.
    bool Remove(const K& key, const V& value) {
        std::vector<V>& list = getList(key);
        auto found = std::find(list.begin(), list.end(), value);
        if (found == list.end())
            return false;
        list.erase(found);
        return true;
    }

    std::int32_t Count(const K& key) { return static_cast<std::int32_t>(getList(key).size()); }

    std::int32_t CountAll() const {
        std::size_t count = 0;
        for (const auto& entry : dict)
            count += entry.second.size();
        return static_cast<std::int32_t>(count);
    }

    // Whether the key has a list (possibly empty), without adding it.
    bool ContainsKey(const K& key) const { return dict.contains(key); }

private:
    std::unordered_map<K, std::vector<V>, Hash, KeyEqual> dict;
};

}  // namespace GameLib::Utils
