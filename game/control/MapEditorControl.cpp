/*
 * Applies the map editor's changes directly to the config holder's map table, then rewrites the
 * whole file through saveMapData. Roads and waves go to the map opened with changeMapData, while
 * create, copy and remove work by id and need no opened map. The holder is looked up anew on each
 * call, so the only state kept here is the opened id and the counter.
 */
#include "game/control/MapEditorControl.hpp"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/config/PBData.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/StaticResets.hpp"
#include "game/control/GameControl.hpp"
#include "screens/LanguageKey.hpp"

namespace GameLogic::Control {

using GameLib::Data::MapData;
using GameLogic::Data::PBData;

PBData* MapEditorControl::pb() {
    return GameControl::pb();
}

MapData* MapEditorControl::currentMapData() {
    PBData* holder = pb();
    if (holder == nullptr || !current_)
        return nullptr;
    // Found again by id at each call; a kept pointer could dangle once the table changes.
    return holder->mapDatas.Data().find(*current_);
}

// The id is not checked against the table: an unknown one simply makes currentMapData return null.
void MapEditorControl::changeMapData(std::optional<std::int32_t> id) {
    current_ = id;
}

void MapEditorControl::updateMapIDs() {
    mapIds = 0;
    if (PBData* holder = pb())
        for (const auto& [key, map] : holder->mapDatas.Data())
            mapIds = std::max({mapIds, key, map.Id()});
    engine::Log::Debug("max mapId:" + std::to_string(mapIds));
}

std::int32_t MapEditorControl::nextMapId() {
    // Counted again from the table, so a counter that an earlier failure left behind can never
    // hand out an id that is already taken.
    updateMapIDs();
    return mapIds + 1;
}

std::optional<std::int32_t> MapEditorControl::newMapData() {
    PBData* holder = pb();
    if (holder == nullptr)
        return std::nullopt;
    const std::int32_t id = nextMapId();
    MapData map;
    map.set_Id(id);
    holder->mapDatas.Data().Set(id, std::move(map));
    // The result is not passed on: the id is returned even if the write fails, because the map is
    // already in the table.
    saveMapData();
    updateMapIDs();
    return id;
}

std::optional<std::int32_t> MapEditorControl::copyMapData(std::int32_t sourceId) {
    PBData* holder = pb();
    if (holder == nullptr)
        return std::nullopt;
    const MapData* source = holder->mapDatas.Data().find(sourceId);
    if (source == nullptr)
        return std::nullopt;
    const std::int32_t id = nextMapId();
    // Copied before the table changes, so nothing relies on the source pointer after Set. The
    // copy's own id must then be changed to match its new key.
    MapData copy = *source;
    copy.set_Id(id);
    holder->mapDatas.Data().Set(id, std::move(copy));
    saveMapData();
    updateMapIDs();
    return id;
}

bool MapEditorControl::removeMapData(std::int32_t id) {
    PBData* holder = pb();
    if (holder == nullptr || !holder->mapDatas.Data().contains(id)) {
        engine::Log::Debug("没有地图");
        return false;
    }
    engine::Log::Debug("删除mapId:" + std::to_string(id));
    holder->mapDatas.Data().Remove(id);
    // With no map opened the comparison is false, so removal needs no separate test for that.
    if (current_ == id)
        current_.reset();
    saveMapData();
    // Removing the largest id lowers the counter: from 1, 2 and 5, dropping 5 gives 2, and the
    // next new map gets 3.
    updateMapIDs();
    return true;
}

// The roads replace the old list as a whole, so an empty vector removes them all. Taken by value,
// they survive the clear even if they came from this map.
bool MapEditorControl::saveRoad(std::vector<GameLib::Data::Road> roads) {
    MapData* map = currentMapData();
    if (map == nullptr)
        return false;
    auto& list = map->Road();
    list.clear();
    for (GameLib::Data::Road& road : roads)
        list.push_back(std::move(road));
    return saveMapData();
}

bool MapEditorControl::saveWave(GameLib::Data::Waves w) {
    MapData* map = currentMapData();
    if (map == nullptr)
        return false;
    map->set_Waves(std::move(w));
    return saveMapData();
}

bool MapEditorControl::saveMapData() {
    PBData* holder = pb();
    if (holder == nullptr) {
        engine::Log::Warning("the map table cannot be written: the config holder is not registered");
        return false;
    }
    const std::string path = holder->mapFilePath();
    try {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::AtomicFile::Write(path, holder->mapDatas.ToByteArray());
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format(
            "the map file '{}' could not be written ({}); it keeps the maps of the last good write, and "
            "the editor's changes stay in this run until a write succeeds",
            path, error.what()));
    }
    // Showing the tip opens a screen and may throw as well; its own try keeps that from escaping
    // the edit.
    try {
        GameControl::showTooltipByKey(LanguageKey::mapEditor_saveFailed, 0.5f, 1.5f);
    } catch (const std::exception& error) {
        engine::Log::Warning(
            fmt::format("the tip of the failed map write cannot be shown: {}", error.what()));
    }
    return false;
}

void MapEditorControl::ResetForTests() {
    mapIds = 0;
    current_.reset();
}

}  // namespace GameLogic::Control

namespace {

[[maybe_unused]] const bool kStaticsReset =
    engine::StaticResets::Register(engine::StaticLayer::Game, "GameLogic::Control::MapEditorControl",
                                   [] { GameLogic::Control::MapEditorControl::ResetForTests(); });

}  // namespace
