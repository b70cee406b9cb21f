#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/Protobuf/ConfigProtobuf.pb.hpp"

namespace GameLogic::Data {
class PBData;
}

namespace GameLogic::Control {

// The model behind the map editor: the map being edited (the one the player opened, not the
// row the map list has selected), the largest map id, and every change of the map table
// followed by a rewrite of the player's map file. The table is the config holder's, so a battle
// started later in the run plays what the editor made.
//
// Every change is written at once and whole, atomically: a kill or a failing disk leaves the
// previous file. A write that fails keeps the change in memory (the next successful write
// carries it), logs the error and tells the player with a tip; nothing throws out of an edit,
// so the id counter and the screens' lists stay in step with the table.
//
// A static class; main thread only.
class MapEditorControl final {
public:
    MapEditorControl() = delete;

    // The largest key or id of the map table, 0 for an empty table or one of negative ids only;
    // refreshed by updateMapIDs and after every create, copy and remove.
    static inline std::int32_t mapIds = 0;

    // The opened map, or none when no map is open or the opened one has left the table.
    static GameLib::Data::MapData* currentMapData();
    static std::optional<std::int32_t> currentMapId() { return current_; }
    // Opens the map stored under `id`, or closes the opened one with none.
    static void changeMapData(std::optional<std::int32_t> id);

    // Takes the config holder and recomputes mapIds; logs "max mapId:" and the number.
    static void updateMapIDs();
    // A new empty map whose id is one above every key and id of the table, appended and written.
    // Its id; none without the config holder. The opened map stays as it was.
    static std::optional<std::int32_t> newMapData();
    // A deep copy of the map under `sourceId` with the next free id, appended and written. Its
    // id; none when there is no such map.
    static std::optional<std::int32_t> copyMapData(std::int32_t sourceId);
    // Removes the map under `id` and writes the table; an opened map that goes is closed. False
    // (and the log line "没有地图") when there is no such map.
    static bool removeMapData(std::int32_t id);
    // The opened map's roads become `roads`, its waves `w`; then the table is written. False
    // without an opened map or when the write failed.
    static bool saveRoad(std::vector<GameLib::Data::Road> roads);
    static bool saveWave(GameLib::Data::Waves w);
    // Writes the whole table to the map file; false (old file kept, error logged, tip shown)
    // when that fails or there is no config holder.
    static bool saveMapData();

    // The config holder the table belongs to, none before it is registered.
    static GameLogic::Data::PBData* pb();

    // Forgets the opened map and the counter (tests; a new run in one process).
    static void ResetForTests();

private:
    static std::int32_t nextMapId();
    static inline std::optional<std::int32_t> current_;
};

}  // namespace GameLogic::Control
