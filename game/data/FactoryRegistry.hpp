#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace GameLogic::Data {

// Makers of new objects by int32 id, kept in registration order. Every Create gives a new
// object; the registry keeps none.
template <class Product>
class FactoryRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Product>()>;

    // An id registers once; a second factory for it, or an empty one, is refused
    // (std::invalid_argument) and the registry stays as it was.
    void Add(std::int32_t id, Factory factory) {
        if (!factory)
            throw std::invalid_argument("no factory given for id " + std::to_string(id));
        if (Find(id) != nullptr)
            throw std::invalid_argument("id " + std::to_string(id) + " is registered already");
        entries_.emplace_back(id, std::move(factory));
    }

    bool Contains(std::int32_t id) const { return Find(id) != nullptr; }

    // A new object of the id's kind. Asking for an id that was never registered is the caller's
    // mistake: std::out_of_range naming the id.
    std::unique_ptr<Product> Create(std::int32_t id) const {
        const Factory* factory = Find(id);
        if (factory == nullptr)
            throw std::out_of_range("no factory registered for id " + std::to_string(id));
        return (*factory)();
    }

    // The ids in registration order.
    std::vector<std::int32_t> Ids() const {
        std::vector<std::int32_t> ids;
        ids.reserve(entries_.size());
        for (const auto& entry : entries_)
            ids.push_back(entry.first);
        return ids;
    }

    std::size_t size() const noexcept { return entries_.size(); }
    bool empty() const noexcept { return entries_.empty(); }

private:
    // A handful of entries: a walk beats hashing.
    const Factory* Find(std::int32_t id) const {
        for (const auto& entry : entries_) {
            if (entry.first == id)
                return &entry.second;
        }
        return nullptr;
    }

    std::vector<std::pair<std::int32_t, Factory>> entries_;
};

}  // namespace GameLogic::Data
