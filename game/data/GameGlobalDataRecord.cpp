// The progress model's conversions to and from the progress record. A save may be damaged or
// come from an older table: a value that would make a later lookup throw or an index run out
// of range is skipped or bounded here, with a warning; everything else is kept as saved, even
// entries that today's config tables do not know (a star of a map that left the map table).
#include "game/data/GameGlobalData.hpp"

#include <string>

#include "data/config/PBData.hpp"
#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "game/data/GameLogicEventConst.hpp"

namespace GameLogic::Data {

namespace {

std::string Text(std::int32_t value) {
    return std::to_string(value);
}

}  // namespace

void GameGlobalData::UpdateTechnologySD(const List<TechnologySD>& list) {
    technologys.clear();
    for (const TechnologySD& entry : list) {
        std::int32_t lv = entry.Lv();
        if (lv < 0) {
            // A negative level would index its star prices from -1.
            engine::Log::Warning("the saved technology " + Text(entry.Id()) + " has the level " + Text(lv) +
                                 "; it is read as 0");
            lv = 0;
        }
        technologys.set(entry.Id(), lv);
    }
}

void GameGlobalData::ToTechnologySD(List<TechnologySD>& list) {
    list.clear();
    for (const auto& [id, lv] : technologys) {
        if (lv <= 0)
            continue;
        TechnologySD& entry = list.emplace_back();
        entry.set_Id(id);
        entry.set_Lv(lv);
    }
}

void GameGlobalData::UpdateHeroSD(const List<HeroSD>& list) {
    _heroStars.clear();
    for (const auto& [id, config] : requirePBData().getHeroConfigs())
        _heroStars.set(id, 0);
    for (const HeroSD& entry : list) {
        std::int32_t star = entry.Star();
        if (star < 0) {
            // The hero screen reads the next star's price at the current star count.
            engine::Log::Warning("the saved hero " + Text(entry.Id()) + " has " + Text(star) +
                                 " stars; it is read as 0");
            star = 0;
        }
        _heroStars.set(entry.Id(), star);
    }
}

void GameGlobalData::toHeroSD(List<HeroSD>& list) {
    list.clear();
    // One entry per configured hero; stars of heroes the table no longer lists are not kept.
    for (const auto& [id, config] : requirePBData().getHeroConfigs()) {
        HeroSD& entry = list.emplace_back();
        entry.set_Id(id);
        entry.set_Star(getHeroStar(id));
    }
}

void GameGlobalData::UpdateLevelSD(const List<LevelSD>& list) {
    levelStars.clear();
    for (const LevelSD& entry : list) {
        std::int32_t star = entry.Star();
        if (star < 0) {
            // A negative best would take from the star sum and keep a map locked that was never won.
            engine::Log::Warning("the saved map " + Text(entry.Id()) + " has " + Text(star) +
                                 " stars; it is read as 0");
            star = 0;
        }
        levelStars.set(entry.Id(), star);
    }
    GameLib::Event::EventCenter::dispatchEvent(GameLogicEventConst::star_change);
}

void GameGlobalData::toLevelSD(List<LevelSD>& list) {
    list.clear();
    for (const auto& [id, star] : levelStars) {
        if (star <= 0)
            continue;
        LevelSD& entry = list.emplace_back();
        entry.set_Id(id);
        entry.set_Star(star);
    }
}

void GameGlobalData::updateMonsterUnlock(const List<std::int32_t>& list) {
    monsterIdUnlock.assign(list.begin(), list.end());
}

void GameGlobalData::toMonsterUnlock(List<std::int32_t>& list) {
    list.clear();
    for (const std::int32_t id : monsterIdUnlock)
        list.push_back(id);
}

void GameGlobalData::updateTowerUnlock(const List<std::int32_t>& list) {
    towerIdUnlock.assign(list.begin(), list.end());
}

void GameGlobalData::toTowerUnlock(List<std::int32_t>& list) {
    list.clear();
    for (const std::int32_t id : towerIdUnlock)
        list.push_back(id);
}

void GameGlobalData::updateShopInfos(const List<ShopInfoSD>& list) {
    shopInfos.clear();
    for (const ShopInfoSD& entry : list) {
        if (shopInfos.contains(entry.Id())) {
            // The writer makes one entry per row; a second one cannot be told apart from the first.
            engine::Log::Warning("the saved shop row " + Text(entry.Id()) +
                                 " appears twice; the later count " + Text(entry.BuyCount()) + " is skipped");
            continue;
        }
        shopInfos.set(entry.Id(), entry.BuyCount());
    }
}

void GameGlobalData::toShopInfos(List<ShopInfoSD>& list) {
    list.clear();
    for (const auto& [id, count] : shopInfos) {
        ShopInfoSD& entry = list.emplace_back();
        entry.set_Id(id);
        entry.set_BuyCount(count);
    }
}

void GameGlobalData::UpdateBuffStatusSD(const List<BuffStatus>& list) {
    _allBuffStatusDic.clear();
    _buffStatusTimeDic.clear();
    for (const BuffStatus& entry : list) {
        _allBuffStatusDic.set(entry.Id(), isBattleItemStatus(entry.Id()) ? 0.0f : entry.Value());
        _buffStatusTimeDic.set(entry.Id(), entry.Time());
    }
}

void GameGlobalData::ToBuffStatusSD(List<BuffStatus>& list) {
    list.clear();
    // Every end time set in play has a value entry, so walking the values writes them all.
    for (const auto& [id, value] : _allBuffStatusDic) {
        BuffStatus& entry = list.emplace_back();
        entry.set_Id(id);
        // A battle item's status lasts only while its effect runs in a battle; a save made
        // meanwhile must not carry it into every later battle.
        entry.set_Value(isBattleItemStatus(id) ? 0.0f : value);
        entry.set_Time(GetStatusTime(id));
    }
}

}  // namespace GameLogic::Data
