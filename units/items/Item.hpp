#pragma once

#include <cstdint>
#include <memory>

namespace GameLogic::Map::Unit {

// A battle item: one use from the item bar of the battle screen. The object exists only for its
// Use; the effects and buffs it starts live on in the effect manager and the units' buff slots.
// Every Use does nothing while no battle runs.
class Item {
public:
    virtual ~Item() = default;

    std::int32_t Id = 0;

    virtual void Use() {}

    // The item of `id` (1001 brush, 1002 tower field, 1003 killing sword, 1004 lantern); none
    // for any other id.
    static std::unique_ptr<Item> Create(std::int32_t id);
};

}  // namespace GameLogic::Map::Unit
