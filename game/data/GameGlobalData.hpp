#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "engine/math/Vector3.hpp"
#include "game/data/BuffType.hpp"
#include "game/data/OrderedMap.hpp"

namespace GameLogic::Map::Unit {
class ActiveSkill;
}

namespace GameLogic::Data {

class PBData;

// The in-memory model of the player's progress and the home of the progress rules: global
// statuses and boosts, technology and skill levels, hero stars and the hero in battle, the best
// stars of each map, unlocked monsters and towers, shop counts, and the numbers derived from
// them (tower numbers, skill prices and cooldowns, star budgets, the element of the hour).
// A static class alive for the whole run.
//
// Lookups of ids the model does not hold answer defaults (0; 1 for skill levels; -1 for hero
// ids). Changes are announced synchronously on the event centre ("statusChange",
// "technology_change", "star_change", "heroInBattleChange", "selectedHero"). Main thread only.
class GameGlobalData final {
public:
    template <class T>
    using List = GameLib::Wire::RepeatedField<T>;

    GameGlobalData() = delete;

    // The config holder: the one given to setPBData, else the store registered as "LoadPBData";
    // none while there is neither.
    static PBData* pbData();
    // Makes the model read `holder` instead of the registered store (tests and tools); nullptr
    // goes back to the registered one.
    static void setPBData(PBData* holder);

    // World positions of the HUD's gold and monster-debris counters, set by the counters; killed
    // monsters' coins fly to the first.
    static inline engine::Vector3 goldCoinPos{};
    static inline engine::Vector3 monsterDebrisPos{};
    // The hero taken into battle; -1 for none. Set it through setHeroInBattle.
    static inline std::int32_t ToBattleHeroId = -1;

    // ---- Global statuses: a value and an end time on the game clock per status id ----
    static float GetStatus(BuffType id);
    // Stores the value, then announces "statusChange" with the id.
    static void SetStatus(BuffType id, float value);
    // Adds to the value (none counts as 0), then announces "statusChange".
    static void AddStatus(BuffType id, float value);
    // Takes from a value the id has, never below 0, and announces; an id without a value is
    // left alone and nothing is announced.
    static void RemoveStatus(BuffType id, float value);
    static void clearStatus(BuffType id);
    // The end time in game-clock seconds; 0 when none was set.
    static std::int64_t GetStatusTime(BuffType id);
    // Stores the end time and makes sure a value exists (AddStatus(id, 0), which announces).
    static void SetStatusTime(BuffType id, std::int64_t time);
    // Whether a battle item sets the status for its effect's duration (the lantern's 1012): it
    // is never saved or read as running.
    static constexpr bool isBattleItemStatus(std::int32_t id) {
        return id == static_cast<std::int32_t>(BuffType::HongYunDengLong);
    }

    static float GetStatus(std::int32_t id) { return GetStatus(static_cast<BuffType>(id)); }
    static void SetStatus(std::int32_t id, float value) { SetStatus(static_cast<BuffType>(id), value); }
    static void AddStatus(std::int32_t id, float value) { AddStatus(static_cast<BuffType>(id), value); }
    static void RemoveStatus(std::int32_t id, float value) { RemoveStatus(static_cast<BuffType>(id), value); }
    static void clearStatus(std::int32_t id) { clearStatus(static_cast<BuffType>(id)); }
    static std::int64_t GetStatusTime(std::int32_t id) { return GetStatusTime(static_cast<BuffType>(id)); }
    static void SetStatusTime(std::int32_t id, std::int64_t time) {
        SetStatusTime(static_cast<BuffType>(id), time);
    }

    // ---- Timed boosts (double gold 1001, double damage 1002) ----
    // Whether the game clock is before the id's end time (an end time of 0 never runs).
    static bool isStatusTimeRunning(BuffType id);
    // The end time a boost bought now gets: the game clock + 300 s + the boost technology's
    // bonus (its value at index 0 times 100, rounded half to even). A boost bought while it runs
    // starts again from now; the remaining time is not added.
    static std::int64_t boostEndTime(BuffType id);
    // Sets the id's end time to boostEndTime(id) and returns it.
    static std::int64_t startBoost(BuffType id);

    // ---- Towers ----
    // MinAttack, times 1 + the element-of-the-hour value of the tower's element when asked.
    static double GetTowerMinAttack(const GameLib::Data::TowerConfig& tc, bool addYinyangWuxing);
    static double GetTowerMaxAttack(const GameLib::Data::TowerConfig& tc, bool addYinyangWuxing);
    static float GetTowerByYinyangWuxing(const GameLib::Data::TowerConfig& tc);
    // The attack interval in logic steps: seconds times 30 in single precision, half to even.
    static std::int32_t GetTowerAttackSpeed(const GameLib::Data::TowerConfig& tc);
    static float GetTowerAttackRange(const GameLib::Data::TowerConfig& tc);
    // floor((1 - status 1003) * CostGold) in single precision.
    static std::int32_t getBuildTowerCostGold(const GameLib::Data::TowerConfig& tc);

    // ---- Skills ----
    // The level chosen on the skill screen; an id without one gets level 1, stored.
    static std::int32_t getSkillLv(std::int32_t id);
    static void upgradeSkillLvOne(std::int32_t id);
    // ceil(UpgradeCostGold * 1.1^lv), the power taken in single precision.
    static double getSkillUpgradeCostGold(const GameLib::Data::SkillConfig& sc, std::int32_t lv);
    // floor((1 - 0.1 lv) * AttackInterval) in logic steps, every step in single precision.
    static std::int32_t getSkillCD(const GameLib::Data::SkillConfig& sc, std::int32_t lv);
    // (1 + 0.1 lv) times a uniform draw between MinAttack and MaxAttack.
    static double getSkillAttack(const GameLib::Data::SkillConfig& sc, std::int32_t lv);
    static std::string getSkillDesc(const GameLib::Data::SkillConfig& sc, std::int32_t lv);
    // The one cached skill of an active skill id, made on first use at the id's skill level
    // (10002 summons guards) and kept for the whole run; its row must exist.
    static GameLogic::Map::Unit::ActiveSkill& getActiveSkill(std::int32_t id);
    // One logic step of the progress model, run by the controller in every step, in battle or
    // not: the cooldowns of the cached active skills.
    static void OnFrameUpdate();

    // ---- Technologies ----
    static std::int32_t getTechnologysLv(std::int32_t id);
    // Sets (does not add) the level, then announces "technology_change" with the id.
    static void addTechnologyLv(std::int32_t id, std::int32_t lv);
    // The star price of going from level lv to lv + 1; the last price repeats for higher levels.
    // A row without prices, or a negative level, is refused (std::out_of_range).
    static std::int32_t getTechnologyUpgradeCostStar(const GameLib::Data::TechnologyConfig& tc,
                                                     std::int32_t lv);
    // buffTypesVaule[index] * lv; an index outside the list is refused (std::out_of_range).
    static float getTechnologyValue(const GameLib::Data::TechnologyConfig& tc, std::int32_t lv,
                                    std::int32_t index);
    // The same for the technology row of `id` (which the table must hold) at its current level.
    static float getTechnologyValue(std::int32_t id, std::int32_t index);

    // ---- Stars and levels ----
    static std::int32_t getLevelStar(std::int32_t id);
    // Keeps the better result: only a num above the stored best is stored and announced.
    static void addLevelStar(std::int32_t id, std::int32_t num);
    // The sum of all best stars.
    static std::int32_t getCurrentStarNum();
    // The stars the technology levels held have cost.
    static std::int32_t getUsedStarNum();
    static std::int32_t getUsableStarNum();
    // The smallest id among the map table's maps without stars; 9999999 when all have some.
    static std::int32_t getMinUnlockMapId();

    // ---- Heroes ----
    static std::int32_t getHeroStar(std::int32_t id);
    static void upgradeStar(std::int32_t id);
    // Stores the hero in battle and announces "heroInBattleChange". The player's choice (none
    // included) replaces a kept unknown hero.
    static void setHeroInBattle(std::int32_t id);
    // A saved hero in battle that the hero table does not hold: the model takes none into battle,
    // but the save keeps the id (a later table may hold the hero) until a hero is chosen.
    static void keepUnknownHeroInBattle(std::int32_t id);
    // What the save records as the hero in battle: the kept unknown hero, else ToBattleHeroId.
    static std::int32_t savedHeroInBattle();
    static bool heroInBattle(std::int32_t id);
    // Whether a hero is taken into battle (one at most is).
    static bool HeroInBattleMax();
    static std::int32_t getHerosByInBattle();
    // The hero selected for a move order; -1 for none. Setting announces "selectedHero".
    static std::int32_t SelectHeroId();
    static void set_SelectHeroId(std::int32_t id);
    // Records the game clock as the hero's death time.
    static void addHeroDeadTime(std::int32_t id);
    // Seconds of the game clock since the hero's last death; 0 when it never died.
    static std::int32_t getHeroDeadTime(std::int32_t id);

    // ---- Unlocks (ids in order of unlocking, no repeats) ----
    static void unlockMonster(std::int32_t id);
    static void unlockTower(std::int32_t id);
    static bool checkMonsterUnlock(std::int32_t id);
    static bool checkTowerUnlock(std::int32_t id);

    // ---- Shop ----
    static std::int32_t getShopInfo(std::int32_t id);
    static void addShopInfo(std::int32_t id);
    static const OrderedMap<std::int32_t, std::int32_t>& getShopItems();

    // ---- Element of the hour (the device's local clock) ----
    // Earth at 1, 2, 7, 8, 13, 14, 19, 20; wood 3 to 6; fire 9 to 12; metal 15 to 18; water 0
    // and 21 to 23.
    static std::int32_t GetWuXing();
    // 1 during the hours of `element`, else 0 (0 for an id outside 1 to 5).
    static float getWuXingValue(std::int32_t element);
    // The yang share |sin((h + m / 60) * pi / 24)| for t != 0, the yin share 1 - that for t 0.
    static float GetYinYang(std::int32_t t);
    static float GetYinYangValue(std::int32_t t);

    // ---- Conversions to and from the progress record (the controller's read and save) ----
    // Reading empties the model's table first; writing empties the record's list first.
    static void UpdateTechnologySD(const List<TechnologySD>& list);
    static void ToTechnologySD(List<TechnologySD>& list);
    static void UpdateHeroSD(const List<HeroSD>& list);
    static void toHeroSD(List<HeroSD>& list);
    static void UpdateLevelSD(const List<LevelSD>& list);
    static void toLevelSD(List<LevelSD>& list);
    static void updateMonsterUnlock(const List<std::int32_t>& list);
    static void toMonsterUnlock(List<std::int32_t>& list);
    static void updateTowerUnlock(const List<std::int32_t>& list);
    static void toTowerUnlock(List<std::int32_t>& list);
    static void updateShopInfos(const List<ShopInfoSD>& list);
    static void toShopInfos(List<ShopInfoSD>& list);
    static void UpdateBuffStatusSD(const List<BuffStatus>& list);
    static void ToBuffStatusSD(List<BuffStatus>& list);

    // Forgets everything, as at the start of a run (tests).
    static void ResetForTests();

private:
    // The cached active skill of `id`, or none before its first use.
    static GameLogic::Map::Unit::ActiveSkill* cachedActiveSkill(std::int32_t id);
    static void clearActiveSkills();
    // The config holder, or a clear error naming what is missing.
    static PBData& requirePBData();

    // Set only through setPBData; otherwise the registry is asked.
    static inline PBData* _pbData = nullptr;
    static inline OrderedMap<std::int32_t, std::int64_t> _buffStatusTimeDic;
    static inline OrderedMap<std::int32_t, float> _allBuffStatusDic;
    static inline OrderedMap<std::int32_t, std::int32_t> skillMaxLv;
    static inline OrderedMap<std::int32_t, std::int32_t> technologys;
    static inline OrderedMap<std::int32_t, std::int32_t> _heroStars;
    static inline std::int32_t _selectHeroId = -1;
    // -1 while there is none.
    static inline std::int32_t _unknownHeroInBattle = -1;
    static inline OrderedMap<std::int32_t, std::int64_t> _heroDeadTimes;
    static inline OrderedMap<std::int32_t, std::int32_t> levelStars;
    static inline std::vector<std::int32_t> monsterIdUnlock;
    static inline std::vector<std::int32_t> towerIdUnlock;
    static inline OrderedMap<std::int32_t, std::int32_t> shopInfos;
};

}  // namespace GameLogic::Data
