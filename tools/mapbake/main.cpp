// mapbake: turns the hand-edited sources of the built-in maps (one JSON file per map) into the
// protobuf text of the map table the build encodes.
//
//   mapbake --road-template <road.json> --out <mapdatas.txtpb> <map.json> ...
//
// The maps go into the table in the order given. The output is replaced only when every map
// baked.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/mapbake/MapBake.hpp"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw MapBake::BakeError(path + ": cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    std::string roadTemplate;
    std::string outPath;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--road-template" && i + 1 < argc)
            roadTemplate = argv[++i];
        else if (arg == "--out" && i + 1 < argc)
            outPath = argv[++i];
        else
            inputs.push_back(arg);
    }
    if (roadTemplate.empty() || outPath.empty() || inputs.empty()) {
        std::cerr << "usage: mapbake --road-template <road.json> --out <mapdatas.txtpb> <map.json> ...\n";
        return 2;
    }
    try {
        const MapBake::RoadShape shape = MapBake::ReadRoadShape(ReadFile(roadTemplate), roadTemplate);
        std::vector<MapBake::MapSource> maps;
        for (const std::string& input : inputs)
            maps.push_back({input, ReadFile(input)});
        const std::string text = MapBake::BakeMaps(maps, shape);
        const std::string temporary = outPath + ".tmp";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out)
                throw MapBake::BakeError(temporary + ": cannot write");
        }
        std::filesystem::rename(temporary, outPath);
    } catch (const std::exception& e) {
        std::cerr << "mapbake: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
