/*
 * Moves saved progress between a record and the shared state of GameGlobalData, whose conversions
 * handle the lists; only the battle hero is judged here, against the hero table. Reading replaces
 * the model's lists and writing refills the record's, so old entries are not merged with new ones.
 */
#include "game/data/ProgressRecord.hpp"

#include <stdexcept>
#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "game/data/GameGlobalData.hpp"

namespace GameLogic::Data {

namespace {

// Every hero id other than "none" is looked up in the hero table when the battle hero is shown.
bool IsKnownHero(std::int32_t id, const PBData& pb) {
    // The -1 passes without a lookup, so having no hero is not logged as damage.
    return id == -1 || pb.getHeroConfigs().contains(id);
}

}  // namespace

void ProgressRecord::read(const GameProgressInfo& record) {
    // Checked before anything changes, so that a missing holder leaves the model as it was.
    const PBData* pb = GameGlobalData::pbData();
    if (pb == nullptr)
        throw std::logic_error("reading the progress needs the config holder: register \"LoadPBData\" first");
    GameGlobalData::UpdateTechnologySD(record.UnlockTechnologyIds());
    const std::int32_t hero = record.ToBattleHeroId();
    if (IsKnownHero(hero, *pb)) {
        GameGlobalData::setHeroInBattle(hero);
    } else {
        engine::Log::Warning("the saved hero in battle " + std::to_string(hero) +
                             " is not in the hero table; none is taken into battle, and the save keeps it");
        GameGlobalData::setHeroInBattle(-1);
        // If the table lacks hero 7, a saved 7 leaves -1 in battle, and 7 is kept for write.
        GameGlobalData::keepUnknownHeroInBattle(hero);
    }
    GameGlobalData::UpdateHeroSD(record.Heros());
    // This sends star_change before the unlocks, statuses and shop counts below are replaced.
    GameGlobalData::UpdateLevelSD(record.Levels());
    GameGlobalData::updateMonsterUnlock(record.UnlockMonsterId());
    GameGlobalData::updateTowerUnlock(record.UnlockTowerId());
    GameGlobalData::UpdateBuffStatusSD(record.Status());
    GameGlobalData::updateShopInfos(record.ShopInfos());
}

void ProgressRecord::write(GameProgressInfo& record) {
    record.set_ToBattleHeroId(GameGlobalData::savedHeroInBattle());
    GameGlobalData::ToTechnologySD(record.UnlockTechnologyIds());
    // Walks the hero table, so stars read for an unlisted hero are dropped here.
    GameGlobalData::toHeroSD(record.Heros());
    GameGlobalData::toLevelSD(record.Levels());
    GameGlobalData::toMonsterUnlock(record.UnlockMonsterId());
    GameGlobalData::toTowerUnlock(record.UnlockTowerId());
    GameGlobalData::ToBuffStatusSD(record.Status());
    GameGlobalData::toShopInfos(record.ShopInfos());
}

}  // namespace GameLogic::Data
