/*
 * Keeps a table that maps ids to live objects. The constructor takes a freed slot or appends one,
 * the destructor empties it and raises its generation, and Resolve accepts an id only if its
 * generation still matches.
 */
#include "engine/core/Object.hpp"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct ObjectTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so index 0 means none
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

ObjectTable& Table() {
    static ObjectTable table;
    return table;
}

}  // namespace

Object::Object() {
    ObjectTable& table = Table();
    std::uint32_t index;
    if (!table.freeList.empty()) {
        index = table.freeList.back();
        table.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    // Taken after the table may have grown, since growth can move the slots.
    Slot& slot = table.slots[index];
    slot.object = this;
    id_ = ObjectId{index, slot.generation};
    ++table.live;
}

Object::~Object() {
    ObjectTable& table = Table();
    Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    // An object in slot 5 with generation 1 leaves generation 2 behind, so the id {5, 1} stops
    // resolving even after the slot is reused.
    ++slot.generation;
    table.freeList.push_back(id_.index);
    --table.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.index == 0)
        return nullptr;
    ObjectTable& table = Table();
    if (id.index >= table.slots.size())
        return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() {
    return Table().live;
}

}  // namespace engine
