#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace MapBake {

// A fault of a map source, naming the file and the place in it.
class BakeError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the game's road ribbons are built: the lanes are computed with the same values.
struct RoadShape {
    int smooth = 3;
    float width = 5.0f;
};

// The shape a road template gives its CurveMeshBuilder (the builder's defaults for what it
// leaves out).
RoadShape ReadRoadShape(std::string_view templateJson, std::string_view sourceName);

struct MapSource {
    std::string name;  // the file, for messages
    std::string json;
};

// The protobuf text of ConfigProtobuf.MapDatas for the maps, in the order given. Every road gets
// its three lanes from its control points, as the map editor stores them.
std::string BakeMaps(const std::vector<MapSource>& maps, const RoadShape& shape);

}  // namespace MapBake
