/*
 * Keeps the player's progress in static tables and derives prices, cooldowns, attack values and
 * star budgets from them and the config rows. Setters that announce a change store it first,
 * because events run synchronously and a listener may read the model back at once. Boosts are end
 * times compared with the game clock, while the element of the hour comes from the device's local
 * clock. Rules that look up config rows by id or walk the map table need a holder, either set by
 * setPBData or registered in the DataManager.
 */
#include "game/data/GameGlobalData.hpp"

#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/StaticResets.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/utils/LocalEnvironment.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/GameLogicEventConst.hpp"
#include "units/skills/active/ActiveSkill.hpp"

namespace GameLogic::Data {

using GameLib::Event::EventCenter;
using GameLogic::Control::GameControl;

namespace {

// The element of each local hour, 0 to 23.
constexpr std::array<std::int32_t, 24> kElementOfHour{
    GameConst::WuXing_Shui, GameConst::WuXing_Tu,   GameConst::WuXing_Tu,   GameConst::WuXing_Mu,
    GameConst::WuXing_Mu,   GameConst::WuXing_Mu,   GameConst::WuXing_Mu,   GameConst::WuXing_Tu,
    GameConst::WuXing_Tu,   GameConst::WuXing_Huo,  GameConst::WuXing_Huo,  GameConst::WuXing_Huo,
    GameConst::WuXing_Huo,  GameConst::WuXing_Tu,   GameConst::WuXing_Tu,   GameConst::WuXing_Jin,
    GameConst::WuXing_Jin,  GameConst::WuXing_Jin,  GameConst::WuXing_Jin,  GameConst::WuXing_Tu,
    GameConst::WuXing_Tu,   GameConst::WuXing_Shui, GameConst::WuXing_Shui, GameConst::WuXing_Shui};

// A boost runs this long before the technology's bonus seconds are added.
constexpr std::int64_t kBoostSeconds = 300;
// Start value of the search in getMinUnlockMapId, and so its answer when no map is without stars
// or the map table is empty. Map ids must stay below it to be found.
constexpr std::int32_t kNoUnlockedMap = 9999999;

// The hour is 0 to 23 and the minute 0 to 59; GetWuXing indexes its table with the hour unchecked
// and relies on this.
struct LocalClock {
    std::int32_t hour;
    std::int32_t minute;
};

// Shifts the UTC second by the offset valid at that moment, then keeps only the second within the
// day.
LocalClock LocalHourAndMinute() {
    const GameLib::Utils::LocalEnvironment& environment = GameLib::Utils::LocalEnvironment::Current();
    const auto now = std::chrono::floor<std::chrono::seconds>(environment.Now());
    const std::int64_t utc = now.time_since_epoch().count();
    const std::int64_t local = utc + environment.UtcOffsetSeconds(utc);
    std::int64_t secondOfDay = local % 86400;
    // The remainder of a negative number is negative in C++. With UTC second 3600 and an offset of
    // -18000, local is -14400; adding a day gives 72000, which is 20:00.
    if (secondOfDay < 0)
        secondOfDay += 86400;
    return {static_cast<std::int32_t>(secondOfDay / 3600),
            static_cast<std::int32_t>(secondOfDay % 3600 / 60)};
}

// Config and save numbers can be anything: a result outside int32 saturates instead of being
// undefined.
std::int32_t SaturatingInt32(double value) {
    // NaN must be caught first: it fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    // The cast drops the fraction toward zero, so callers apply floor or nearbyint beforehand to
    // choose their own rounding.
    return static_cast<std::int32_t>(value);
}

// Counts from a save may sit at the top of the range; they wrap like the game's int arithmetic.
std::int32_t PlusOne(std::int32_t value) {
    // The sum is done unsigned because signed overflow is undefined; 2147483647 becomes
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}

// The shortest text that reads back as the same float ("0.1", not "0.100000001").
std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    // The shortest form of a float fits well within 32 characters, so the error code is not
    // examined. to_chars writes no terminating zero, hence the string is built from both pointers.
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The event carries a BuffType, not an int32, so a listener must any_cast to BuffType. The
// technology event, by contrast, carries a plain int32.
void AnnounceStatus(BuffType id) {
    EventCenter::dispatchEvent(GameLogicEventConst::status_change, std::any(id));
}

std::int32_t Key(BuffType id) {
    return static_cast<std::int32_t>(id);
}

}  // namespace

PBData* GameGlobalData::pbData() {
    // Asked of the registry every time rather than kept: a holder registered anew (a restart in
    // one process) must not leave the model pointing at the old one.
    if (_pbData != nullptr)
        return _pbData;
    return GameLib::Data::DataManager::getData<PBData>(PBData::name);
}

// Only the pointer is stored, so the holder must outlive its use here or be replaced with nullptr
// first.
void GameGlobalData::setPBData(PBData* holder) {
    _pbData = holder;
}

PBData& GameGlobalData::requirePBData() {
    PBData* holder = pbData();
    if (holder == nullptr)
        throw std::logic_error("the progress rules need the config holder: register \"LoadPBData\" first");
    return *holder;
}

// ---- Global statuses ----

float GameGlobalData::GetStatus(BuffType id) {
    return _allBuffStatusDic.get(Key(id), 0.0f);
}

// Announces even when the value is unchanged.
void GameGlobalData::SetStatus(BuffType id, float value) {
    _allBuffStatusDic.set(Key(id), value);
    AnnounceStatus(id);
}

void GameGlobalData::AddStatus(BuffType id, float value) {
    _allBuffStatusDic.set(Key(id), GetStatus(id) + value);
    AnnounceStatus(id);
}

// Taking 0.5 from 0.3 leaves 0, and the entry stays in the table. A later removal therefore still
// finds it and announces again.
void GameGlobalData::RemoveStatus(BuffType id, float value) {
    float* present = _allBuffStatusDic.find(Key(id));
    if (present == nullptr)
        return;
    const float left = *present - value;
    *present = left <= 0.0f ? 0.0f : left;
    AnnounceStatus(id);
}

// Stores 0 instead of erasing, so an id without a value gains an entry, unlike in RemoveStatus.
// The end time is left alone: a running boost keeps running.
void GameGlobalData::clearStatus(BuffType id) {
    _allBuffStatusDic.set(Key(id), 0.0f);
    AnnounceStatus(id);
}

std::int64_t GameGlobalData::GetStatusTime(BuffType id) {
    return _buffStatusTimeDic.get(Key(id), 0);
}

// The end time is stored before AddStatus announces, so a listener already sees the new time.
// Adding 0 keeps an existing value and creates a missing one.
void GameGlobalData::SetStatusTime(BuffType id, std::int64_t time) {
    _buffStatusTimeDic.set(Key(id), time);
    engine::Log::Debug(BuffTypeName(id) + "+" + std::to_string(time));
    AddStatus(id, 0.0f);
}

// ---- Timed boosts ----

bool GameGlobalData::isStatusTimeRunning(BuffType id) {
    // The comparison is strict: in the second that equals the end time the boost is already over.
    return GameControl::ServerTime() < GetStatusTime(id);
}

// The technology with the same id as the boost supplies the bonus. A value of 0.6 per level at
// level 2 gives 1.2, so 120 extra seconds and an end 420 seconds from now.
std::int64_t GameGlobalData::boostEndTime(BuffType id) {
    float bonus = 0.0f;
    const GameLib::Data::TechnologyConfig* tc = requirePBData().configs.TechnologyConfigs().find(Key(id));
    // The buttons take the diamonds before they ask; a missing row must not lose them.
    if (tc == nullptr || tc->BuffTypesVaule().empty()) {
        engine::Log::Warning(
            "technology " + std::to_string(Key(id)) +
            " that lengthens this boost has no row or no value; the boost gets no extra time");
    } else {
        bonus = getTechnologyValue(*tc, getTechnologysLv(Key(id)), 0);
    }
    // Rounding before the conversion matters, since a single-precision product just below a whole
    // number would otherwise lose a second. A huge configured bonus saturates at the int32 limit.
    const std::int64_t extra = SaturatingInt32(std::nearbyint(bonus * 100.0f));
    return GameControl::ServerTime() + kBoostSeconds + extra;
}

std::int64_t GameGlobalData::startBoost(BuffType id) {
    const std::int64_t end = boostEndTime(id);
    SetStatusTime(id, end);
    return end;
}

// ---- Towers ----

double GameGlobalData::GetTowerMinAttack(const GameLib::Data::TowerConfig& tc, bool addYinyangWuxing) {
    // The element value is 1 or 0, so the factor is 2 in the tower's own hours and 1 otherwise: an
    // attack of 10 becomes 20. The clock is read on each such call, so the answer can change with
    // the hour.
    const float factor = addYinyangWuxing ? 1.0f + getWuXingValue(tc.WuXing()) : 1.0f;
    return static_cast<double>(static_cast<float>(tc.MinAttack()) * factor);
}

double GameGlobalData::GetTowerMaxAttack(const GameLib::Data::TowerConfig& tc, bool addYinyangWuxing) {
    const float factor = addYinyangWuxing ? 1.0f + getWuXingValue(tc.WuXing()) : 1.0f;
    return static_cast<double>(static_cast<float>(tc.MaxAttack()) * factor);
}

float GameGlobalData::GetTowerByYinyangWuxing(const GameLib::Data::TowerConfig& tc) {
    return getWuXingValue(tc.WuXing());
}

std::int32_t GameGlobalData::GetTowerAttackSpeed(const GameLib::Data::TowerConfig& tc) {
    const float steps = tc.AttackInterval() * GameConst::FrameRate;
    // nearbyint sends halves to the even number under the default rounding mode: 0.75 s is 22.5
    // steps and gives 22, while 0.25 s is 7.5 steps and gives 8.
    return SaturatingInt32(std::nearbyint(steps));
}

float GameGlobalData::GetTowerAttackRange(const GameLib::Data::TowerConfig& tc) {
    return tc.AttackRange();
}

std::int32_t GameGlobalData::getBuildTowerCostGold(const GameLib::Data::TowerConfig& tc) {
    const float cut = GetStatus(BuffType::TowerBuildCostGoldDecrease);
    engine::Log::Debug("建造费用减少：" + FloatText(cut));
    // The status is a share of the price, not an amount: with 0.25, a cost of 70 becomes 52.5 and
    // is floored to 52.
    const float cost = (1.0f - cut) * static_cast<float>(tc.CostGold());
    return SaturatingInt32(std::floor(cost));
}

// ---- Skills ----

std::int32_t GameGlobalData::getSkillLv(std::int32_t id) {
    // Reading has a side effect: an unknown id is entered at level 1 and is part of skillMaxLv
    // from then on.
    if (const std::int32_t* level = skillMaxLv.find(id))
        return *level;
    skillMaxLv.set(id, 1);
    return 1;
}

void GameGlobalData::upgradeSkillLvOne(std::int32_t id) {
    // A skill without a stored level counts as level 1, so its first upgrade stores 2.
    skillMaxLv.set(id, PlusOne(skillMaxLv.get(id, 1)));
    // A cached active skill carries its own copy of the level and would keep using the old one if
    // it were not updated here. One not made yet needs nothing.
    if (GameLogic::Map::Unit::ActiveSkill* cached = cachedActiveSkill(id))
        cached->level = skillMaxLv.get(id, 1);
}

double GameGlobalData::getSkillUpgradeCostGold(const GameLib::Data::SkillConfig& sc, std::int32_t lv) {
    // The power is narrowed to float before multiplying, and this shows in the price: 1.1 becomes
    // slightly more than 1.1, so a base of 100 at level 1 gives just over 110 and ceil returns
    // 111.
    const float growth = static_cast<float>(std::pow(static_cast<double>(1.1f), static_cast<double>(lv)));
    return std::ceil(sc.UpgradeCostGold() * static_cast<double>(growth));
}

std::int32_t GameGlobalData::getSkillCD(const GameLib::Data::SkillConfig& sc, std::int32_t lv) {
    // Each step rounded to single precision: level 9 of 300 steps gives 29, not 30.
    const float cut = static_cast<float>(lv) * -0.1f;
    const float share = cut + 1.0f;
    const float steps = share * static_cast<float>(sc.AttackInterval());
    return SaturatingInt32(std::floor(steps));
}

double GameGlobalData::getSkillAttack(const GameLib::Data::SkillConfig& sc, std::int32_t lv) {
    // Draws from the shared random generator, so each call gives a new number and advances the
    // sequence for other users of it.
    const float roll = engine::Random::Global().value();
    const float levelFactor = static_cast<float>(lv) * 0.1f + 1.0f;
    // The difference is taken in 64 bits, as two int32 limits far apart would overflow. With
    // limits 10 and 20, a roll of 0.5 and level 5, the attack is 15 and the result about 22.5.
    const auto spread = static_cast<float>(static_cast<std::int64_t>(sc.MaxAttack()) - sc.MinAttack());
    const float attack = roll * spread + static_cast<float>(sc.MinAttack());
    return static_cast<double>(levelFactor) * static_cast<double>(attack);
}

std::string GameGlobalData::getSkillDesc(const GameLib::Data::SkillConfig&, std::int32_t) {
    return {};
}


// ---- Technologies ----

std::int32_t GameGlobalData::getTechnologysLv(std::int32_t id) {
    return technologys.get(id, 0);
}

void GameGlobalData::addTechnologyLv(std::int32_t id, std::int32_t lv) {
    // The level is stored without checking stars or the price list; the caller has to compare the
    // price with getUsableStarNum before raising it.
    technologys.set(id, lv);
    EventCenter::dispatchEvent(GameLogicEventConst::technology_change, std::any(id));
}

std::int32_t GameGlobalData::getTechnologyUpgradeCostStar(const GameLib::Data::TechnologyConfig& tc,
                                                          std::int32_t lv) {
    const auto& prices = tc.UpgradeCostStar();
    if (prices.empty() || lv < 0) {
        throw std::out_of_range("technology " + std::to_string(tc.Id()) + " has no star price for level " +
                                std::to_string(lv) + ": its row needs at least one upgradeCostStar entry");
    }
    // With prices 1, 2, 3, level 0 costs 1 and level 7 is held to index 2 and costs 3. The check
    // above keeps size() - 1 from wrapping on an empty list.
    const std::size_t index = std::min(static_cast<std::size_t>(lv), prices.size() - 1);
    return prices[index];
}

float GameGlobalData::getTechnologyValue(const GameLib::Data::TechnologyConfig& tc, std::int32_t lv,
                                         std::int32_t index) {
    const auto& values = tc.BuffTypesVaule();
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) {
        throw std::out_of_range("technology " + std::to_string(tc.Id()) + " has no value at index " +
                                std::to_string(index) + " of buffTypesVaule");
    }
    // Values grow linearly with the level, so a technology at level 0 contributes nothing.
    return values[static_cast<std::size_t>(index)] * static_cast<float>(lv);
}

float GameGlobalData::getTechnologyValue(std::int32_t id, std::int32_t index) {
    return getTechnologyValue(requirePBData().getTechnologyConfig(id), getTechnologysLv(id), index);
}

// ---- Stars and levels ----

std::int32_t GameGlobalData::getLevelStar(std::int32_t id) {
    return levelStars.get(id, 0);
}

void GameGlobalData::addLevelStar(std::int32_t id, std::int32_t num) {
    // Because a missing map counts as 0, a result of 0 stars creates no entry, and an equal result
    // is not announced again.
    if (num <= getLevelStar(id))
        return;
    levelStars.set(id, num);
    EventCenter::dispatchEvent(GameLogicEventConst::star_change);
}

std::int32_t GameGlobalData::getCurrentStarNum() {
    // Unsigned, so that a damaged save's huge numbers wrap instead of overflowing.
    std::uint32_t sum = 0;
    for (const auto& [id, star] : levelStars)
        sum += static_cast<std::uint32_t>(star);
    const auto stars = static_cast<std::int32_t>(sum);
    engine::Log::Debug("starNum:" + std::to_string(stars));
    return stars;
}

std::int32_t GameGlobalData::getUsedStarNum() {
    const PBData& pb = requirePBData();
    std::uint32_t used = 0;
    for (const auto& [id, lv] : technologys) {
        // Level 0 has cost nothing, and a negative level must not reach the conversion to size_t
        // below, where it would become huge.
        if (lv <= 0)
            continue;
        const GameLib::Data::TechnologyConfig* tc = pb.configs.TechnologyConfigs().find(id);
        if (tc == nullptr) {
            engine::Log::Warning(
                "technology " + std::to_string(id) +
                " of the progress has no row in the technology table; its levels cost no stars");
            continue;
        }
        getTechnologyUpgradeCostStar(*tc, 0);  // refuses a row without prices
        // Levels past the price list all cost its last price: summed in closed form, so that a
        // level read from a damaged save cannot make this walk for minutes.
        const auto& prices = tc->UpgradeCostStar();
        const auto levels = static_cast<std::size_t>(lv);
        // With prices 1, 2, 3 and level 5, the three listed prices add up to 6, and the two levels
        // beyond the list cost 3 each, for 12 in all.
        const std::size_t listed = std::min(levels, prices.size());
        for (std::size_t i = 0; i < listed; ++i)
            used += static_cast<std::uint32_t>(prices[i]);
        if (levels > prices.size())
            used += static_cast<std::uint32_t>(levels - prices.size()) *
                    static_cast<std::uint32_t>(prices.back());
    }
    const auto stars = static_cast<std::int32_t>(used);
    engine::Log::Debug("usedStar:" + std::to_string(stars));
    return stars;
}

// Spent stars are never stored but recomputed from the levels held, so a changed price table
// changes the balance. It can be negative: 5 earned and 8 used give -3.
std::int32_t GameGlobalData::getUsableStarNum() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(getCurrentStarNum()) -
                                     static_cast<std::uint32_t>(getUsedStarNum()));
}

std::int32_t GameGlobalData::getMinUnlockMapId() {
    std::int32_t lowest = kNoUnlockedMap;
    // Walks the whole table and takes the minimum, so the order of the rows does not matter.
    for (const auto& [key, map] : requirePBData().mapDatas.Data()) {
        if (getLevelStar(map.Id()) == 0)
            lowest = std::min(lowest, map.Id());
    }
    return lowest;
}

// ---- Heroes ----

std::int32_t GameGlobalData::getHeroStar(std::int32_t id) {
    return _heroStars.get(id, 0);
}

void GameGlobalData::upgradeStar(std::int32_t id) {
    _heroStars.set(id, PlusOne(getHeroStar(id)));
}

void GameGlobalData::setHeroInBattle(std::int32_t id) {
    ToBattleHeroId = id;
    // The kept id is dropped before the event, so a listener that saves at once records the new
    // choice and not the old unknown hero.
    _unknownHeroInBattle = -1;
    EventCenter::dispatchEvent(GameLogicEventConst::heroInBattleChange);
}

// ToBattleHeroId is untouched and nothing is announced, so battle code goes on seeing no such
// hero; only savedHeroInBattle gives the id back.
void GameGlobalData::keepUnknownHeroInBattle(std::int32_t id) {
    _unknownHeroInBattle = id;
}

std::int32_t GameGlobalData::savedHeroInBattle() {
    return _unknownHeroInBattle != -1 ? _unknownHeroInBattle : ToBattleHeroId;
}

bool GameGlobalData::heroInBattle(std::int32_t id) {
    return id == ToBattleHeroId;
}

bool GameGlobalData::HeroInBattleMax() {
    // Counts only positive ids as a hero, so 0 means none here just as -1 does.
    return ToBattleHeroId > 0;
}

std::int32_t GameGlobalData::getHerosByInBattle() {
    return ToBattleHeroId;
}

std::int32_t GameGlobalData::SelectHeroId() {
    return _selectHeroId;
}

void GameGlobalData::set_SelectHeroId(std::int32_t id) {
    _selectHeroId = id;
    EventCenter::dispatchEvent(GameLogicEventConst::selectedHero, std::any(_selectHeroId));
}

void GameGlobalData::addHeroDeadTime(std::int32_t id) {
    // A second death overwrites the first time, so getHeroDeadTime counts from the latest one.
    _heroDeadTimes.set(id, GameControl::ServerTime());
}

std::int32_t GameGlobalData::getHeroDeadTime(std::int32_t id) {
    // Uses find rather than a default of 0, since a default would turn the whole game clock into
    // the time since death.
    const std::int64_t* died = _heroDeadTimes.find(id);
    if (died == nullptr)
        return 0;
    return static_cast<std::int32_t>(GameControl::ServerTime() - *died);
}

// ---- Unlocks ----

void GameGlobalData::unlockMonster(std::int32_t id) {
    // The check keeps the list free of repeats while preserving the order of unlocking. No event
    // is sent, so a screen showing unlocks has to ask again.
    if (!checkMonsterUnlock(id))
        monsterIdUnlock.push_back(id);
}

void GameGlobalData::unlockTower(std::int32_t id) {
    if (!checkTowerUnlock(id))
        towerIdUnlock.push_back(id);
}

bool GameGlobalData::checkMonsterUnlock(std::int32_t id) {
    return std::find(monsterIdUnlock.begin(), monsterIdUnlock.end(), id) != monsterIdUnlock.end();
}

bool GameGlobalData::checkTowerUnlock(std::int32_t id) {
    return std::find(towerIdUnlock.begin(), towerIdUnlock.end(), id) != towerIdUnlock.end();
}

// ---- Shop ----

std::int32_t GameGlobalData::getShopInfo(std::int32_t id) {
    return shopInfos.get(id, 0);
}

void GameGlobalData::addShopInfo(std::int32_t id) {
    shopInfos.set(id, PlusOne(getShopInfo(id)));
}

const OrderedMap<std::int32_t, std::int32_t>& GameGlobalData::getShopItems() {
    // This is the live table, not a copy: later purchases show through the reference, and a caller
    // should not add a count while iterating over it.
    return shopInfos;
}

// ---- Element of the hour ----

std::int32_t GameGlobalData::GetWuXing() {
    return kElementOfHour[static_cast<std::size_t>(LocalHourAndMinute().hour)];
}

float GameGlobalData::getWuXingValue(std::int32_t element) {
    // An id outside 1 to 5 matches no hour and gives 0, so a tower without an element gets no
    // bonus.
    return GetWuXing() == element ? 1.0f : 0.0f;
}

float GameGlobalData::GetYinYang(std::int32_t t) {
    const LocalClock clock = LocalHourAndMinute();
    const float hours = static_cast<float>(clock.hour) + static_cast<float>(clock.minute) / 60.0f;
    // A full day spans half a sine wave: yang is 0 at midnight, about 0.71 at 6:00, 1 at noon, and
    // falls again toward the next midnight.
    const float angle = hours * 3.1415927f / 24.0f;
    const float yang = std::fabs(static_cast<float>(std::sin(static_cast<double>(angle))));
    return t != 0 ? yang : 1.0f - yang;
}

float GameGlobalData::GetYinYangValue(std::int32_t) {
    return 0.0f;
}

// ---- Tests ----

void GameGlobalData::ResetForTests() {
    // Writes the fields directly instead of going through the setters, so no events reach
    // listeners during a reset. A new static field must be added here too, or its value leaks from
    // one test into the next.
    _pbData = nullptr;
    goldCoinPos = {};
    monsterDebrisPos = {};
    ToBattleHeroId = -1;
    _buffStatusTimeDic.clear();
    _allBuffStatusDic.clear();
    skillMaxLv.clear();
    technologys.clear();
    _heroStars.clear();
    _selectHeroId = -1;
    _unknownHeroInBattle = -1;
    _heroDeadTimes.clear();
    levelStars.clear();
    monsterIdUnlock.clear();
    towerIdUnlock.clear();
    shopInfos.clear();
    clearActiveSkills();
}

}  // namespace GameLogic::Data

namespace {

// A fresh process's state, for the test runner's reset after each test.
[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Game, "GameLogic::Data::GameGlobalData",
                                   [] { GameLogic::Data::GameGlobalData::ResetForTests(); });

}  // namespace
