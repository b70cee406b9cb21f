// The kill test's saver: continues the numbered saves found in DIR/tmp/tmp.trn, saving one
// after another until it is killed. It prints "ready N" once the save is read and "saved N"
// after each save has returned.
#include <cstdio>
#include <exception>
#include <string>

#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "tests/data/store/SaveLoopRecord.hpp"
#include "tests/support/KillLoopChild.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_save_loop DIR\n");
        return 2;
    }
    try {
        GameLib::Data::GameData record;
        GameLib::Data::StorageData store("localStorageData", "tmp.trn", argv[1]);
        store.BinEncoding = &record;
        store.init();
        std::int32_t counter = record.gamePro ? record.gamePro->Diamond() : 0;
        wx_test::ReportToKillLoop("ready " + std::to_string(counter));
        while (true) {
            ++counter;
            StoreTest::FillRecord(record, counter);
            store.save();
            wx_test::ReportToKillLoop("saved " + std::to_string(counter));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store_save_loop: %s\n", error.what());
        return 1;
    }
}
