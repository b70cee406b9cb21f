#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

namespace SaveDump {

// Prints the save held in `bytes` (read from `name`) to `out`: the session key, the language,
// both volumes and the whole progress record, every field, defaults included. A save that does
// not decode is said so on `err`, followed on `out` by what the game would keep of it. Returns
// the exit status: 0 for a save that decodes, 1 otherwise.
int Dump(const std::string& name, std::span<const std::uint8_t> bytes, std::ostream& out, std::ostream& err);

// Dump of the file at `path`; 2 when it cannot be read.
int DumpFile(const std::string& path, std::ostream& out, std::ostream& err);

// A text quoted for the terminal: valid UTF-8 as it is, control and stray bytes as escapes.
std::string Quoted(const std::string& text);

}  // namespace SaveDump
