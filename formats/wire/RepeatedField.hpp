/*
 * Wraps a std::vector so that message classes get list fields with value equality and hashing.
 * Editing calls go straight to the vector and follow its rules for bounds and for invalidated
 * iterators and references. Equals and GetHashCode walk the elements through ElementEquals and
 * HashValue, which agree with each other on zeros and NaNs, so equal lists hash alike.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "formats/wire/ValueTraits.hpp"

namespace GameLib::Wire {

// An ordered list field: numbers, strings or messages held by value. The message owns it
// and hands it out to be filled or read in place.
template <class T>
class RepeatedField final {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    RepeatedField() = default;
    RepeatedField(std::initializer_list<T> values) : items_(values) {}

    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    void reserve(std::size_t count) { items_.reserve(count); }
    void clear() noexcept { items_.clear(); }

    // The index is not checked, so it must be below size(); at() throws std::out_of_range instead.
    T& operator[](std::size_t index) { return items_[index]; }
    const T& operator[](std::size_t index) const { return items_[index]; }
    T& at(std::size_t index) { return items_.at(index); }
    const T& at(std::size_t index) const { return items_.at(index); }
    // The list must not be empty, and the same holds for pop_back.
    T& back() { return items_.back(); }
    const T& back() const { return items_.back(); }

    iterator begin() noexcept { return items_.begin(); }
    iterator end() noexcept { return items_.end(); }
    const_iterator begin() const noexcept { return items_.begin(); }
    const_iterator end() const noexcept { return items_.end(); }

    void push_back(const T& value) { items_.push_back(value); }
    void push_back(T&& value) { items_.push_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        return items_.emplace_back(std::forward<Args>(args)...);
    }
    iterator insert(const_iterator position, T value) { return items_.insert(position, std::move(value)); }
    iterator erase(const_iterator position) { return items_.erase(position); }
    iterator erase(const_iterator first, const_iterator last) { return items_.erase(first, last); }
    void pop_back() { items_.pop_back(); }
    void resize(std::size_t count) { items_.resize(count); }

    // Appends every element of another list (copies; the other list is left as it was).
    void Append(const RepeatedField& other) {
        // std::vector does not allow inserting a range of its own elements, because growth may
        // move them while they are read. A self-append therefore goes through a copy: {1, 2}
        // becomes {1, 2, 1, 2}.
        if (&other == this) {
            const std::vector<T> copy = other.items_;
            items_.insert(items_.end(), copy.begin(), copy.end());
            return;
        }
        items_.insert(items_.end(), other.items_.begin(), other.items_.end());
    }
    void Append(RepeatedField&& other) {
        // Moving from its own elements would hollow out the originals, so a self-append uses the
        // copying overload.
        if (&other == this) {
            Append(static_cast<const RepeatedField&>(other));
            return;
        }
        // An empty list takes over the other's whole buffer, with no work per element.
        if (items_.empty()) {
            items_ = std::move(other.items_);
            return;
        }
        // Elements are moved one by one, so the other list keeps its length but holds moved-from
        // elements.
        items_.insert(items_.end(), std::make_move_iterator(other.items_.begin()),
                      std::make_move_iterator(other.items_.end()));
    }

    std::vector<T>& Items() noexcept { return items_; }
    const std::vector<T>& Items() const noexcept { return items_; }

    bool Equals(const RepeatedField& other) const {
        if (items_.size() != other.items_.size()) {
            return false;
        }
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (!ElementEquals(items_[i], other.items_[i])) {
                return false;
            }
        }
        return true;
    }
    friend bool operator==(const RepeatedField& a, const RepeatedField& b) { return a.Equals(b); }

    // Order-dependent; 0 for an empty list.
    std::size_t GetHashCode() const {
        std::size_t hash = 0;
        for (const T& item : items_) {
            // Two elements with hashes h1 and h2 give h1 * 31 + h2. A list holding just 0.0f also
            // hashes to 0, so 0 does not prove that a list is empty.
            hash = HashCombine(hash, HashValue(item));
        }
        return hash;
    }

private:
    std::vector<T> items_;
};

}  // namespace GameLib::Wire
