#include "game/data/GameConst.hpp"

namespace GameLogic::Data {

const BuffRegistry& GameConst::Buffs() {
    static const BuffRegistry registry = MakeBuffs();
    return registry;
}

BuffRegistry GameConst::MakeBuffs() {
    BuffRegistry registry;
    // Each buff class adds its maker here, in BuffRegistryOrder, as the class is written; until
    // then the registry answers every lookup as unregistered.
    return registry;
}

}  // namespace GameLogic::Data
