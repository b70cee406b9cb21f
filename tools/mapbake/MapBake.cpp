/*
 * Turns JSON map sources into one protobuf text document, checking each value as it is written.
 * ReadRoadShape takes the smoothing and width from a road template, and BakeMaps applies that one
 * shape to the roads of all maps. WriteMap parses a source and hands its sections to the other
 * writers, which share the output stream. A Place travels down with the JSON value, so a BakeError
 * names the file and the path to the fault. The first error ends the whole bake.
 */
#include "tools/mapbake/MapBake.hpp"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "screens/editor/CurveMeshBuilder.hpp"

namespace MapBake {
namespace {

using GameLogic::UI::MapEditorUI::CurveMeshBuilder;
using nlohmann::json;

// Where in which file a value sits, for messages.
struct Place {
    // Held by reference, so the string must outlive the Place and those derived from it. The path
    // is a copy, which lets a child Place grow without changing its parent.
    const std::string& file;
    std::string path;
    Place operator/(std::string_view key) const { return {file, path + "." + std::string(key)}; }
    Place operator[](std::size_t index) const { return {file, path + "[" + std::to_string(index) + "]"}; }
    // Gives messages such as "file: map.waves[1].monsters[0].road: names no road of this map". It
    // never returns, so callers go on as if their check had passed.
    [[noreturn]] void Fail(const std::string& what) const {
        throw BakeError(file + ": " + path + ": " + what);
    }
};

// Run before an object's fields are read. Without it a misspelt optional key would go unnoticed
// and its default would be written.
void OnlyKeys(const json& j, const Place& at, std::initializer_list<std::string_view> keys) {
    if (!j.is_object())
        at.Fail("must be an object");
    for (const auto& [key, value] : j.items()) {
        bool known = false;
        for (std::string_view k : keys)
            known = known || key == k;
        if (!known)
            at.Fail("unknown key \"" + key + "\"");
    }
}

// The reference points into j, so the parsed document must stay alive while the result is used.
const json& Need(const json& j, std::string_view key, const Place& at) {
    const auto it = j.find(key);
    if (it == j.end())
        at.Fail("needs \"" + std::string(key) + "\"");
    return *it;
}

float Number(const json& j, const Place& at) {
    if (!j.is_number())
        at.Fail("must be a number, got " + j.dump());
    const double value = j.get<double>();
    // Tested after narrowing to float: 1e39 is finite as a double but not as a float, and is
    // refused.
    if (!std::isfinite(static_cast<float>(value)))
        at.Fail("must be a finite number");
    return static_cast<float>(value);
}

int Whole(const json& j, const Place& at) {
    // Goes by how the number is written: 3 passes, while 3.0 is stored as a floating-point value
    // and fails.
    if (!j.is_number_integer())
        at.Fail("must be a whole number, got " + j.dump());
    return j.get<int>();
}

// Only a missing key takes the fallback. One that is present with the wrong type, null included,
// still fails in Whole.
int WholeOr(const json& j, std::string_view key, int fallback, const Place& at) {
    const auto it = j.find(key);
    return it == j.end() ? fallback : Whole(*it, at / key);
}

engine::Vector2 Point(const json& j, const Place& at) {
    if (!j.is_array() || j.size() != 2)
        at.Fail("a point is [x, y], got " + j.dump());
    return {Number(j[0], at[0]), Number(j[1], at[1])};
}

std::vector<engine::Vector2> Points(const json& j, const Place& at) {
    if (!j.is_array())
        at.Fail("must be a list of points");
    std::vector<engine::Vector2> points;
    for (std::size_t i = 0; i < j.size(); ++i)
        points.push_back(Point(j[i], at[i]));
    return points;
}

// The shortest text that reads back as the same float, so stored lanes equal computed ones.
std::string Float(float value) {
    // to_chars writes no terminating zero, so the string's end comes from result.ptr. It also
    // ignores the locale, so the decimal mark is always a point.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void WritePoint(std::ostream& out, std::string_view field, engine::Vector2 p) {
    out << field << " { x: " << Float(p.x) << " y: " << Float(p.y) << " } ";
}

void WriteColor(std::ostream& out, std::string_view field, const json& j, const Place& at) {
    if (!j.is_array() || j.size() != 4)
        at.Fail("a colour is [r, g, b, a], each 0 to 1");
    const char* names[] = {"r", "g", "b", "a"};
    out << "    " << field << " {";
    for (std::size_t i = 0; i < 4; ++i) {
        const float c = Number(j[i], at[i]);
        if (c < 0.0f || c > 1.0f)
            at[i].Fail("must be from 0 to 1");
        out << " " << names[i] << ": " << Float(c);
    }
    out << " }\n";
}

// Writes one road as its computed lanes, one waypoints block each, followed by the control points
// they came from. The shape comes from the template; a road may hold nothing but its curve.
void WriteRoad(std::ostream& out, const json& road, const Place& at, const RoadShape& shape) {
    OnlyKeys(road, at, {"curve"});
    const Place curveAt = at / "curve";
    CurveMeshBuilder builder;
    builder.smooth = shape.smooth;
    builder.width = shape.width;
    builder.nodeList = Points(Need(road, "curve", at), curveAt);
    // Three lanes, matching the lane numbers 0 to 2 that WriteWaves accepts. An empty result is
    // reported against the curve.
    const auto lanes = builder.CalculateWayPoint(3);
    if (!lanes)
        curveAt.Fail("a road needs at least 2 control points");
    out << "    road {\n";
    for (const auto& lane : *lanes) {
        out << "      waypoints { ";
        for (const engine::Vector2& p : lane)
            WritePoint(out, "points", p);
        out << "}\n";
    }
    out << "      ";
    for (const engine::Vector2& p : builder.nodeList)
        WritePoint(out, "curve", p);
    out << "\n    }\n";
}

// Needs the number of roads so that each entry can be checked against the map's own. The list of
// waves may be empty, but a wave without monsters is refused.
void WriteWaves(std::ostream& out, const json& waves, const Place& at, std::size_t roadCount) {
    if (!waves.is_array())
        at.Fail("must be a list of waves");
    out << "    waves {\n";
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const Place waveAt = at[w];
        const json& wave = waves[w];
        OnlyKeys(wave, waveAt, {"delay", "monsters"});
        out << "      data {\n";
        const json& monsters = Need(wave, "monsters", waveAt);
        if (!monsters.is_array() || monsters.empty())
            (waveAt / "monsters").Fail("a wave needs at least one entry");
        for (std::size_t m = 0; m < monsters.size(); ++m) {
            const Place entryAt = waveAt / "monsters";
            const Place e = entryAt[m];
            const json& entry = monsters[m];
            OnlyKeys(entry, e, {"monsterId", "monsterNum", "interval", "delay", "isBoss", "road", "lane"});
            const int road = WholeOr(entry, "road", 0, e);
            const int lane = WholeOr(entry, "lane", -1, e);
            // The sign is tested before the cast, since a negative int would become a huge size_t.
            // With two roads, 0 and 1 pass and 2 fails; an entry without a road uses 0.
            if (road < 0 || static_cast<std::size_t>(road) >= roadCount)
                (e / "road").Fail("names no road of this map");
            if (lane < -1 || lane > 2)
                (e / "lane").Fail("a lane is 0, 1, 2 or -1 (a random one)");
            out << "        monsters { monsterId: " << Whole(Need(entry, "monsterId", e), e / "monsterId")
                << " monsterNum: " << WholeOr(entry, "monsterNum", 1, e)
                << " interval: " << WholeOr(entry, "interval", 30, e)
                << " delay: " << WholeOr(entry, "delay", 0, e);
            // Only true is written, so false and a missing key give the same output. Anything but
            // a boolean is an error.
            if (const auto boss = entry.find("isBoss"); boss != entry.end()) {
                if (!boss->is_boolean())
                    (e / "isBoss").Fail("must be true or false");
                if (boss->get<bool>())
                    out << " isBoss: true";
            }
            // The road index travels in x and the lane in y, with -1 when the entry names no lane.
            out << " x: " << road << " y: " << lane << " }\n";
        }
        out << "        delay: " << WholeOr(wave, "delay", 0, waveAt) << "\n      }\n";
    }
    out << "    }\n";
}

void WritePart(std::ostream& out, const json& part, const Place& at) {
    OnlyKeys(part, at, {"key", "at", "ry", "scale"});
    const json& key = Need(part, "key", at);
    if (!key.is_string() || key.get<std::string>().empty())
        (at / "key").Fail("must be a key of a MapPartConfig row");
    const engine::Vector2 p = Point(Need(part, "at", at), at / "at");
    // Going through json and dump puts the key in quotes and escapes any quote or backslash inside
    // it, which would otherwise end or alter the string in the output.
    out << "    parts { key: " << json(key.get<std::string>()).dump() << " x: " << Float(p.x)
        << " y: " << Float(p.y);
    if (const auto ry = part.find("ry"); ry != part.end())
        out << " ry: " << Float(Number(*ry, at / "ry"));
    // A single number fills only the first slot, so 2 is written as sx: 2 with no sy or sz. An
    // array [2, 1, 3] fills all three and writes sx: 2 sy: 1 sz: 3.
    float scale[3] = {1.0f, 0.0f, 0.0f};
    if (const auto s = part.find("scale"); s != part.end()) {
        if (s->is_array()) {
            if (s->size() != 3)
                (at / "scale").Fail("a scale is one number or [x, y, z]");
            for (std::size_t i = 0; i < 3; ++i)
                scale[i] = Number((*s)[i], (at / "scale")[i]);
        } else {
            scale[0] = Number(*s, at / "scale");
        }
    }
    if (scale[0] <= 0.0f)
        (at / "scale").Fail("must be above 0");
    out << " sx: " << Float(scale[0]);
    if (scale[1] > 0.0f)
        out << " sy: " << Float(scale[1]);
    if (scale[2] > 0.0f)
        out << " sz: " << Float(scale[2]);
    out << " }\n";
}

// Writes one data entry, with the map's id as both its key and its id field. Only id and roads are
// required: gold, life and limitTowerLv fall back to 0, 20 and 3, and the other sections are left
// out when absent.
void WriteMap(std::ostream& out, const MapSource& source, const RoadShape& shape, std::set<int>& ids) {
    json map;
    try {
        map = json::parse(source.json);
    } catch (const json::parse_error& e) {
        throw BakeError(source.name + ": not JSON: " + e.what());
    }
    const Place at{source.name, "map"};
    OnlyKeys(map, at,
             {"id", "gold", "life", "limitTowerLv", "limitTowerIDs", "mapBgColor", "roadColor", "roads",
              "towerPos", "parts", "waves"});
    const int id = Whole(Need(map, "id", at), at / "id");
    if (id < 1)
        (at / "id").Fail("a map id is 1 or more");
    // The set is shared by all maps of one bake, so insert reports an id that an earlier source
    // already took. Ids are keys in the output and must be unique.
    if (!ids.insert(id).second)
        (at / "id").Fail("another map has id " + std::to_string(id));
    const json& roads = Need(map, "roads", at);
    if (!roads.is_array() || roads.empty())
        (at / "roads").Fail("a map needs at least one road");

    out << "data {\n  key: " << id << "\n  value {\n    id: " << id << "\n";
    for (std::size_t r = 0; r < roads.size(); ++r)
        WriteRoad(out, roads[r], (at / "roads")[r], shape);
    // roads was checked above to be a non-empty array, so its size is a valid limit for the road
    // numbers in the waves.
    if (const auto waves = map.find("waves"); waves != map.end())
        WriteWaves(out, *waves, at / "waves", roads.size());
    if (const auto towers = map.find("towerPos"); towers != map.end()) {
        out << "    ";
        for (const engine::Vector2& p : Points(*towers, at / "towerPos"))
            WritePoint(out, "towerPos", p);
        out << "\n";
    }
    out << "    gold: " << WholeOr(map, "gold", 0, at) << "\n";
    out << "    life: " << WholeOr(map, "life", 20, at) << "\n";
    out << "    limitTowerLv: " << WholeOr(map, "limitTowerLv", 3, at) << "\n";
    if (const auto barred = map.find("limitTowerIDs"); barred != map.end()) {
        if (!barred->is_array())
            (at / "limitTowerIDs").Fail("must be a list of tower ids");
        for (std::size_t i = 0; i < barred->size(); ++i)
            out << "    limitTowerIDs: " << Whole((*barred)[i], (at / "limitTowerIDs")[i]) << "\n";
    }
    if (const auto parts = map.find("parts"); parts != map.end()) {
        if (!parts->is_array())
            (at / "parts").Fail("must be a list of pieces");
        for (std::size_t i = 0; i < parts->size(); ++i)
            WritePart(out, (*parts)[i], (at / "parts")[i]);
    }
    if (const auto color = map.find("mapBgColor"); color != map.end())
        WriteColor(out, "mapBgColor", *color, at / "mapBgColor");
    if (const auto color = map.find("roadColor"); color != map.end())
        WriteColor(out, "roadColor", *color, at / "roadColor");
    out << "  }\n}\n\n";
}

}  // namespace

// Uses the first CurveMeshBuilder in the components and looks no further. A missing smooth or
// width keeps the default of RoadShape, and other keys are ignored, as the template holds more
// than this tool reads.
RoadShape ReadRoadShape(std::string_view templateJson, std::string_view sourceName) {
    RoadShape shape;
    json root;
    try {
        root = json::parse(templateJson);
    } catch (const json::parse_error& e) {
        throw BakeError(std::string(sourceName) + ": not JSON: " + e.what());
    }
    const auto components = root.find("components");
    if (components != root.end() && components->is_array()) {
        for (const json& c : *components) {
            if (c.value("type", "") != "CurveMeshBuilder")
                continue;
            // A named string, because Place keeps a reference and sourceName is only a view.
            const std::string file(sourceName);
            const Place at{file, "CurveMeshBuilder"};
            shape.smooth = WholeOr(c, "smooth", shape.smooth, at);
            if (const auto w = c.find("width"); w != c.end())
                shape.width = Number(*w, at / "width");
            return shape;
        }
    }
    // Reached also when components is missing or is not an array. Failing here keeps roads from
    // being computed with default values that no template gave.
    throw BakeError(std::string(sourceName) + ": the road template has no CurveMeshBuilder");
}

// Maps come out in the order given. The text is gathered in a local stream, so when a map fails
// the exception leaves the caller with no partial result.
std::string BakeMaps(const std::vector<MapSource>& maps, const RoadShape& shape) {
    std::ostringstream out;
    out << "# ConfigProtobuf.MapDatas, protobuf text format, made by mapbake from content/maps: edit the\n"
           "# sources there. Lanes are computed from the road control points.\n\n";
    std::set<int> ids;
    for (const MapSource& map : maps)
        WriteMap(out, map, shape, ids);
    return out.str();
}

}  // namespace MapBake
