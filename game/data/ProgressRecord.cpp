#include "game/data/ProgressRecord.hpp"

#include <stdexcept>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "game/data/GameGlobalData.hpp"

namespace GameLogic::Data {

namespace {

// Every hero id other than "none" is looked up in the hero table when the battle hero is shown.
std::int32_t HeroInBattleOf(const GameProgressInfo& record, const PBData& pb) {
    const std::int32_t id = record.ToBattleHeroId();
    if (id == -1 || pb.getHeroConfigs().contains(id))
        return id;
    engine::Log::Warning("the saved hero in battle " + std::to_string(id) +
                         " is not in the hero table; no hero is taken into battle");
    return -1;
}

}  // namespace

void ProgressRecord::read(const GameProgressInfo& record) {
    // Checked before anything changes, so that a missing holder leaves the model as it was.
    const PBData* pb = GameGlobalData::pbData();
    if (pb == nullptr)
        throw std::logic_error("reading the progress needs the config holder: register \"LoadPBData\" first");
    GameGlobalData::UpdateTechnologySD(record.UnlockTechnologyIds());
    GameGlobalData::setHeroInBattle(HeroInBattleOf(record, *pb));
    GameGlobalData::UpdateHeroSD(record.Heros());
    GameGlobalData::UpdateLevelSD(record.Levels());
    GameGlobalData::updateMonsterUnlock(record.UnlockMonsterId());
    GameGlobalData::updateTowerUnlock(record.UnlockTowerId());
    GameGlobalData::UpdateBuffStatusSD(record.Status());
    GameGlobalData::updateShopInfos(record.ShopInfos());
}

void ProgressRecord::write(GameProgressInfo& record) {
    record.set_ToBattleHeroId(GameGlobalData::ToBattleHeroId);
    GameGlobalData::ToTechnologySD(record.UnlockTechnologyIds());
    GameGlobalData::toHeroSD(record.Heros());
    GameGlobalData::toLevelSD(record.Levels());
    GameGlobalData::toMonsterUnlock(record.UnlockMonsterId());
    GameGlobalData::toTowerUnlock(record.UnlockTowerId());
    GameGlobalData::ToBuffStatusSD(record.Status());
    GameGlobalData::toShopInfos(record.ShopInfos());
}

}  // namespace GameLogic::Data
