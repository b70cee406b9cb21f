#include "game/data/GameConst.hpp"

#include <memory>

#include "units/buffs/CommonBuffs.hpp"

namespace GameLogic::Data {

const BuffRegistry& GameConst::Buffs() {
    static const BuffRegistry registry = MakeBuffs();
    return registry;
}

BuffRegistry GameConst::MakeBuffs() {
    BuffRegistry registry;
    // Each buff class adds its maker here, in BuffRegistryOrder, as the class is written; until
    // then the registry answers its id as unregistered.
    using namespace GameLogic::Map::Unit;
    registry.Add(AddHealthOverTimeBuff::ID, [] { return std::make_unique<AddHealthOverTimeBuff>(); });
    registry.Add(AddManaOverTimeBuff::ID, [] { return std::make_unique<AddManaOverTimeBuff>(); });
    registry.Add(AddHealthOnceBuff::ID, [] { return std::make_unique<AddHealthOnceBuff>(); });
    registry.Add(AddAttackSpeedBuff::ID, [] { return std::make_unique<AddAttackSpeedBuff>(); });
    registry.Add(AddShieldBuff::ID, [] { return std::make_unique<AddShieldBuff>(); });
    registry.Add(AddAttackSpeedDebuff::ID, [] { return std::make_unique<AddAttackSpeedDebuff>(); });
    registry.Add(SubDefenseDebuff::ID, [] { return std::make_unique<SubDefenseDebuff>(); });
    registry.Add(CorrosionDebuff::ID, [] { return std::make_unique<CorrosionDebuff>(); });
    return registry;
}

}  // namespace GameLogic::Data
