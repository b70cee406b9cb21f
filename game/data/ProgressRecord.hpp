#pragma once

#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"

namespace GameLogic::Data {

// The mapping between the progress model (GameGlobalData) and the saved progress record, for
// the controller's read and save. The controller handles the record's version, diamonds,
// free-diamond time and element links itself.
class ProgressRecord final {
public:
    ProgressRecord() = delete;

    // Rebuilds the model's saved parts from `record`, in this order: technology levels, the hero
    // in battle ("heroInBattleChange"), hero stars, best stars of the maps ("star_change"),
    // unlocked monsters, unlocked towers, statuses with their end times, shop counts. The unsaved
    // parts (skill levels, the selected hero, death times) stay as they are. A damaged record is
    // read without throwing: a hero in battle that the hero table lacks is read as none (and kept
    // for the next save), and the other repairs are those of GameGlobalData's conversions, each
    // logged as a warning. Needs the config holder (the hero table).
    static void read(const GameProgressInfo& record);

    // Writes the model into `record`: toBattleHeroId (a kept unknown hero while none is chosen), then
    // technology levels, hero stars, best stars, unlocked monsters and towers, statuses and shop counts, each
    // list emptied and refilled. Reading the result gives the same model.
    static void write(GameProgressInfo& record);
};

}  // namespace GameLogic::Data
