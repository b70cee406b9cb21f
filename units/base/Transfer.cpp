#include "units/base/Transfer.hpp"

#include "engine/core/GameObject.hpp"

namespace GameLogic::Map::Unit {

int Transfer::CompareTo(const Transfer* other) const {
    if (other == nullptr)
        return 1;
    // std::string compares unsigned bytes: the ordinal order, not a culture's.
    const int order = gameObject().name().compare(other->gameObject().name());
    return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

}  // namespace GameLogic::Map::Unit
