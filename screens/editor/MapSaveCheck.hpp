#pragma once

#include <optional>
#include <string>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::UI::MapEditorUI {

// Why the map editor refuses to save `map` as it would be stored, as the tip the player reads,
// or none when the battle would play it: the editor says what is missing instead of writing a
// map the island would refuse. A wave entry naming a road or lane the map no longer has is
// named; any other refusal of the battle's map check gets a general tip, and the check's reason
// goes to the log.
std::optional<std::string> MapSaveRefusal(const GameLib::Data::MapData& map,
                                          const GameLogic::Data::PBData& pb);

}  // namespace GameLogic::UI::MapEditorUI
