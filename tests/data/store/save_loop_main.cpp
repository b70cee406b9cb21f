// The kill test's saver: continues the numbered saves found in DIR/tmp/tmp.trn, saving one
// after another until it is killed. It prints "ready N" once the save is read and "saved N"
// after each save has returned.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "tests/data/store/SaveLoopRecord.hpp"

namespace {

void Say(const std::string& line) {
    const std::string text = line + "\n";
    // Unbuffered, so that what the parent reads after the kill is what had happened.
    if (::write(STDOUT_FILENO, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(3);
}

}  // namespace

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
        Say("ready " + std::to_string(counter));
        while (true) {
            ++counter;
            StoreTest::FillRecord(record, counter);
            store.save();
            Say("saved " + std::to_string(counter));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "store_save_loop: %s\n", error.what());
        return 1;
    }
}
