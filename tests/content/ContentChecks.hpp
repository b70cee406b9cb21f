#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"
#include "screens/LanguageKey.hpp"
#include "tests/content/ContentIndex.hpp"

namespace ContentCheck {

// The names the code asks the content for. FromCode takes the kChecked lists that sit beside
// the code's own constants (UIName, SoundName, TemplatePath, GameConst, LanguageKey,
// DefaultConfigKey, PBData); the validator's tests give their own.
struct CodeNames {
    std::span<const std::string_view> defaultConfigKeys;
    std::span<const std::string_view> textAssets;
    std::span<const std::string_view> templatePaths;
    std::span<const std::string_view> spriteSets;
    std::span<const std::string_view> screenKeys;
    std::span<const std::string_view> soundKeys;
    std::span<const std::string_view> languageKeys;
    std::span<const LanguageKeyFamily> languageKeyFamilies;
    std::span<const LanguageKeyField> languageKeyFields;
    std::span<const std::string_view> effectPaths;
    // The player's active skills, whose rows the skill bar shows and casts.
    std::span<const std::int32_t> activeSkillIds;

    static CodeNames FromCode();
};

// Every default-configuration key the code reads has a value; "cdnPath" is "local" or an
// http(s) address, "editorLoadCND" is "true" or "false", "pbPath" names an asset a bundle holds.
void CheckDefaultConfig(const ContentIndex& index, const CodeNames& names, Problems& problems);

// No table of the config tables (or the map table) holds a key twice: a repeated key silently
// replaces the earlier row, so it is an editing mistake. Reads the encoded bytes, since the
// parsed tables no longer show it.
void CheckUniqueConfigKeys(std::string_view configBytes, Problems& problems);
void CheckUniqueMapKeys(std::string_view mapBytes, Problems& problems);

// The rules of the language, sound and screen-path tables: every text in all sixteen
// languages; a sound's Key equal to its map key, with at least one clip (.wav or .ogg) that a
// bundle holds and sane numbers; a screen path under "assets/gamelogic/res/" naming a
// template a bundle holds; each row's Key equal to its map key.
void CheckFrameworkTables(const GameLib::Data::Configs& configs, const ContentIndex& index,
                          Problems& problems);

// Every text asset, template path and sprite set the code names is held by a bundle.
void CheckNamedAssets(const ContentIndex& index, const CodeNames& names, Problems& problems);

// Every screen key, sound key and text key the code names has its row, and so does every
// text key composed from config rows.
void CheckCodeNames(const GameLib::Data::Configs& configs, const CodeNames& names, Problems& problems);

// The built-in maps keep the rules a playable map needs: entry key equal to id (at least 1),
// two lanes per road with lane 1 of two points or more, road 0's lane 0 of three points or
// more (the hero's start), wave monsters on existing roads and lanes that have points, known
// monster ids, and scenery keys with a row whose template a bundle holds.
//
// Beyond what the level needs to run, the maps must look right in the battle: every road with a
// ribbon of two control points or more and three lanes of two points or more that stay on its
// surface, finite points throughout, tower bases off every road and apart from each other, and
// every road, base and piece inside what the battle camera shows.
void CheckMapDatas(const GameLib::Data::MapDatas& maps, const GameLib::Data::Configs& configs,
                   const ContentIndex& index, Problems& problems);

// What the battle camera shows of the ground on a 16:9 screen: position (0, 43, -48), pitched
// 45 degrees down, a vertical field of view of 30 degrees. Other screens keep about the same
// width of ground (the field of view follows the aspect).
struct BattleView {
    // True when the ground point (x, 0, z) is on screen with `margin` ground units to spare
    // towards every edge.
    static bool Sees(float x, float z, float margin);
};

// The footprint of a tower base ("map/towerholder"): its radius on the ground.
inline constexpr float kTowerBaseRadius = 1.8f;

// The monster rows: ID equal to the key, an element 1 to 5, health above 0, defences and dodge
// within 0 to 100, a speed, gold and lives of at least 0, an attack range low to high, the hit
// frame between 2 and AttackInterval - 1, and a template (".json" under the prefab folder, lower
// case) that a bundle holds and whose root carries a monster kind (Enemy or one of its kinds),
// with what its kind reads of the model: the muzzles of the twin-beam, ball and scorpion robots,
// the sky orb's particles, the tree ent's ball and the scorpion tank's two skill states.
void CheckMonsterConfigs(const GameLib::Data::Configs& configs, const ContentIndex& index,
                         Problems& problems);

// The tower rows: Id equal to the key, an element 1 to 5, a tower level 1 to 3, an attack range
// low to high from 0, an attack interval of more than 2 logic steps (the attack cycle restarts
// only past its hit), a reach above 0 and a price of 0 or more; and for each id the template
// "tower/<id>" that a bundle holds and whose root carries a tower kind (Tower or one of its
// kinds).
void CheckTowerConfigs(const GameLib::Data::Configs& configs, const ContentIndex& index, Problems& problems);

// The hero rows: Id equal to the key, at least one star, a price of 0 or more for every star up
// to MaxStar (UpgradeStarNeedNum holds at least MaxStar entries), a revival wait of 0 or more,
// multipliers of 0 or more, and a template path (".json" under the prefab folder, lower case);
// what the template holds is checked with the battle's hero content (HeroChecks.hpp).
void CheckHeroConfigs(const GameLib::Data::Configs& configs, Problems& problems);

// The shop's goods rows (ShopInfoConfigs): a Price above 0, since a row priced 0 or less gives
// its item away (or pays the buyer). The free-diamond offer is a PayInfoConfigs row, priced 0 on
// purpose, and is not goods.
void CheckShopConfigs(const GameLib::Data::Configs& configs, Problems& problems);

// Every active skill the code names has its skill row, with an area above 0 around the cast
// point, a cooldown of 0 or more, MaxLv 1 or more, MinAttack from 0 to MaxAttack and a target
// count of 0 or more.
void CheckActiveSkillConfigs(const GameLib::Data::Configs& configs, const CodeNames& names,
                             Problems& problems);

// The map-part rows the map editor's palette offers: Key equal to the map key, a template Path
// that a bundle holds, and a picture named by the Key in the map-part sprite set
// (GameConst::mapPartIcon_path) when a bundle holds that set.
void CheckMapPartConfigs(const GameLib::Data::Configs& configs, const ContentIndex& index, Problems& problems);

// Every object template (".json" under "assets/gamelogic/res/prefab/") builds, no component
// of an effect template ("prefab/effect/") has a speed of 0 or less, and the element screen's
// panels and cards and the spawn marker's element display hold one entry per element (five) or
// per ring level (three).
void CheckTemplates(const ContentIndex& index, Problems& problems);

// All of the above on an assets directory.
Problems ValidateAssets(const std::filesystem::path& assetsDir, const CodeNames& names);

}  // namespace ContentCheck
