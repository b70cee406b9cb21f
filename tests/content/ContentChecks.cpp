/*
 * Checks the content the game ships with and records each broken rule as a line of text in
 * Problems. ValidateAssets is the way in: it loads the index, runs the checks that need files
 * alone, then parses the config tables and, with their help, the built-in maps. The checks append
 * to one shared list and go on after a finding, skipping a row or a road where further tests would
 * have nothing sound to work on. CodeNames supplies the names the code relies on; monster and
 * tower templates are judged by building them in a throwaway world.
 */
#include "tests/content/ContentChecks.hpp"
#include "tests/content/HeroChecks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/PBData.hpp"
#include "data/store/DefaultConfigKey.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "formats/wire/InputStream.hpp"
#include "formats/wire/ParseError.hpp"
#include "game/data/GameConst.hpp"
#include "game/data/SoundName.hpp"
#include "game/data/TemplatePath.hpp"
#include "screens/UIName.hpp"
#include "screens/battle/ActiveSkillsUI.hpp"
#include "screens/editor/CurveMeshBuilder.hpp"
#include "units/effects/EffectPath.hpp"
#include "units/monsters/Enemy.hpp"
#include "units/monsters/kinds/FlyingMonsters.hpp"
#include "units/monsters/kinds/RangedMonsters.hpp"
#include "units/monsters/kinds/WalkingShooterMonsters.hpp"
#include "units/monsters/kinds/XieZITankMonster.hpp"
#include "units/towers/Tower.hpp"

namespace ContentCheck {
namespace {

using GameLib::Data::Configs;
using GameLib::Data::DefaultConfigKey;
using GameLib::Data::LanguageConfig;
using GameLogic::Data::PBData;

constexpr std::string_view kResourceRoot = "assets/gamelogic/res/";
constexpr std::string_view kTemplateRoot = "assets/gamelogic/res/prefab/";

bool StartsWith(std::string_view text, std::string_view prefix) {
    // substr shortens the count to what is there, so a text shorter than the prefix simply
    // compares unequal: "ab" against "abc" is false.
    return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    // The size test must come first; with a longer suffix the unsigned subtraction would wrap
    // round and substr would throw.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// The sixteen text columns in language order.
std::array<std::pair<std::string_view, const std::string*>, 16> Columns(const LanguageConfig& row) {
    // The pointers lead into the row, so the array must not be used after the row is gone.
    return {{{"ZHCN", &row.ZHCN()},
             {"EN", &row.EN()},
             {"DE", &row.DE()},
             {"FR", &row.FR()},
             {"IT", &row.IT()},
             {"ES", &row.ES()},
             {"RU", &row.RU()},
             {"TR", &row.TR()},
             {"TH", &row.TH()},
             {"ID", &row.ID()},
             {"VI", &row.VI()},
             {"JA", &row.JA()},
             {"KO", &row.KO()},
             {"AR", &row.AR()},
             {"PT", &row.PT()},
             {"ZHTW", &row.ZHTW()}}};
}

// The ids of a table's rows, for the text keys composed from them; false for a table this
// validator does not know yet (a new family then needs a line here).
bool RowIds(const Configs& configs, std::string_view table, std::vector<std::int32_t>& ids) {
    // The tables spell their id accessor differently (ID, Id, SoldierID), so each call passes its
    // own way to read it. Ids are appended; the caller passes in an empty vector.
    const auto collect = [&](const auto& map, auto id) {
        for (const auto& [key, row] : map)
            ids.push_back(id(row));
        return true;
    };
    if (table == "MonsterConfigs")
        return collect(configs.MonsterConfigs(), [](const auto& row) { return row.ID(); });
    if (table == "TowerConfigs")
        return collect(configs.TowerConfigs(), [](const auto& row) { return row.Id(); });
    if (table == "SkillConfigs")
        return collect(configs.SkillConfigs(), [](const auto& row) { return row.Id(); });
    if (table == "TechnologyConfigs")
        return collect(configs.TechnologyConfigs(), [](const auto& row) { return row.Id(); });
    if (table == "HeroConfigs")
        return collect(configs.HeroConfigs(), [](const auto& row) { return row.Id(); });
    if (table == "SoldierConfigs")
        return collect(configs.SoldierConfigs(), [](const auto& row) { return row.SoldierID(); });
    return false;
}

// The text keys that rows name in one of their fields; false for an unknown table or field.
bool RowKeys(const Configs& configs, std::string_view table, std::string_view field,
             std::vector<std::pair<std::int32_t, std::string>>& keys) {
    const auto collect = [&](const auto& map) {
        // The field is tested before the loop, so an unknown field is reported as false with
        // nothing added, even when the table is empty.
        if (field != "NameKey" && field != "DescKey")
            return false;
        for (const auto& [id, row] : map)
            keys.emplace_back(id, field == "NameKey" ? row.NameKey() : row.DescKey());
        return true;
    };
    if (table == "ShopInfoConfigs")
        return collect(configs.ShopInfoConfigs());
    if (table == "PayInfoConfigs")
        return collect(configs.PayInfoConfigs());
    return false;
}

// The position of a name is the table's field number in the config message; field numbers start at
// 1, so slot 0 is a filler. The names serve the wording of duplicate-key problems, and an entry in
// the wrong place would blame the wrong table.
constexpr std::array<std::string_view, 20> kConfigTables = {
    "",
    "ActivityConfigs",
    "Cards",
    "PayInfoConfigs",
    "ShopInfoConfigs",
    "WeekRewardConfigs",
    "ItemCompositeConfigs",
    "LanguageConfigs",
    "MapPartConfigs",
    "MonsterConfigs",
    "RuleConfigs",
    "SkillConfigs",
    "TechnologyConfigs",
    "SoldierConfigs",
    "SoldierFightConfigs",
    "AudioClipConfigs",
    "DailyTaskConfigs",
    "TowerConfigs",
    "HeroConfigs",
    "UIPathConfigs",
};

// Walks the map entries of a message whose fields are all maps and reports keys seen twice.
void CheckUniqueKeys(std::string_view bytes, std::string_view what,
                     const std::function<std::string(std::uint32_t)>& tableName, Problems& problems) {
    // Counts keys per field number and key text. It works on the raw bytes because a parsed map
    // has already merged equal keys, so the duplicates can no longer be seen there.
    std::map<std::uint32_t, std::map<std::string, int>> seen;
    try {
        GameLib::Wire::InputStream input(bytes.data(), bytes.size());
        while (const std::uint32_t tag = input.ReadTag()) {
            // A tag holds the field number above its three low bits and the wire type in them. Tag
            // 74 gives field 9, MonsterConfigs in the config message, and type 2,
            // length-delimited, which is how a map entry is written. Other wire types are skipped.
            const std::uint32_t field = tag >> 3;
            if ((tag & 7) != 2) {
                input.SkipField(tag);
                continue;
            }
            const std::size_t length = input.ReadLength();
            // The limit confines reading to this one entry, so the inner loop ends when ReadTag
            // returns 0 at the entry's end. PopLimit must then restore the outer limit, or the
            // walk would stop after the first entry.
            const std::uint8_t* outer = input.PushLimit(length);
            std::string key;  // an absent key is the default: 0 or ""
            bool textKey = false;
            while (const std::uint32_t inner = input.ReadTag()) {
                // In a map entry the key is field 1 and the value field 2. 0x08 is field 1 as a
                // varint, for tables with number keys; 0x0A is field 1 as a string. The value is
                // skipped unread.
                if (inner == 0x08) {
                    key = std::to_string(input.ReadInt32());
                } else if (inner == 0x0A) {
                    input.ReadString(key);
                    textKey = true;
                } else {
                    input.SkipField(inner);
                }
            }
            input.PopLimit(outer);
            // An entry may leave out a key that equals the default, so an entry without one counts
            // as key 0. textKey keeps an empty string that was really written apart from that
            // case.
            if (key.empty() && !textKey)
                key = "0";
            // Testing for exactly 2 reports a key once, however many further copies follow.
            if (++seen[field][key] == 2)
                problems.push_back(std::string(what) + ": the table " + tableName(field) + " holds the key " +
                                   Quoted(key) +
                                   " more than once; the later row silently replaces the earlier");
        }
    } catch (const GameLib::Wire::ParseError& error) {
        problems.push_back(std::string(what) + ": does not parse: " + error.what());
    }
}

void CheckResolves(const ContentIndex& index, std::string_view path, const std::string& who,
                   Problems& problems) {
    if (!index.Find(path))
        problems.push_back(who + " names the asset " + Quoted(path) + ", which no bundle holds");
}

}  // namespace

CodeNames CodeNames::FromCode() {
    // The values are matched to the members of CodeNames by position, so a change in the order or
    // number of either must be made in both.
    return {DefaultConfigKey::kChecked,
            PBData::kTextAssetsChecked,
            GameLogic::Data::TemplatePath::kChecked,
            GameLogic::Data::GameConst::kSpriteSetsChecked,
            UIName::kChecked,
            GameLogic::Data::SoundName::kChecked,
            LanguageKey::kChecked,
            LanguageKey::kFamiliesChecked,
            LanguageKey::kFieldsChecked,
            GameLogic::Map::Unit::EffectPath::kChecked,
            ActiveSkillsUI::_activeSkillIds};
}

void CheckDefaultConfig(const ContentIndex& index, const CodeNames& names, Problems& problems) {
    // Without a loaded default configuration there are no values to judge, and each key would be
    // reported as missing.
    if (!index.hasDefaultConfig)
        return;
    // Returns null for an absent key and a pointer to the text otherwise, so the tests below can
    // tell absent from empty.
    const auto value = [&](std::string_view key) -> const std::string* {
        const auto found = index.defaultConfig.find(std::string(key));
        return found == index.defaultConfig.end() ? nullptr : &found->second;
    };
    for (const std::string_view key : names.defaultConfigKeys) {
        const std::string* text = value(key);
        if (!text || text->empty())
            problems.push_back("defaultConfig.bytes: the code reads the key " + Quoted(key) +
                               ", which has no value (a key of DefaultConfigKey::kChecked)");
    }
    // An absent or empty address is passed over here; the loop above reports it if the key is one
    // the code reads. The match is exact and case-sensitive, so "Local" is reported.
    if (const std::string* cdn = value(DefaultConfigKey::cdnPath); cdn && !cdn->empty() && *cdn != "local" &&
                                                                   !StartsWith(*cdn, "http://") &&
                                                                   !StartsWith(*cdn, "https://"))
        problems.push_back("defaultConfig.bytes: cdnPath must be 'local' or an http(s) address, not " +
                           Quoted(*cdn));
    // An absent value passes, but one that is present and empty is reported, as are other
    // spellings such as "True" or "1".
    if (const std::string* editor = value(DefaultConfigKey::editorLoadCND);
        editor && *editor != "true" && *editor != "false")
        problems.push_back("defaultConfig.bytes: editorLoadCND must be 'true' or 'false', not " +
                           Quoted(*editor));
    if (const std::string* pb = value(DefaultConfigKey::pbPath); pb && !pb->empty())
        CheckResolves(index, *pb, "defaultConfig.bytes' pbPath", problems);
}

void CheckUniqueConfigKeys(std::string_view configBytes, Problems& problems) {
    CheckUniqueKeys(
        configBytes, "pb.bytes",
        [](std::uint32_t field) {
            // A field number beyond the list is still reported, by its number: field 20 appears as
            // "#20".
            return field < kConfigTables.size() ? std::string(kConfigTables[field])
                                                : "#" + std::to_string(field);
        },
        problems);
}

void CheckUniqueMapKeys(std::string_view mapBytes, Problems& problems) {
    CheckUniqueKeys(
        mapBytes, "mapdatas.bytes", [](std::uint32_t) { return std::string("data"); }, problems);
}

void CheckFrameworkTables(const Configs& configs, const ContentIndex& index, Problems& problems) {
    // Rows are walked with their map key, and the Key inside the row is compared with it: the two
    // are stored separately and can drift apart.
    for (const auto& [key, row] : configs.LanguageConfigs()) {
        const std::string where = "LanguageConfigs[" + Quoted(key) + "]";
        if (key.empty())
            problems.push_back("LanguageConfigs has a row with an empty key");
        if (row.Key() != key)
            problems.push_back(where + ": its Key " + Quoted(row.Key()) + " differs from the map key");
        // Each empty column adds its own problem, so a row with only two languages filled in gives
        // fourteen.
        for (const auto& [column, text] : Columns(row)) {
            if (text->empty())
                problems.push_back(where + ": the " + std::string(column) +
                                   " text is empty; every text needs all 16 languages");
        }
    }
    for (const auto& [key, row] : configs.AudioClipConfigs()) {
        const std::string where = "AudioClipConfigs[" + Quoted(key) + "]";
        if (row.Key() != key)
            problems.push_back(where + ": its Key " + Quoted(row.Key()) +
                               " differs from the map key; stopping the sound by key would miss it");
        // The loop below says nothing about an empty list, so a sound without files needs its own
        // test.
        if (row.Files().empty())
            problems.push_back(where + ": names no clip file");
        for (const std::string& file : row.Files()) {
            if (!EndsWith(file, ".wav") && !EndsWith(file, ".ogg"))
                problems.push_back(where + ": the clip " + Quoted(file) + " is no .wav or .ogg file");
            CheckResolves(index, file, where, problems);
        }
        // A NaN compares false with 0, so the sign test alone would let it through; isfinite
        // catches it and infinities as well.
        if (!std::isfinite(row.Volume()) || row.Volume() < 0)
            problems.push_back(where + ": Volume must be a number of at least 0");
        // These are tested for being finite and nothing more; a negative Delay or Interval passes.
        if (!std::isfinite(row.Delay()) || !std::isfinite(row.Interval()))
            problems.push_back(where + ": Delay and Interval must be numbers");
    }
    for (const auto& [key, row] : configs.UIPathConfigs()) {
        const std::string where = "UIPathConfigs[" + Quoted(key) + "]";
        if (row.Key() != key)
            problems.push_back(where + ": its Key " + Quoted(row.Key()) + " differs from the map key");
        // The form of the path and its presence in a bundle are separate tests, so one wrong path
        // can give two problems.
        if (!StartsWith(row.Path(), kResourceRoot) || !EndsWith(row.Path(), ".json"))
            problems.push_back(where + ": the path " + Quoted(row.Path()) +
                               " must be a template (.json) under " + Quoted(kResourceRoot));
        CheckResolves(index, row.Path(), where, problems);
    }
}

// The last argument names the list in the code that holds the path, so a reader of the problem
// knows which list to correct when the content is right.
void CheckNamedAssets(const ContentIndex& index, const CodeNames& names, Problems& problems) {
    for (const std::string_view path : names.textAssets)
        CheckResolves(index, path, "PBData::kTextAssetsChecked", problems);
    for (const std::string_view path : names.templatePaths)
        CheckResolves(index, path, "TemplatePath::kChecked", problems);
    for (const std::string_view path : names.spriteSets)
        CheckResolves(index, path, "GameConst::kSpriteSetsChecked", problems);
    for (const std::string_view path : names.effectPaths)
        CheckResolves(index, path, "EffectPath::kChecked", problems);
}

// Compares the keys that the code uses with the tables that must hold them. Fixed keys are looked
// up directly; text keys that depend on a row are first worked out from the table, either composed
// from a row's id or read from one of its fields.
void CheckCodeNames(const Configs& configs, const CodeNames& names, Problems& problems) {
    for (const std::string_view key : names.screenKeys) {
        if (!configs.UIPathConfigs().contains(std::string(key)))
            problems.push_back("the code opens the screen " + Quoted(key) +
                               ", which UIPathConfigs lacks (a key of UIName::kChecked)");
    }
    for (const std::string_view key : names.soundKeys) {
        if (!configs.AudioClipConfigs().contains(std::string(key)))
            problems.push_back("the code plays the sound " + Quoted(key) +
                               ", which AudioClipConfigs lacks (a key of SoundName::kChecked)");
    }
    const auto& texts = configs.LanguageConfigs();
    for (const std::string_view key : names.languageKeys) {
        if (!texts.contains(std::string(key)))
            problems.push_back("the code shows the text " + Quoted(key) +
                               ", which LanguageConfigs lacks (a key of LanguageKey::kChecked)");
    }
    for (const auto& family : names.languageKeyFamilies) {
        std::vector<std::int32_t> ids;
        // A table that RowIds cannot read is a problem in itself; passing over it quietly would
        // leave the whole family unchecked.
        if (!RowIds(configs, family.table, ids)) {
            problems.push_back("the text-key family " + Quoted(family.prefix) + " names the table " +
                               Quoted(family.table) + ", which the content validator cannot read yet");
            continue;
        }
        for (const std::int32_t id : ids) {
            // The key is built by the family itself, so the check looks for the same text key that
            // the family gives the game for this id.
            const std::string key = family.Key(id);
            if (!texts.contains(key))
                problems.push_back("the code shows the text " + Quoted(key) + " for " +
                                   std::string(family.table) + " row " + std::to_string(id) +
                                   ", which LanguageConfigs lacks (the family " + Quoted(family.prefix) +
                                   " of LanguageKey::kFamiliesChecked)");
        }
    }
    for (const auto& field : names.languageKeyFields) {
        std::vector<std::pair<std::int32_t, std::string>> keys;
        // As with the families, an unreadable table or field is reported instead of being taken as
        // a table without rows.
        if (!RowKeys(configs, field.table, field.field, keys)) {
            problems.push_back("the text-key field " + std::string(field.table) + "." +
                               std::string(field.field) + " is one the content validator cannot read yet");
            continue;
        }
        for (const auto& [id, key] : keys) {
            if (!texts.contains(key))
                problems.push_back(std::string(field.table) + " row " + std::to_string(id) + ": its " +
                                   std::string(field.field) + " " + Quoted(key) +
                                   " is no key of LanguageConfigs");
        }
    }
}

// Tells whether a ground point at (x, z) falls inside the picture of a camera 43 above the ground
// at z = -48, looking down at 45 degrees with a 30 degree vertical field and a 16:9 picture. At z
// = 0 the depth is 91 * 0.707 = 64.3 and half the visible width is 64.3 * 0.476 = 30.7, so x = 30
// is seen and x = 31 is not. In the middle, z is seen from about -23.2 to 26.5. If the battle
// camera is changed, these numbers must follow.
bool BattleView::Sees(float x, float z, float margin) {
    constexpr float kHeight = 43.0f;
    constexpr float kBack = -48.0f;
    // Tangent of half the vertical field; the width follows from it by the aspect ratio.
    const float halfHeight = std::tan(15.0f * engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * 16.0f / 9.0f;
    // Sine and cosine of 45 degrees are the same number, so one factor serves both axes.
    const float s = std::sqrt(0.5f);
    // The point seen from the camera: depth along its axis, height on its screen.
    const float depth = kHeight * s + (z - kBack) * s;
    const float up = -kHeight * s + (z - kBack) * s;
    // A point level with the camera or behind it has no place in the picture, and the divisions
    // below would give a meaningless size or sign.
    if (depth <= 0.0f)
        return false;
    // The margin is measured on the ground: across at full length, in depth foreshortened.
    const float across = (std::abs(x) + margin) / (depth * halfWidth);
    const float along = (std::abs(up) + margin * s) / (depth * halfHeight);
    return across <= 1.0f && along <= 1.0f;
}

namespace {

using GameLogic::UI::MapEditorUI::CurveMeshBuilder;

// Shortest distance from p to a chain of segments. A chain of fewer than two points has no segment
// and gives infinity, so callers make sure of two points first.
float DistanceToLine(engine::Vector2 p, const std::vector<engine::Vector2>& line) {
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const engine::Vector2 a = line[i - 1];
        const engine::Vector2 d = line[i] - a;
        // This is the squared length, so dividing the dot product by it gives the position along
        // the segment as a fraction. For a segment from (0, 0) to (4, 0) and p = (1, 3) that is 4
        // / 16 = 0.25: the nearest point is (1, 0) and the distance 3. Clamping keeps the nearest
        // point between the ends, and two equal points give t = 0 instead of dividing by zero.
        const float length = d.sqrMagnitude();
        const float t =
            length > 0.0f ? std::clamp(engine::Vector2::Dot(p - a, d) / length, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, engine::Vector2::Distance(p, a + d * t));
    }
    return best;
}

// Works for each message type with X() and Y(). The Y of map data is the ground's z when it is
// handed to BattleView::Sees.
template <class Points>
std::vector<engine::Vector2> Points2D(const Points& points) {
    std::vector<engine::Vector2> result;
    for (const auto& p : points)
        result.emplace_back(p.X(), p.Y());
    return result;
}

bool Finite(engine::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

std::string At(engine::Vector2 p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// The road ribbon's shape as the road template gives it to its builder (the builder's defaults
// for what it leaves out).
struct RoadShape {
    float width = CurveMeshBuilder().width;
    int smooth = CurveMeshBuilder().smooth;
};

// Reads the ribbon's width and smoothness from the road template, so that the map checks measure
// the road as it is drawn. A missing template, broken JSON or an absent field leaves the builder's
// defaults; reporting those is not this function's job.
RoadShape RoadShapeOf(const ContentIndex& index) {
    RoadShape shape;
    const std::string* bytes = index.Find(GameLogic::Data::TemplatePath::road);
    if (!bytes)
        return shape;
    // With exceptions switched off, broken text gives a discarded value, which is no object and so
    // ends at the next test.
    const auto root = nlohmann::json::parse(*bytes, nullptr, false);
    if (!root.is_object() || !root.contains("components") || !root["components"].is_array())
        return shape;
    for (const auto& c : root["components"]) {
        if (!c.is_object() || c.value("type", "") != "CurveMeshBuilder")
            continue;
        if (c.contains("width") && c["width"].is_number())
            shape.width = c["width"].get<float>();
        // A number with a fraction part, even 8.0, is no integer in JSON terms here and leaves the
        // default in place.
        if (c.contains("smooth") && c["smooth"].is_number_integer())
            shape.smooth = c["smooth"].get<int>();
    }
    return shape;
}

// Checks the geometry of one map: that roads and their lanes fit each other and the picture, and
// that tower bases and scenery stand where they can be seen. The roads go first because their
// centre lines are collected for the tower bases, which must keep off them.
void CheckMapLayout(const GameLib::Data::MapData& map, const std::string& where, const RoadShape& shape,
                    Problems& problems) {
    const float width = shape.width;
    const auto& roads = map.Road();
    if (roads.empty())
        problems.push_back(where + ": has no road");
    std::vector<std::vector<engine::Vector2>> centres;
    for (std::size_t r = 0; r < roads.size(); ++r) {
        const std::string road = where + ", road " + std::to_string(r);
        const auto& lanes = roads[r].Waypoints();
        bool finite = true;
        for (const auto& lane : lanes)
            for (const auto& p : Points2D(lane.Points()))
                finite = finite && Finite(p);
        const std::vector<engine::Vector2> curve = Points2D(roads[r].Curve());
        for (const auto& p : curve)
            finite = finite && Finite(p);
        // Tested before the geometry, which has no meaning for such points. The road is then
        // skipped whole, and since its centre line is not collected, no tower base is measured
        // against it.
        if (!finite) {
            problems.push_back(road + ": has a point that is not a finite number");
            continue;
        }
        // Wrong lanes do not end the checks of this road, since the ribbon depends on the control
        // points alone.
        if (lanes.size() != 3 || std::any_of(lanes.begin(), lanes.end(),
                                             [](const auto& lane) { return lane.Points().size() < 2; }))
            problems.push_back(road + ": needs three lanes of two points or more");
        if (curve.size() < 2) {
            problems.push_back(road + ": needs two control points or more for its ribbon");
            continue;
        }
        // The centre line comes from the same builder class that makes the ribbon, so lanes and
        // tower bases are measured against the curve it produces and not against the straight
        // lines between control points.
        const std::vector<engine::Vector2> centre =
            CurveMeshBuilder::CalculateCurve(curve, shape.smooth, false);
        centres.push_back(centre);
        // The vertices lie half a width to either side of the centre, so this tests the road's
        // edges. The first one outside is enough; a road that leaves the view would otherwise fill
        // the list with its vertices.
        for (const auto& p : CurveMeshBuilder::GetVertices(centre, width * 0.5f))
            if (!BattleView::Sees(p.x, p.y, 0.0f)) {
                problems.push_back(road + ": its ribbon leaves the battle view at " + At(p));
                break;
            }
        for (std::size_t lane = 0; lane < lanes.size(); ++lane)
            for (const auto& p : Points2D(lanes[lane].Points()))
                if (DistanceToLine(p, centre) > width * 0.5f + 1e-3f) {
                    problems.push_back(road + ", lane " + std::to_string(lane) +
                                       ": leaves the road surface at " + At(p) + " (a turn too sharp?)");
                    break;
                }
    }
    const std::vector<engine::Vector2> bases = Points2D(map.TowerPos());
    for (std::size_t b = 0; b < bases.size(); ++b) {
        const std::string base = where + ", tower base " + std::to_string(b) + " at " + At(bases[b]);
        if (!Finite(bases[b])) {
            problems.push_back(base + ": is not a finite point");
            continue;
        }
        // The radius is passed as the margin, so the whole base must be in view and not just its
        // centre.
        if (!BattleView::Sees(bases[b].x, bases[b].y, kTowerBaseRadius))
            problems.push_back(base + ": lies outside the battle view");
        for (const auto& centre : centres)
            if (DistanceToLine(bases[b], centre) < width * 0.5f + kTowerBaseRadius) {
                problems.push_back(base + ": stands on a road");
                break;
            }
        // Comparing with earlier bases only names each overlapping pair once, under the later
        // base. An earlier base that is not finite gives a distance that is not below the limit,
        // so it adds no second problem.
        for (std::size_t other = 0; other < b; ++other)
            if (engine::Vector2::Distance(bases[b], bases[other]) < 2.0f * kTowerBaseRadius)
                problems.push_back(base + ": overlaps tower base " + std::to_string(other));
    }
    for (const auto& part : map.Parts()) {
        const engine::Vector2 p{part.X(), part.Y()};
        // A piece is judged by its position alone, with no margin, so its picture may reach over
        // the edge of the view.
        if (!Finite(p) || !BattleView::Sees(p.x, p.y, 0.0f))
            problems.push_back(where + ": the scenery piece " + Quoted(part.Key()) + " at " + At(p) +
                               " lies outside the battle view");
    }
}

}  // namespace

// Checks each map against itself, the config tables and the bundles: its shape through
// CheckMapLayout, then its id, the points the game starts from, the monsters of its waves and its
// scenery.
void CheckMapDatas(const GameLib::Data::MapDatas& maps, const Configs& configs, const ContentIndex& index,
                   Problems& problems) {
    // Read once here, as the template is the same for all maps.
    const RoadShape roadShape = RoadShapeOf(index);
    for (const auto& [key, map] : maps.Data()) {
        const std::string where = "map " + std::to_string(key);
        CheckMapLayout(map, where, roadShape, problems);
        if (map.Id() != key || map.Id() < 1)
            problems.push_back(where + ": its id " + std::to_string(map.Id()) +
                               " must equal its key and be at least 1");
        const auto& roads = map.Road();
        for (std::size_t r = 0; r < roads.size(); ++r) {
            const auto& lanes = roads[r].Waypoints();
            // The size of the lane list is tested first, because lanes[1] would otherwise be read
            // past its end.
            if (lanes.size() < 2 || lanes[1].Points().size() < 2)
                problems.push_back(where + ", road " + std::to_string(r) +
                                   ": needs two lanes or more, lane 1 with two points or more");
        }
        // The conditions run from the outside in, so road 0 and lane 0 are touched only once they
        // are known to exist.
        if (roads.empty() || roads[0].Waypoints().empty() || roads[0].Waypoints()[0].Points().size() < 3)
            problems.push_back(where +
                               ": road 0 needs a lane 0 of three points or more, where the hero starts");
        // A map may come without waves; it then has no monsters to check and that is no problem.
        if (const auto* waves = map.Waves()) {
            for (std::size_t w = 0; w < waves->Data().size(); ++w) {
                for (const auto& monster : waves->Data()[w].Monsters()) {
                    const std::string who = where + ", wave " + std::to_string(w) + ": monster " +
                                            std::to_string(monster.MonsterId());
                    // A missing row does not end the checks of this monster: its road and lane are
                    // tested as well.
                    if (!configs.MonsterConfigs().contains(monster.MonsterId()))
                        problems.push_back(who + " has no MonsterConfigs row");
                    // X is the road's index. The continue is needed because the lane test below
                    // reads that road from the list.
                    if (monster.X() < 0 || static_cast<std::size_t>(monster.X()) >= roads.size()) {
                        problems.push_back(who + " walks road " + std::to_string(monster.X()) +
                                           ", which the map lacks");
                        continue;
                    }
                    // Lane -1 lets the monster take any lane of its road, so each must have points.
                    const auto& lanes = roads[static_cast<std::size_t>(monster.X())].Waypoints();
                    // With three lanes Y may run from -1 to 2. The loop then looks for empty
                    // lanes: the one chosen by Y, or each of them when Y is -1. Its condition
                    // stops it as soon as the answer is no.
                    bool walkable = monster.Y() >= -1 && monster.Y() < static_cast<int>(lanes.size());
                    for (std::size_t lane = 0; walkable && lane < lanes.size(); ++lane) {
                        if ((monster.Y() == -1 || static_cast<int>(lane) == monster.Y()) &&
                            lanes[lane].Points().empty())
                            walkable = false;
                    }
                    if (!walkable)
                        problems.push_back(who + " walks lane " + std::to_string(monster.Y()) +
                                           ", which its road lacks or which has no points");
                }
            }
        }
        for (const auto& part : map.Parts()) {
            const auto* row = configs.MapPartConfigs().find(part.Key());
            // Without a row there is no path to look up, so the asset is tested only when the row
            // exists.
            if (!row)
                problems.push_back(where + ": the scenery piece " + Quoted(part.Key()) +
                                   " has no MapPartConfigs row");
            else
                CheckResolves(index, row->Path(), "MapPartConfigs[" + Quoted(part.Key()) + "]", problems);
        }
    }
}

// Whether the template's root carries a monster kind; the reason in `why` when it does not.
bool CarriesAMonsterKind(const std::string& bytes, const std::string& path, std::string& why) {
    using namespace GameLogic::Map::Unit;
    try {
        // The template is really built, in a world of its own with a clock that does not run by
        // itself, because only the finished object shows which components it has and whether their
        // references were resolved. The world goes away when the function returns.
        const auto monster = engine::ObjectTemplate::Parse(bytes, path);
        engine::ManualClock clock;
        engine::World world{clock};
        engine::GameObject& unit = monster->Instantiate(world);
        if (!unit.GetComponent<Enemy>()) {
            why = "its root carries no monster kind (Enemy or one of its kinds)";
            return false;
        }
        // What a kind reads of its model: the muzzles its shots leave from, its particles, the
        // ball it hides.
        const auto set = [](const auto& refs) {
            return std::all_of(refs.begin(), refs.end(), [](const auto& r) { return r.Get() != nullptr; });
        };
        // Each condition holds only when the kind is present and something it needs is missing, so
        // a complete unit falls through the whole chain. That is how a XieZITankMonster with its
        // three positions set reaches the last branch, where its animation states are tested. A
        // new test for a kind must keep this form, or it would hide those after it.
        if (const auto* robot = unit.GetComponent<RobotMonster>();
            robot && !(robot->attackPos.size() == 2 && set(robot->attackPos)))
            why = "its RobotMonster needs its two muzzles in attackPos";
        else if (const auto* ball = unit.GetComponent<QiuRobotMonster>();
                 ball && !(ball->atkPosArray.size() == 2 && set(ball->atkPosArray)))
            why = "its QiuRobotMonster needs its two muzzles in atkPosArray";
        else if (const auto* tank = unit.GetComponent<XieZITankMonster>();
                 tank && !(tank->weiPaoPos.Get() && tank->paoAtkPos1.Get() && tank->paoAtkPos2.Get()))
            why = "its XieZITankMonster needs weiPaoPos, paoAtkPos1 and paoAtkPos2";
        else if (const auto* orb = unit.GetComponent<FeiXingQiuMonster>(); orb && !orb->ps.Get())
            why = "its FeiXingQiuMonster needs the burst particles ps";
        else if (const auto* ent = unit.GetComponent<ShuGuaiMonster>(); ent && !ent->qiu.Get())
            why = "its ShuGuaiMonster needs the ball qiu";
        else if (const auto* tank2 = unit.GetComponent<XieZITankMonster>(); tank2) {
            const auto* animator = unit.GetComponent<engine::Animator>();
            if (animator == nullptr || !animator->HasState(0, "weipao") || !animator->HasState(0, "kaipao"))
                why = "its XieZITankMonster plays the skill states weipao and kaipao";
        }
        // The answer is read from the reason, so `why` must be empty when the function is called.
        return why.empty();
    } catch (const std::exception& error) {
        // Parsing and building report their faults by throwing; caught here, one bad template
        // becomes a problem line and the run goes on to the next row.
        why = error.what();
    }
    return false;
}

// Checks the numbers of each monster row, then its template: the form of the path, its presence in
// a bundle and, last, what it builds. Each of these stages needs the one before, so a failure
// there moves on to the next row.
void CheckMonsterConfigs(const Configs& configs, const ContentIndex& index, Problems& problems) {
    for (const auto& [key, row] : configs.MonsterConfigs()) {
        const std::string where = "MonsterConfigs[" + std::to_string(key) + "]";
        if (row.ID() != key)
            problems.push_back(where + ": its ID " + std::to_string(row.ID()) + " differs from the map key");
        if (row.WuXing() < 1 || row.WuXing() > 5)
            problems.push_back(where + ": WuXing must be an element from 1 to 5");
        if (row.Hp() <= 0)
            problems.push_back(where + ": Hp must be above 0");
        // Both ends are allowed: 0 and 100 pass, -1 and 101 do not.
        const auto percent = [](std::int32_t v) { return v >= 0 && v <= 100; };
        if (!percent(row.Armor()) || !percent(row.MagicArmor()) || !percent(row.Dodge()))
            problems.push_back(where + ": Armor, MagicArmor and Dodge must be percentages from 0 to 100");
        if (!std::isfinite(row.Speed()) || row.Speed() < 0.0f || row.Gold() < 0 || row.CostLife() < 0)
            problems.push_back(where + ": Speed, Gold and CostLife must be 0 or more");
        // Together the two comparisons also keep MaxAttack from being negative. Equal values are
        // allowed and leave no spread.
        if (row.MinAttack() < 0 || row.MinAttack() > row.MaxAttack())
            problems.push_back(where + ": MinAttack must lie from 0 to MaxAttack");
        // An AttackInterval of 30 allows frames 2 to 29. With an interval below 3 no frame fits,
        // so such a row is reported whatever its frame is.
        if (row.AttackFrame() < 2 || row.AttackFrame() > row.AttackInterval() - 1)
            problems.push_back(where + ": AttackFrame must lie from 2 to AttackInterval - 1");
        const std::string& path = row.TemplatePath();
        std::string lower = path;
        // tolower is defined for unsigned char values and not for negative ones, hence the
        // parameter type. The lowered copy serves the comparison alone; the path itself is looked
        // up as written.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        if (!StartsWith(path, kTemplateRoot) || !EndsWith(path, ".json") || lower != path) {
            problems.push_back(where + ": the template " + Quoted(path) +
                               " must be a lower-case .json path under " + Quoted(kTemplateRoot));
            continue;
        }
        const std::string* bytes = index.Find(path);
        if (!bytes) {
            problems.push_back(where + " names the template " + Quoted(path) + ", which no bundle holds");
            continue;
        }
        // Declared inside the loop so that each template starts with an empty reason, which
        // CarriesAMonsterKind relies on.
        std::string why;
        if (!CarriesAMonsterKind(*bytes, path, why))
            problems.push_back(where + ": the template " + Quoted(path) + ": " + why);
    }
}

// Whether the template's root carries a tower kind; the reason in `why` when it does not.
bool CarriesATowerKind(const std::string& bytes, const std::string& path, std::string& why) {
    try {
        // Built for real in a throwaway world, as for the monsters, but here the presence of the
        // component is the whole test.
        const auto tower = engine::ObjectTemplate::Parse(bytes, path);
        engine::ManualClock clock;
        engine::World world{clock};
        if (tower->Instantiate(world).GetComponent<GameLogic::Map::Unit::Tower>())
            return true;
        why = "its root carries no tower kind (Tower or one of its kinds)";
    } catch (const std::exception& error) {
        why = error.what();
    }
    return false;
}

// Checks the numbers of each tower row and then the template that belongs to its key. Rows are
// independent: a missing template ends the work on its own row only.
void CheckTowerConfigs(const Configs& configs, const ContentIndex& index, Problems& problems) {
    for (const auto& [key, row] : configs.TowerConfigs()) {
        const std::string where = "TowerConfigs[" + std::to_string(key) + "]";
        if (row.Id() != key)
            problems.push_back(where + ": its Id " + std::to_string(row.Id()) + " differs from the map key");
        if (row.WuXing() < 1 || row.WuXing() > 5)
            problems.push_back(where + ": WuXing must be an element from 1 to 5");
        if (row.Level() < 1 || row.Level() > 3)
            problems.push_back(where + ": Level must be a tower level from 1 to 3");
        if (row.MinAttack() < 0 || row.MinAttack() > row.MaxAttack())
            problems.push_back(where + ": MinAttack must lie from 0 to MaxAttack");
        // Converts seconds to logic steps at 30 a second and rounds to the nearest whole one. 0.08
        // s gives 2.4, rounded to 2, and is reported; 0.1 s gives 3 and passes. An infinite
        // interval would pass the step test, so isfinite is asked as well.
        const double steps = std::nearbyint(static_cast<double>(row.AttackInterval()) * 30.0);
        if (!std::isfinite(row.AttackInterval()) || steps <= 2.0)
            problems.push_back(where + ": AttackInterval must be more than 2 logic steps (1/15 s)");
        if (!std::isfinite(row.AttackRange()) || row.AttackRange() <= 0.0f)
            problems.push_back(where + ": AttackRange must be above 0");
        if (row.CostGold() < 0)
            problems.push_back(where + ": CostGold must be 0 or more");
        // The row has no say in this path: it is put together from the folder, the map key and the
        // extension. Giving a tower another key therefore means renaming its template too.
        const std::string path = std::string(GameLogic::Data::TemplatePath::towerFolder) +
                                 std::to_string(key) +
                                 std::string(GameLogic::Data::TemplatePath::levelExtension);
        const std::string* bytes = index.Find(path);
        if (!bytes) {
            problems.push_back(where + ": no bundle holds its template " + Quoted(path));
            continue;
        }
        std::string why;
        if (!CarriesATowerKind(*bytes, path, why))
            problems.push_back(where + ": the template " + Quoted(path) + ": " + why);
    }
}

void CheckHeroConfigs(const Configs& configs, Problems& problems) {
    for (const auto& [key, row] : configs.HeroConfigs()) {
        const std::string where = "HeroConfigs[" + std::to_string(key) + "]";
        if (row.Id() != key)
            problems.push_back(where + ": its Id " + std::to_string(row.Id()) + " differs from the map key");
        if (row.MaxStar() < 1)
            problems.push_back(where +
                               ": MaxStar must be 1 or more; a hero without stars cannot be unlocked");
        // More prices than stars are accepted, fewer are not: with MaxStar 5, six prices pass and
        // four are reported. The size is cast to a signed type so that a negative MaxStar is not
        // turned into a huge number by the comparison.
        if (static_cast<std::int64_t>(row.UpgradeStarNeedNum().size()) < row.MaxStar())
            problems.push_back(where + ": UpgradeStarNeedNum lists " +
                               std::to_string(row.UpgradeStarNeedNum().size()) + " prices for " +
                               std::to_string(row.MaxStar()) +
                               " stars; every star up to MaxStar needs its price");
        for (const std::int32_t price : row.UpgradeStarNeedNum())
            if (price < 0) {
                // One problem for the row is enough, however many of its prices are negative.
                problems.push_back(where + ": UpgradeStarNeedNum must hold prices of 0 or more");
                break;
            }
        if (row.ReliveCD() < 0)
            problems.push_back(where + ": ReliveCD must be 0 or more seconds");
        // Zero is allowed for both factors; isfinite is needed because NaN would pass the sign
        // tests.
        if (!std::isfinite(row.BaseMultiple()) || row.BaseMultiple() < 0.0f ||
            !std::isfinite(row.UpgradeStarMultiple()) || row.UpgradeStarMultiple() < 0.0f)
            problems.push_back(where + ": BaseMultiple and UpgradeStarMultiple must be numbers of 0 or more");
        const std::string& path = row.TemplatePath();
        std::string lower = path;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // Whether a bundle holds it and it builds a hero is the battle side's check.
        if (!StartsWith(path, kTemplateRoot) || !EndsWith(path, ".json") || lower != path)
            problems.push_back(where + ": the template " + Quoted(path) +
                               " must be a lower-case .json path under " + Quoted(kTemplateRoot));
    }
}

void CheckShopConfigs(const Configs& configs, Problems& problems) {
    for (const auto& [key, row] : configs.ShopInfoConfigs())
        if (row.Price() <= 0)
            problems.push_back("ShopInfoConfigs[" + std::to_string(key) + "]: its Price " +
                               std::to_string(row.Price()) +
                               " must be more than 0; goods priced 0 or less are given away");
}

void CheckActiveSkillConfigs(const Configs& configs, const CodeNames& names, Problems& problems) {
    // Starts from the ids the code lists and not from the table, so a missing row is noticed. Rows
    // of other skills are not looked at here.
    for (const std::int32_t id : names.activeSkillIds) {
        const std::string where = "SkillConfigs[" + std::to_string(id) + "]";
        const auto* row = configs.SkillConfigs().find(id);
        if (row == nullptr) {
            problems.push_back(where + ": the active skill has no row");
            // The tests below read through the row pointer, which is null in this case.
            continue;
        }
        if (!std::isfinite(row->AttackArea()) || row->AttackArea() <= 0.0f)
            problems.push_back(where + ": AttackArea, the radius around the cast point, must be above 0");
        if (row->AttackInterval() < 0)
            problems.push_back(where + ": AttackInterval, the cooldown, must be 0 or more");
        if (row->MaxLv() < 1)
            problems.push_back(where + ": MaxLv must be 1 or more");
        // As with monsters and towers, equal bounds pass and a negative MinAttack does not.
        if (row->MinAttack() < 0 || row->MinAttack() > row->MaxAttack())
            problems.push_back(where + ": MinAttack must lie from 0 to MaxAttack");
        if (row->FindTargetCount() < 0)
            problems.push_back(where + ": FindTargetCount must be 0 or more");
    }
}

// Effects move `speed` per step and take their life from distance / speed: one that cannot move
// would never arrive.
void CheckEffectSpeeds(const nlohmann::json& node, const std::string& path, Problems& problems) {
    // Also takes care of broken JSON, whose discarded value is no object, and ends the recursion
    // at odd children.
    if (!node.is_object())
        return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            if (!component.is_object())
                continue;
            const auto speed = component.find("speed");
            // A component without a speed, or with one that is not a number, is passed over. Of
            // the numbers, 0 and -1.5 are reported and 0.1 passes.
            if (speed != component.end() && speed->is_number() && !(speed->get<double>() > 0.0))
                problems.push_back("template " + Quoted(path) + ": the " +
                                   Quoted(component.value("type", "")) + " has the speed " + speed->dump() +
                                   "; an effect's speed must be above 0");
        }
    }
    // Goes down the whole tree, since a moving component may sit on a child object. The path stays
    // that of the template file, so the problem names the file and not the child.
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            CheckEffectSpeeds(child, path, problems);
}

// The element screen and the spawn marker index their lists by element (five) or by ring level
// (three), matching the link manager's tables: a template with another count would show or buy
// the wrong entry.
struct ListCount {
    // One rule: a component of this type must hold a list of this name with exactly this many
    // entries. A type with several lists has a rule for each.
    std::string_view type;
    std::string_view field;
    std::size_t count;
};
constexpr std::array kElementListCounts{
    ListCount{"WuXingModeA", "btns", 5},           ListCount{"WuXingModeA", "diamondTexts", 5},
    ListCount{"WuXingModeA", "btnTexts", 5},       ListCount{"WuXingModeB", "btns", 5},
    ListCount{"WuXingModeB", "diamondTexts", 5},   ListCount{"WuXingModeB", "btnTexts", 5},
    ListCount{"WuXingModeC", "btns", 3},           ListCount{"WuXingModeC", "diamondTexts", 3},
    ListCount{"WuXingModeC", "btnTexts", 3},       ListCount{"WuXingShowInfoA", "stateTexts", 5},
    ListCount{"WuXingShowInfoB", "stateTexts", 5}, ListCount{"CheckWuXing", "left", 5},
    ListCount{"CheckWuXing", "right", 5},
};

void CheckElementListCounts(const nlohmann::json& node, const std::string& path, Problems& problems) {
    if (!node.is_object())
        return;
    if (const auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (const nlohmann::json& component : *components) {
            if (!component.is_object())
                continue;
            const std::string type = component.value("type", "");
            // The loop does not stop at the first match, because one type can have several rules:
            // WuXingModeA has three, for btns, diamondTexts and btnTexts.
            for (const ListCount& rule : kElementListCounts) {
                if (type != rule.type)
                    continue;
                const auto list = component.find(std::string(rule.field));
                // A list that is missing or is no array counts as 0 entries, so it is reported
                // like one of the wrong length.
                const std::size_t found = list != component.end() && list->is_array() ? list->size() : 0;
                if (found != rule.count)
                    problems.push_back("template " + Quoted(path) + ": the " + Quoted(type) + "'s " +
                                       Quoted(rule.field) + " holds " + std::to_string(found) +
                                       " entries; it must hold " + std::to_string(rule.count));
            }
        }
    }
    // Visits the children too, so the component is found at whatever depth it sits.
    if (const auto children = node.find("children"); children != node.end() && children->is_array())
        for (const nlohmann::json& child : *children)
            CheckElementListCounts(child, path, problems);
}

void CheckTemplates(const ContentIndex& index, Problems& problems) {
    const std::string effectRoot = std::string(kTemplateRoot) + "effect/";
    for (const auto& [path, bytes] : index.resourceBytes) {
        if (!StartsWith(path, kTemplateRoot) || !EndsWith(path, ".json"))
            continue;
        try {
            // The result is not used; parsing is done for the exception it throws on a faulty
            // template. Such a template is reported once and gets no further checks.
            engine::ObjectTemplate::Parse(bytes, path);
        } catch (const std::exception& error) {
            problems.push_back("template " + Quoted(path) + ": " + error.what());
            continue;
        }
        // The two checks below look at fields by name, so they work on the plain JSON tree and not
        // on the parsed template.
        const nlohmann::json tree = nlohmann::json::parse(bytes, nullptr, false);
        // The speed rule is for templates in the effect folder; the list counts apply wherever the
        // template lies.
        if (StartsWith(path, effectRoot))
            CheckEffectSpeeds(tree, path, problems);
        CheckElementListCounts(tree, path, problems);
    }
}

void CheckMapPartConfigs(const GameLib::Data::Configs& configs, const ContentIndex& index, Problems& problems) {
    // Names of the pictures in the sprite set. Entries without a text name are passed over, so a
    // part that relies on such an entry is reported below.
    std::set<std::string> pictures;
    const std::string* set = index.Find(GameLogic::Data::GameConst::mapPartIcon_path);
    if (set != nullptr) {
        const auto root = nlohmann::json::parse(*set, nullptr, false);
        if (root.is_object() && root.contains("sprites") && root["sprites"].is_array())
            for (const auto& sprite : root["sprites"])
                if (sprite.is_object() && sprite.contains("name") && sprite["name"].is_string())
                    pictures.insert(sprite["name"].get<std::string>());
    }
    for (const auto& [key, row] : configs.MapPartConfigs()) {
        const std::string who = "MapPartConfigs[" + Quoted(key) + "]";
        if (row.Key() != key)
            problems.push_back(who + ": its Key " + Quoted(row.Key()) + " differs from the map key");
        CheckResolves(index, row.Path(), who, problems);
        // A sprite set that no bundle holds switches this test off, so its absence does not give a
        // problem for each row. A set that is there but cannot be read has no names, and then each
        // row is reported.
        if (set != nullptr && !pictures.contains(key))
            problems.push_back(who + ": the map-part sprite set has no picture named " + Quoted(key) +
                               " for the map editor's palette");
    }
}

// Runs the checks in the order of what they need: files first, then the config tables, then the
// maps, which refer to both. It returns what was found up to the point where the next stage had
// nothing to work on; an empty list means no rule was broken.
Problems ValidateAssets(const std::filesystem::path& assetsDir, const CodeNames& names) {
    Problems problems;
    const ContentIndex index = LoadContent(assetsDir, problems);
    CheckDefaultConfig(index, names, problems);
    CheckNamedAssets(index, names, problems);
    CheckTemplates(index, problems);
    const std::string* configBytes = index.Find(PBData::kConfigTablesPath);
    // All that follows needs the tables, the map checks included, so the run ends here with the
    // findings so far.
    if (!configBytes)
        return problems;
    Configs configs;
    try {
        configs = Configs::Parser().ParseFrom(*configBytes);
    } catch (const GameLib::Wire::ParseError& error) {
        problems.push_back(std::string("pb.bytes does not parse as Configs: ") + error.what());
        return problems;
    }
    // Comes after the parse has succeeded, so bytes that cannot be read give one problem and not
    // two.
    CheckUniqueConfigKeys(*configBytes, problems);
    CheckFrameworkTables(configs, index, problems);
    CheckCodeNames(configs, names, problems);
    CheckTowerConfigs(configs, index, problems);
    CheckHeroConfigs(configs, problems);
    CheckShopConfigs(configs, problems);
    CheckActiveSkillConfigs(configs, names, problems);
    CheckHeroBattleContent(configs, index, problems);
    CheckMonsterConfigs(configs, index, problems);
    CheckMapPartConfigs(configs, index, problems);
    const std::string* mapBytes = index.Find(PBData::kBuiltInMapDataPath);
    // Built-in maps are checked when a bundle holds them; their absence adds no problem at this
    // point. A parse error ends the map checks alone, and what was found before it is still
    // returned.
    if (mapBytes) {
        try {
            const auto maps = GameLib::Data::MapDatas::Parser().ParseFrom(*mapBytes);
            CheckUniqueMapKeys(*mapBytes, problems);
            CheckMapDatas(maps, configs, index, problems);
        } catch (const GameLib::Wire::ParseError& error) {
            problems.push_back(std::string("mapdatas.bytes does not parse as MapDatas: ") + error.what());
        }
    }
    return problems;
}

}  // namespace ContentCheck
