#include "game/data/GameConst.hpp"

#include <memory>

#include "units/buffs/CommonBuffs.hpp"
#include "units/buffs/tower/SpeedDebuffs.hpp"
#include "units/heroes/HeroBuffs.hpp"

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
    registry.Add(VineTowerSkillASpeedDebuf::ID, [] { return std::make_unique<VineTowerSkillASpeedDebuf>(); });
    registry.Add(AddAttackSpeedDebuff::ID, [] { return std::make_unique<AddAttackSpeedDebuff>(); });
    registry.Add(SubDefenseDebuff::ID, [] { return std::make_unique<SubDefenseDebuff>(); });
    registry.Add(CorrosionDebuff::ID, [] { return std::make_unique<CorrosionDebuff>(); });
    registry.Add(HeroAddHpAttackBuff::ID, [] { return std::make_unique<HeroAddHpAttackBuff>(); });
    // 10000, 10001 and 10002 come here with the active-skill buffs.
    registry.Add(HeroAssaultBuff::ID, [] { return std::make_unique<HeroAssaultBuff>(); });
    registry.Add(JinPuppetBuff::ID, [] { return std::make_unique<JinPuppetBuff>(); });
    return registry;
}

}  // namespace GameLogic::Data
