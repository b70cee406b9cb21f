#pragma once

#include <cstdint>
#include <optional>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace EditorTest {

// The map table of write number `counter` for the map file's kill test: every value follows
// from the counter, so a reader can tell one whole table from a mix of two. Forty maps of one
// road with three lanes of 120 points make about 100 KB, so a kill often lands mid-write.
inline constexpr std::int32_t kLoopMaps = 40;
inline constexpr std::int32_t kLoopLanePoints = 120;

inline GameLib::Data::MapDatas LoopTable(std::int32_t counter) {
    GameLib::Data::MapDatas table;
    for (std::int32_t id = 1; id <= kLoopMaps; ++id) {
        GameLib::Data::MapData map;
        map.set_Id(id);
        map.set_Gold(counter);
        map.set_Life(id);
        GameLib::Data::Road& road = map.Road().emplace_back();
        for (int lane = 0; lane < 3; ++lane) {
            GameLib::Data::Waypoints& points = road.Waypoints().emplace_back();
            for (std::int32_t p = 0; p < kLoopLanePoints; ++p) {
                GameLib::Data::Point& point = points.Points().emplace_back();
                point.set_X(static_cast<float>(counter + p));
                point.set_Y(static_cast<float>(lane * 1000 + id));
            }
        }
        table.Data().Set(id, std::move(map));
    }
    return table;
}

// The write number of `table` when it is a whole table of LoopTable, else none.
inline std::optional<std::int32_t> LoopTableNumber(const GameLib::Data::MapDatas& table) {
    const GameLib::Data::MapData* first = table.Data().find(1);
    if (first == nullptr)
        return std::nullopt;
    const std::int32_t counter = first->Gold();
    if (table.ToByteArray() != LoopTable(counter).ToByteArray())
        return std::nullopt;
    return counter;
}

}  // namespace EditorTest
