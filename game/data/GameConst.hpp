#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

#include "game/data/FactoryRegistry.hpp"

namespace engine {
class Behaviour;
struct Vector3;
}
namespace GameLogic::Map::Unit {
class Buff;
}

namespace GameLogic::Data {

using BuffRegistry = FactoryRegistry<GameLogic::Map::Unit::Buff>;

// The game's fixed vocabulary: element ids, damage types, unit states, the logic frame rate,
// the sprite sets of the icons and the buff registry. Nothing here reads configuration.
class GameConst final {
public:
    GameConst() = delete;

    // Element ids (WuXingID).
    static constexpr std::int32_t WuXing_Jin = 1;   // metal
    static constexpr std::int32_t WuXing_Mu = 2;    // wood
    static constexpr std::int32_t WuXing_Shui = 3;  // water
    static constexpr std::int32_t WuXing_Huo = 4;   // fire
    static constexpr std::int32_t WuXing_Tu = 5;    // earth

    // Sprite sets, searched by sprite name by the screens that show them.
    // The tag of the main scene's scenery roots (the island, its sea and sky, its animals): a
    // battle is fought on its own ground where the island stands, so they hide while one runs.
    static constexpr std::string_view MainSceneryTag = "MainScenery";
    static constexpr std::string_view itemIcon_Path = "assets/gamelogic/res/image/itemAtlas.asset";
    static constexpr std::string_view towerIcon_Path = "assets/gamelogic/res/image/towerIconAtlas.asset";
    static constexpr std::string_view soldierIcon_Path = "assets/gamelogic/res/image/soldierIconAtlas.asset";
    static constexpr std::string_view skillIcon_Path = "assets/gamelogic/res/image/skillAtlas.asset";
    static constexpr std::string_view heroIcon_Path = "assets/gamelogic/res/image/heroIconAtlas.asset";
    static constexpr std::string_view monsterIcon_Path = "assets/gamelogic/res/image/monsterIconAtlas.asset";
    static constexpr std::string_view mapPartIcon_path = "assets/gamelogic/res/image/mapPartAtlas.asset";
    // The sets the code loads; the content validator checks that a bundle holds each. A set
    // joins with the first screen that shows its sprites.
    static constexpr std::array<std::string_view, 5> kSpriteSetsChecked{
        monsterIcon_Path, towerIcon_Path, skillIcon_Path, soldierIcon_Path, itemIcon_Path};

    // Damage types: which defence reduces a hit.
    static constexpr std::int32_t P_DAMAGE = 0;     // by defence
    static constexpr std::int32_t M_DAMAGE = 1;     // by magic defence
    static constexpr std::int32_t E_DAMAGE = 2;     // by half the defence
    static constexpr std::int32_t Holy_DAMAGE = 3;  // not reduced

    // Logic steps per second: durations given in seconds become step counts with it.
    static constexpr float FrameRate = 30.0f;

    // Unit states.
    static constexpr std::int32_t EntityState_Idel = 0;
    static constexpr std::int32_t EntityState_Walk = 1;
    static constexpr std::int32_t EntityState_Attack = 2;
    static constexpr std::int32_t EntityState_Dead = 3;
    static constexpr std::int32_t EntityState_Skill = 4;
    static constexpr std::int32_t SoldierState_teleport = 5;

    // The buff ids of the registry in the order it is filled. 1005 is not among them: the sixth
    // entry is the vine tower's slow, 1021.
    static constexpr std::array<std::int32_t, 15> BuffRegistryOrder{
        1000, 1001, 1002, 1003, 1004, 1021, 1006, 1007, 1008, 1009, 10000, 10001, 10002, 100001, 1018};

    // Buff id -> a maker of a new buff of that id's class; built on first use and never changed
    // after. Only the poison projectile creates its buff through it.
    static const BuffRegistry& Buffs();

    // Plays the cast effect of an active skill at a ground point; the effect runs `strike` when
    // it arrives. It answers the effect's component, or none when the content cannot make it
    // (the skill then strikes at once).
    using ActiveSkillEffectMaker =
        std::function<engine::Behaviour*(const engine::Vector3& point, std::function<void()> strike)>;
    // Active skill id -> the maker of its cast effect: the meteor falls from 10 units above the
    // point, the lightning strikes at it. An id without one strikes at once (summon guards).
    static const std::map<std::int32_t, ActiveSkillEffectMaker>& ActiveSkillEffectPaths();

private:
    static BuffRegistry MakeBuffs();
};

}  // namespace GameLogic::Data
