// The map file's kill test child: continues the numbered map tables found in DIR/tmp, having the
// map editor rewrite the whole table after each change until it is killed. It prints "ready N"
// once the file is read and "saved N" after each write has returned.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "game/control/MapEditorControl.hpp"
#include "tests/screens/editor/MapSaveLoopTable.hpp"
#include "tests/support/KillLoopChild.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: map_save_loop DIR\n");
        return 2;
    }
    try {
        auto holder = std::make_shared<GameLogic::Data::PBData>(argv[1]);
        try {
            GameLib::Data::DataManager::addData(holder);
        } catch (const std::exception&) {
            // The holder is registered before its init reads the content, which this child does
            // not have: the editor needs only the map table, read below.
        }
        std::ifstream in(holder->mapFilePath(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        holder->mapDatas = GameLib::Data::MapDatas::Parser().ParseFrom(bytes);
        std::int32_t counter = EditorTest::LoopTableNumber(holder->mapDatas).value_or(0);
        GameLogic::Control::MapEditorControl::updateMapIDs();
        wx_test::ReportToKillLoop("ready " + std::to_string(counter));
        while (true) {
            ++counter;
            holder->mapDatas = EditorTest::LoopTable(counter);
            if (!GameLogic::Control::MapEditorControl::saveMapData())
                return 1;
            wx_test::ReportToKillLoop("saved " + std::to_string(counter));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "map_save_loop: %s\n", error.what());
        return 1;
    }
}
