#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/store/GameData.hpp"

namespace StoreTest {

// The record of save number `counter` for the kill test: every field follows from the counter,
// so a reader can tell one whole save from a mix of two. Big enough (about 20 KB) that a kill
// often lands in the middle of writing it.
inline void FillRecord(GameLib::Data::GameData& record, std::int32_t counter) {
    record.sessionKey = "save-" + std::to_string(counter);
    record.langKey = counter % 2 == 0 ? "en" : "zhtw";
    record.bgV = static_cast<float>(counter % 2);
    record.soundV = static_cast<float>(counter % 3);
    auto progress = std::make_shared<GameLogic::Data::GameProgressInfo>();
    progress->set_Diamond(counter);
    progress->set_Version("v" + std::to_string(counter));
    for (std::int32_t i = 0; i < 2000; ++i) {
        auto& level = progress->Levels().emplace_back();
        level.set_Id(i);
        level.set_Star((counter + i) % 3 + 1);
    }
    for (std::int32_t i = 0; i < 1000; ++i)
        progress->UnlockMonsterId().push_back(counter + i);
    record.gamePro = std::move(progress);
}

// Whether `record` is exactly the record of save number `counter`.
inline bool IsRecordOf(const GameLib::Data::GameData& record, std::int32_t counter) {
    GameLib::Data::GameData expected;
    FillRecord(expected, counter);
    return record.gamePro && record.sessionKey == expected.sessionKey && record.langKey == expected.langKey &&
           record.bgV == expected.bgV && record.soundV == expected.soundV &&
           *record.gamePro == *expected.gamePro;
}

}  // namespace StoreTest
