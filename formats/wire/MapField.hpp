#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "formats/wire/InputStream.hpp"
#include "formats/wire/MapKey.hpp"
#include "formats/wire/OutputStream.hpp"
#include "formats/wire/ValueTraits.hpp"
#include "formats/wire/WireFormat.hpp"

namespace GameLib::Wire {

// A map field that keeps insertion order: the entries are a list, and an open-addressing
// index maps each key to its place in that list. A new key is appended; storing a key that
// is present replaces its value in place (the key keeps its first position); removing a key
// closes the gap. Iterating, writing and copying follow the list. The values are messages,
// held by value, so a value is never null.
template <class K, class V>
class MapField final {
    using Entry = std::pair<K, V>;
    using Key = MapKey<K>;
    using Lookup = typename Key::Lookup;

public:
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    // Iterating a mutable map hands out the key read-only and the value for changing in place:
    // `for (auto&& [key, value] : map)`.
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::pair<const K&, V&>;
        using reference = value_type;

        struct Arrow {
            reference ref;
            const reference* operator->() const noexcept { return &ref; }
        };

        iterator() = default;
        explicit iterator(typename std::vector<Entry>::iterator it) : it_(it) {}
        reference operator*() const { return {it_->first, it_->second}; }
        Arrow operator->() const { return Arrow{**this}; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        iterator operator++(int) {
            iterator copy = *this;
            ++it_;
            return copy;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.it_ == b.it_; }

    private:
        typename std::vector<Entry>::iterator it_;
    };

    MapField() = default;

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }

    const_iterator begin() const noexcept { return entries_.begin(); }
    const_iterator end() const noexcept { return entries_.end(); }
    iterator begin() noexcept { return iterator(entries_.begin()); }
    iterator end() noexcept { return iterator(entries_.end()); }

    // The entry at a position of the insertion order.
    const Entry& EntryAt(std::size_t index) const { return entries_.at(index); }
    V& ValueAt(std::size_t index) { return entries_.at(index).second; }

    bool contains(Lookup key) const { return FindIndex(key, Key::Hash(key)) >= 0; }

    V* find(Lookup key) {
        const std::ptrdiff_t index = FindIndex(key, Key::Hash(key));
        return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].second;
    }
    const V* find(Lookup key) const {
        const std::ptrdiff_t index = FindIndex(key, Key::Hash(key));
        return index < 0 ? nullptr : &entries_[static_cast<std::size_t>(index)].second;
    }

    // A missing key is an error (std::out_of_range).
    V& at(Lookup key) {
        V* value = find(key);
        if (value == nullptr) {
            throw std::out_of_range("key not found in map");
        }
        return *value;
    }
    const V& at(Lookup key) const {
        const V* value = find(key);
        if (value == nullptr) {
            throw std::out_of_range("key not found in map");
        }
        return *value;
    }

    // The value of a key, appended as an empty value when the key is absent.
    V& operator[](const K& key) {
        const std::uint32_t hash = Key::Hash(key);
        const std::ptrdiff_t index = FindIndex(key, hash);
        if (index >= 0) {
            return entries_[static_cast<std::size_t>(index)].second;
        }
        return Append(hash, K(key), V()).second;
    }

    // Replaces the value of a present key in place, or appends the pair.
    V& Set(K key, V value) {
        const std::uint32_t hash = Key::Hash(key);
        const std::ptrdiff_t index = FindIndex(key, hash);
        if (index >= 0) {
            V& slot = entries_[static_cast<std::size_t>(index)].second;
            slot = std::move(value);
            return slot;
        }
        return Append(hash, std::move(key), std::move(value)).second;
    }

    // Appends the pair; a key that is present is an error (std::invalid_argument).
    V& Add(K key, V value) {
        const std::uint32_t hash = Key::Hash(key);
        if (FindIndex(key, hash) >= 0) {
            throw std::invalid_argument("Key already exists in map");
        }
        return Append(hash, std::move(key), std::move(value)).second;
    }

    // Removes the key's entry; the others keep their order. False when the key is absent.
    bool Remove(Lookup key) {
        const std::ptrdiff_t index = FindIndex(key, Key::Hash(key));
        if (index < 0) {
            return false;
        }
        entries_.erase(entries_.begin() + index);
        Rehash(slots_.size());
        return true;
    }

    void clear() noexcept {
        entries_.clear();
        slots_.clear();
    }

    void reserve(std::size_t count) {
        entries_.reserve(count);
        if (count * 2 > slots_.size()) {
            Rehash(CapacityFor(count));
        }
    }

    // Adds every entry of the other map (copies); a key already present fails with
    // "Key already exists in map".
    void MergeFrom(const MapField& other) {
        for (const Entry& entry : other.entries_) {
            Add(entry.first, entry.second);
        }
    }
    void MergeFrom(MapField&& other) {
        for (Entry& entry : other.entries_) {
            Add(std::move(entry.first), std::move(entry.second));
        }
        other.clear();
    }

    // Same number of entries and an equal value under every key; order does not matter.
    bool Equals(const MapField& other) const {
        if (entries_.size() != other.entries_.size()) {
            return false;
        }
        for (const Entry& entry : entries_) {
            const V* value = other.find(entry.first);
            if (value == nullptr || !ElementEquals(entry.second, *value)) {
                return false;
            }
        }
        return true;
    }
    friend bool operator==(const MapField& a, const MapField& b) { return a.Equals(b); }

    // Order-independent, like Equals.
    std::size_t GetHashCode() const {
        std::size_t hash = 0;
        for (const Entry& entry : entries_) {
            hash ^= HashCombine(HashValue(entry.first), HashValue(entry.second));
        }
        return hash;
    }

    // One entry of the wire form (its length was not read yet): key under field 1, value
    // under field 2, anything else skipped; a missing key is the default key and a missing
    // value an empty message; a key or value given twice is taken whole from its last
    // occurrence. The entry is then stored under the map rule.
    void ParseEntry(InputStream& input) {
        const std::size_t length = input.ReadLength();
        const std::uint8_t* outer = input.PushLimit(length);
        input.EnterNested();
        Entry& entry = entries_.emplace_back();
        try {
            bool haveValue = false;
            while (const std::uint32_t tag = input.ReadTag()) {
                if (tag == Key::kTag) {
                    Key::Read(input, entry.first);
                } else if (tag == kValueTag) {
                    if (haveValue) {
                        entry.second = V();
                    }
                    input.ReadMessage(entry.second);
                    haveValue = true;
                } else {
                    input.SkipField(tag);
                }
            }
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        input.LeaveNested();
        input.PopLimit(outer);
        StoreParsedEntry();
    }

    // Bytes of every entry including its field tag; computes the values' sizes for WriteTo.
    std::size_t CalculateSize(std::size_t tagSize) const {
        std::size_t total = tagSize * entries_.size();
        for (const Entry& entry : entries_) {
            total += LengthDelimitedSize(EntrySize(entry.first, entry.second.CalculateSize()));
        }
        return total;
    }

    // Writes every entry in order under `tag`; CalculateSize must have run since the last change.
    void WriteTo(OutputStream& output, std::uint32_t tag) const {
        for (const Entry& entry : entries_) {
            const std::size_t valueSize = entry.second.CachedSize();
            output.WriteVarint32(tag);
            output.WriteLength(EntrySize(entry.first, valueSize));
            if (!Key::IsDefault(entry.first)) {
                Key::Write(output, entry.first);
            }
            output.WriteRawTag(static_cast<std::uint8_t>(kValueTag));
            output.WriteLength(valueSize);
            entry.second.WriteToWithCachedSizes(output);
        }
    }

private:
    static constexpr std::uint32_t kValueTag = MakeTag(2, WireType::LengthDelimited);  // 18

    struct Slot {
        std::uint32_t position = 0;  // index into entries_ plus 1; 0 marks an empty slot
        std::uint32_t hash = 0;
    };

    static std::size_t EntrySize(const K& key, std::size_t valueSize) noexcept {
        return (Key::IsDefault(key) ? 0 : Key::Size(key)) + 1 + LengthDelimitedSize(valueSize);
    }

    static std::size_t CapacityFor(std::size_t count) noexcept {
        std::size_t capacity = 16;
        while (capacity < count * 2) {
            capacity *= 2;
        }
        return capacity;
    }

    std::ptrdiff_t FindIndex(Lookup key, std::uint32_t hash) const {
        if (slots_.empty()) {
            return -1;
        }
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == 0) {
                return -1;
            }
            if (slot.hash == hash && (Key::kHashIdentifies || entries_[slot.position - 1].first == key)) {
                return static_cast<std::ptrdiff_t>(slot.position - 1);
            }
        }
    }

    void InsertSlot(std::uint32_t hash, std::size_t index) noexcept {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = hash & mask;
        while (slots_[i].position != 0) {
            i = (i + 1) & mask;
        }
        slots_[i] = Slot{static_cast<std::uint32_t>(index + 1), hash};
    }

    void Rehash(std::size_t capacity) {
        slots_.assign(capacity < 16 ? 16 : capacity, Slot{});
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            InsertSlot(Key::Hash(entries_[i].first), i);
        }
    }

    // Makes room in the index for one more entry at entries_.size() - 1.
    void IndexLast(std::uint32_t hash) {
        if (entries_.size() * 2 > slots_.size()) {
            Rehash(CapacityFor(entries_.size()));  // indexes the new entry too
            return;
        }
        InsertSlot(hash, entries_.size() - 1);
    }

    Entry& Append(std::uint32_t hash, K key, V value) {
        entries_.emplace_back(std::move(key), std::move(value));
        IndexLast(hash);
        return entries_.back();
    }

    // The last entry was just parsed: index it, or fold it into an earlier entry of its key.
    void StoreParsedEntry() {
        Entry& last = entries_.back();
        const std::uint32_t hash = Key::Hash(last.first);
        const std::ptrdiff_t index = FindIndex(last.first, hash);
        if (index >= 0) {
            entries_[static_cast<std::size_t>(index)].second = std::move(last.second);
            entries_.pop_back();
            return;
        }
        IndexLast(hash);
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_;
};

}  // namespace GameLib::Wire
