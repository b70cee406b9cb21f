#pragma once

#include <optional>
#include <string>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::Game {

// Whether a map record can be played, decided before anything of a battle is built: map records
// come from the player's map file as well as from the build, and a battle built from a broken
// one would index outside its roads or walk monsters to NaN.
struct MapCheck final {
    MapCheck() = delete;

    // Every road needs this many lanes: the spawn marker stands on lane 1 and the editor always
    // writes three.
    static constexpr std::size_t kMinLanes = 3;
    // A lane needs a start and a next point to walk towards.
    static constexpr std::size_t kMinLanePoints = 2;
    // The hero stands at the third point from the end of lane 0 of road 0.
    static constexpr std::size_t kMinHeroLanePoints = 3;

    // Why `map` cannot be played, or none when it can: no road, a road with fewer than three
    // lanes, a lane with fewer than two points, a wave entry naming a road or lane the map lacks
    // or a monster without a config row, a point or part position that is not finite; and while a
    // hero is in battle, a lane 0 of road 0 with fewer than three points.
    static std::optional<std::string> unplayableReason(const GameLib::Data::MapData& map,
                                                       const GameLogic::Data::PBData& pb);
};

}  // namespace GameLogic::Game
