#pragma once

#include <string>

// Large inputs for the message benchmarks, the same bytes for both implementations.
namespace MessagesBench {

// A config-tables file with `rowsPerTable` rows in every one of its 19 tables.
std::string MakeConfigsBytes(int rowsPerTable);

// A map table of `maps` maps, each of the size the map editor makes (roads with three
// lanes, waves, tower bases, scenery).
std::string MakeMapDatasBytes(int maps);

}  // namespace MessagesBench
