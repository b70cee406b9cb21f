#pragma once

// Players for whole battles of the built-in maps: they drive a running level only through the
// operations its menus use (build on a base, upgrade in place, buy a skill level, call the
// next wave, bring the hero back after its wait) and report how the battle ended. They make no
// test assertions, so a benchmark can play a level the same way a test does.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "data/config/PBData.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "game/level/Level.hpp"
#include "units/heroes/Hero.hpp"
#include "units/skills/Skill.hpp"
#include "units/towers/Tower.hpp"
#include "units/towers/TowerHolder.hpp"

namespace LevelTest {

// The level-1 tower of each element line; the line of element E is 100E1 -> 100E2 -> 100E3..5.
inline std::int32_t TowerLineStart(std::int32_t element) { return 10001 + 10 * element; }

// The distance on the ground from `point` to the nearest point of the level's lanes.
inline float RoadDistance(const GameLogic::Game::Level& level, const engine::Vector3& point) {
    float best = std::numeric_limits<float>::max();
    for (const auto& way : level.Ways)
        for (const auto& lane : way.wayPoints)
            for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
                const engine::Vector2 a = lane.points[i];
                const engine::Vector2 b = lane.points[i + 1];
                const engine::Vector2 p(point.x, point.z);
                const engine::Vector2 ab = b - a;
                const float length2 = ab.x * ab.x + ab.y * ab.y;
                float t = length2 > 0.0f ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const engine::Vector2 q = a + ab * t;
                best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
            }
    return best;
}

// Whether the map lets the menus offer the tower of `id` (its level and its bar list).
inline bool TowerAllowed(const GameLogic::Game::Level& level, std::int32_t id) {
    const GameLogic::Data::PBData* pb = GameLogic::Control::GameControl::pb();
    if (pb == nullptr || !pb->getTowers().contains(id))
        return false;
    const GameLib::Data::TowerConfig& row = pb->GetTowerConfig(id);
    return row.Level() <= level.limitTowerLv &&
           std::find(level.limitTowerIDs.begin(), level.limitTowerIDs.end(), id) == level.limitTowerIDs.end();
}

inline std::int32_t TowerPrice(std::int32_t id) {
    return GameLogic::Data::GameGlobalData::getBuildTowerCostGold(
        GameLogic::Control::GameControl::pb()->GetTowerConfig(id));
}

// Pays the whole price of the tower of `id` and files it at `at`, as both tower menus do. None
// when the gold is short.
inline GameLogic::Map::Unit::Tower* PayAndPlaceTower(GameLogic::Game::Level& level, std::int32_t id,
                                                     const engine::Vector3& at) {
    using GameLogic::Control::GameControl;
    const GameLib::Data::TowerConfig& row = GameControl::pb()->GetTowerConfig(id);
    const std::int32_t cost = GameLogic::Data::GameGlobalData::getBuildTowerCostGold(row);
    if (!level.hasGold(cost))
        return nullptr;
    GameLogic::Map::Unit::Tower& tower = GameControl::CreateTower("tower", id);
    level.MinusGold(cost);
    tower.id = id;
    tower.WuXingID = row.WuXing();
    tower.currentLevel = &level;
    tower.transform().SetPosition(at);
    return &tower;
}

// What the build menu does on a base: pays the build price, creates the tower of `id` on the
// base, disposes the base and files the tower. None when the gold is short.
inline GameLogic::Map::Unit::Tower* BuildTower(GameLogic::Game::Level& level,
                                               GameLogic::Map::Unit::TowerHolder& base, std::int32_t id) {
    GameLogic::Map::Unit::Tower* tower = PayAndPlaceTower(level, id, base.transform().position());
    if (tower == nullptr)
        return nullptr;
    base.dispose();
    level.AddTower(*tower);
    return tower;
}

// What the upgrade menu does: the tower of `id` takes the old one's place and rally point, the
// old one leaves at the next step, and the new one's whole price is paid. None when the gold is
// short.
inline GameLogic::Map::Unit::Tower* UpgradeTower(GameLogic::Game::Level& level,
                                                 GameLogic::Map::Unit::Tower& old, std::int32_t id) {
    GameLogic::Map::Unit::Tower* tower = PayAndPlaceTower(level, id, old.transform().position());
    if (tower == nullptr)
        return nullptr;
    tower->presetRallyPoint = old.rallyPoint;
    old.SetDead();
    level.AddTower(*tower);
    return tower;
}

// The ids the upgrade menu offers over a tower of `id`: one for a level-1 tower, three for a
// level-2 tower, none above.
inline std::vector<std::int32_t> UpgradesOf(std::int32_t id) {
    const std::int32_t step = id % 10;
    if (id < 10011 || id > 10059 || step > 2)
        return {};
    if (step == 1)
        return {id + 1};
    return {id + 1, id + 2, id + 3};
}

struct BattleResult {
    bool won = false;
    std::int32_t stars = 0;
    std::int32_t gold = 0;
    std::int32_t lives = 0;
    std::int64_t steps = 0;
    std::int32_t waves = 0;
};

enum class Strategy { None, Simple, Good };

inline const char* StrategyName(Strategy s) {
    switch (s) {
        case Strategy::None: return "none";
        case Strategy::Simple: return "simple";
        case Strategy::Good: return "good";
    }
    return "?";
}

// A good player's plan for one map: the towers to raise, in the order of the bases from the
// road (the list repeats when the map has more bases), each the level-3 tower it is raised to
// (or a level-1 or level-2 tower to stop there), the skills to buy once every tower stands at
// its goal, and the hero to bring.
struct BattlePlan {
    std::vector<std::int32_t> towers;
    bool buySkills = true;
    std::int32_t hero = 1;
};

// Plays one battle to its end. `step` advances the battle by one logic step; `wall`, when
// given, is the clock the hero's revival wait is read from and is moved on with the steps.
class StrategyPlayer {
public:
    static constexpr std::int64_t kStepLimit = 30 * 60 * 40;
    // The player looks at the battle twice a second, as a person at the menus would.
    static constexpr int kThinkEvery = 15;

    StrategyPlayer(Strategy strategy, BattlePlan plan, std::function<void()> step,
                   engine::ManualClock* wall = nullptr)
        : strategy_(strategy), plan_(std::move(plan)), step_(std::move(step)), wall_(wall) {}

    BattleResult Play(GameLogic::Game::Level& level) {
        BattleResult result;
        orderBases(level);
        std::int64_t steps = 0;
        while (!level.isFinish && steps < kStepLimit) {
            if (steps % kThinkEvery == 0)
                think(level);
            level.startNextWave = true;
            step_();
            if (wall_ != nullptr)
                wall_->Advance(GameLogic::Control::GameControl::kLogicStep);
            ++steps;
        }
        result.won = level.isFinish && level.life > 0;
        result.stars = result.won ? level.getStarNum() : 0;
        result.gold = level.gold;
        result.lives = level.life;
        result.steps = steps;
        result.waves = level.currentWaveNum;
        return result;
    }

private:
    struct Site {
        engine::Ref<GameLogic::Map::Unit::TowerHolder> base;
        engine::Ref<GameLogic::Map::Unit::Tower> tower;
        std::int32_t goal = 0;
    };

    void orderBases(GameLogic::Game::Level& level) {
        std::vector<GameLogic::Map::Unit::TowerHolder*> bases;
        for (const auto& ref : level.TowerHolders)
            if (auto* base = ref.Get())
                bases.push_back(base);
        std::stable_sort(bases.begin(), bases.end(), [&](const auto* a, const auto* b) {
            return RoadDistance(level, a->transform().position()) < RoadDistance(level, b->transform().position());
        });
        sites_.clear();
        for (std::size_t i = 0; i < bases.size(); ++i) {
            Site site;
            site.base = bases[i];
            if (strategy_ == Strategy::Good && !plan_.towers.empty())
                site.goal = plan_.towers[i % plan_.towers.size()];
            sites_.push_back(site);
        }
    }

    void think(GameLogic::Game::Level& level) {
        switch (strategy_) {
            case Strategy::None: return;
            case Strategy::Simple: thinkSimple(level); return;
            case Strategy::Good: thinkGood(level); return;
        }
    }

    // The cheapest level-1 tower the map offers.
    static std::optional<std::int32_t> cheapestTower(const GameLogic::Game::Level& level) {
        std::optional<std::int32_t> best;
        for (std::int32_t element = 1; element <= 5; ++element) {
            const std::int32_t id = TowerLineStart(element);
            if (TowerAllowed(level, id) && (!best || TowerPrice(id) < TowerPrice(*best)))
                best = id;
        }
        return best;
    }

    // Builds on the free bases nearest the road while the gold lasts; with every base taken,
    // raises the lowest tower by the cheapest upgrade the map offers.
    void thinkSimple(GameLogic::Game::Level& level) {
        const std::optional<std::int32_t> cheapest = cheapestTower(level);
        if (!cheapest)
            return;
        for (Site& site : sites_)
            if (site.tower.Get() == nullptr && site.base.Get() != nullptr) {
                GameLogic::Map::Unit::Tower* built = BuildTower(level, *site.base.Get(), *cheapest);
                if (built == nullptr)
                    return;
                site.tower = built;
            }
        for (;;) {
            Site* lowest = nullptr;
            std::int32_t lowestNext = 0;
            for (Site& site : sites_) {
                GameLogic::Map::Unit::Tower* tower = site.tower.Get();
                if (tower == nullptr || tower->isDead)
                    continue;
                std::optional<std::int32_t> next;
                for (const std::int32_t id : UpgradesOf(tower->id))
                    if (TowerAllowed(level, id) && (!next || TowerPrice(id) < TowerPrice(*next)))
                        next = id;
                if (next && (lowest == nullptr || tower->id % 10 < lowest->tower.Get()->id % 10)) {
                    lowest = &site;
                    lowestNext = *next;
                }
            }
            if (lowest == nullptr)
                return;
            GameLogic::Map::Unit::Tower* raised = UpgradeTower(level, *lowest->tower.Get(), lowestNext);
            if (raised == nullptr)
                return;
            lowest->tower = raised;
        }
    }

    // The next tower on the way from `current` (0: the bare base) to `goal`.
    static std::int32_t nextTowardGoal(std::int32_t current, std::int32_t goal) {
        const std::int32_t line = goal / 10 * 10 + 1;
        if (current == 0)
            return line;
        if (current == goal)
            return 0;
        if (current % 10 == 1)
            return current + 1;
        return goal;
    }

    // Raises the towers of the plan along the bases, building the whole front line first, then
    // upgrading it tower by tower, the hero alongside; skills with the gold left at the end.
    void thinkGood(GameLogic::Game::Level& level) {
        reviveHero(level);
        // Every planned base gets its first tower before any is raised.
        for (Site& site : sites_)
            if (site.tower.Get() == nullptr && site.base.Get() != nullptr && site.goal != 0) {
                const std::int32_t id = nextTowardGoal(0, site.goal);
                if (!TowerAllowed(level, id))
                    continue;
                GameLogic::Map::Unit::Tower* built = BuildTower(level, *site.base.Get(), id);
                if (built == nullptr)
                    return;
                site.tower = built;
            }
        short_ = false;
        for (Site& site : sites_) {
            GameLogic::Map::Unit::Tower* tower = site.tower.Get();
            while (tower != nullptr && !tower->isDead) {
                const std::int32_t next = nextTowardGoal(tower->id, site.goal);
                if (next == 0 || !TowerAllowed(level, next))
                    break;
                GameLogic::Map::Unit::Tower* raised = UpgradeTower(level, *tower, next);
                if (raised == nullptr) {
                    short_ = true;
                    break;
                }
                site.tower = raised;
                tower = raised;
            }
        }
        // Skills only with every tower at its goal: a level-3 tower is worth more than a skill.
        if (short_ || !plan_.buySkills)
            return;
        for (Site& site : sites_) {
            GameLogic::Map::Unit::Tower* tower = site.tower.Get();
            if (tower == nullptr || tower->isDead)
                continue;
            for (const auto& skill : tower->skills.list) {
                if (!skill || skill->UpgradeMaxLv())
                    continue;
                const auto cost = static_cast<std::int32_t>(skill->getUpgraderCostGold());
                if (cost <= 0 || !level.hasGold(cost))
                    continue;
                level.MinusGold(cost);
                skill->UpgradeLevel();
                skill->isAutoRelease = true;
            }
        }
    }

    // As the hero portrait does: a fallen hero comes back once its revival wait is over.
    void reviveHero(GameLogic::Game::Level& level) {
        using GameLogic::Data::GameGlobalData;
        const std::int32_t hero = plan_.hero;
        if (hero <= 0 || wall_ == nullptr || level.getBattleHero() != nullptr)
            return;
        const GameLogic::Data::PBData* pb = GameLogic::Control::GameControl::pb();
        if (pb == nullptr || !pb->getHeroConfigs().contains(hero))
            return;
        if (GameGlobalData::getHeroDeadTime(hero) >= pb->getHeroConfig(hero).ReliveCD())
            level.createHero(hero);
    }

    Strategy strategy_;
    BattlePlan plan_;
    std::function<void()> step_;
    engine::ManualClock* wall_;
    std::vector<Site> sites_;
    bool short_ = false;
};

}  // namespace LevelTest
