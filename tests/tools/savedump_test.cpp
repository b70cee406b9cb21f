/*
 * Checks the save dumper from two sides. The fixture tests write a save through the game's own
 * store, run the built program on it and look at its exit code, output and error text separately.
 * The remaining tests call the dumper's functions directly on bytes made in memory, which reaches
 * cases the game's store would not write. The exit codes keep three outcomes apart: 0 for a
 * decoded save, 1 for one that does not decode, 2 for a file that cannot be opened.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/store/GameData.hpp"
#include "data/store/StorageData.hpp"
#include "tests/data/store/TempDir.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/Process.hpp"
#include "tools/savedump/SaveDump.hpp"

namespace {

// Runs savedump on `path`; its standard error goes to `errPath`.
wx_test::ProcessRun RunSavedump(const std::string& path, const std::string& errPath) {
    // Sending the error text to a file keeps it out of the captured output, so a test can require
    // one to be empty and search the other.
    return wx_test::RunProcess(
        wx_test::Quote(WX_SAVEDUMP) + " " + wx_test::Quote(path) + " 2>" + wx_test::Quote(errPath), false);
}

using wx_test::ReadText;

class SavedumpTest : public ::testing::Test {
protected:
    // A save written the way the game writes it.
    std::string WriteSave() {
        // Declared before the store, which is given a pointer to it below: locals are destroyed in
        // reverse order, so the record outlives the store.
        GameLib::Data::GameData record;
        GameLib::Data::StorageData store("localStorageData", "tmp.trn", dir.path());
        store.BinEncoding = &record;
        store.init();
        // The control byte has to come out as the visible text \x01.
        record.sessionKey = "s\x01";
        record.langKey = "ja";
        // A fresh record has music volume 1, so a printed 0 can only come from the file.
        record.bgV = 0;
        record.soundV = 0.5f;
        auto progress = std::make_shared<GameLogic::Data::GameProgressInfo>();
        progress->set_Version("1.2");
        progress->set_Diamond(42);
        progress->set_ToBattleHeroId(3);
        progress->set_GetFreeGoldTimestamp(1719835200);
        auto& level = progress->Levels().emplace_back();
        level.set_Id(101);
        level.set_Star(3);
        // The time of this entry stays unset, which the dump prints as "0 (never)".
        auto& status = progress->Status().emplace_back();
        status.set_Id(1001);
        status.set_Value(2.5f);
        auto& hero = progress->Heros().emplace_back();
        hero.set_Id(2);
        hero.set_Star(4);
        progress->UnlockMonsterId().push_back(7);
        progress->UnlockMonsterId().push_back(9);
        // Only one of the two lists is filled; the other must still be printed, as an empty one.
        progress->mutable_Wuxing().Same() = {1, 0, 0, 0, 1};
        progress->UnlockTowerId().push_back(1001);
        auto& shop = progress->ShopInfos().emplace_back();
        shop.set_Id(5);
        shop.set_BuyCount(2);
        record.gamePro = std::move(progress);
        store.save();
        return store.path();
    }

    StoreTest::TempDir dir;
};

TEST_F(SavedumpTest, PrintsEveryFieldOfASaveTheGameWrote) {
    const std::string path = WriteSave();
    const wx_test::ProcessRun run = RunSavedump(path, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(ReadText(dir / "err.txt"), "");
    // Each text is searched for with its line end, so 42 would not match 420. The texts that span
    // two lines also fix that an entry follows directly under its heading.
    for (const char* line :
         {"sessionKey: \"s\\x01\"\n", "langKey: \"ja\"\n", "bgV (music volume): 0\n",
          "soundV (sound volume): 0.5\n", "  version: \"1.2\"\n", "  diamond: 42\n", "  toBattleHeroId: 3\n",
          "  getFreeGoldTimestamp: 1719835200 (2024-07-01 12:00:00 UTC)\n",
          "  levels: 1\n    id 101, star 3\n", "    id 1001, value 2.5, time 0 (never)\n",
          "  unlockTechnologyIds: 0\n", "    id 2, lv 0, star 4\n", "  unlockMonsterId: 2 [7, 9]\n",
          "    same: [1, 0, 0, 0, 1]\n    atob: []\n", "  unlockTowerId: 1 [1001]\n",
          "    id 5, buyCount 2\n"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin:\n" << run.output;
    // Decoding used up the whole file, so the note about left-over bytes must not appear.
    EXPECT_EQ(run.output.find("trailing"), std::string::npos);
}

TEST_F(SavedumpTest, SaysClearlyWhenAFileDoesNotDecode) {
    const std::string path = WriteSave();
    std::vector<std::uint8_t> bytes = StoreTest::ReadBytes(path);
    bytes.resize(bytes.size() - 3);  // cut into the progress block
    StoreTest::WriteBytes(path, bytes);
    const wx_test::ProcessRun run = RunSavedump(path, dir / "err.txt");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(ReadText(dir / "err.txt").find("does NOT decode: progress"), std::string::npos)
        << ReadText(dir / "err.txt");
    // The texts and volumes lie before the progress in the file, so they survive the cut and are
    // still shown. The damaged progress is reported as none and not half filled.
    EXPECT_NE(run.output.find("langKey: \"ja\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("progress: none"), std::string::npos) << run.output;
}

TEST_F(SavedumpTest, AMissingFileIsAnError) {
    const wx_test::ProcessRun run = RunSavedump(dir / "absent.trn", dir / "err.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(ReadText(dir / "err.txt").find("cannot open"), std::string::npos);
}

TEST(SavedumpPrinting, NotesTrailingBytesAndLanguageKeysTheGameDoesNotKnow) {
    GameLib::Data::GameData record;
    record.langKey = "klingon";
    // A progress with nothing set encodes to zero bytes. It still counts as present, so its
    // heading is printed, while the unset wuxing part inside it shows as none.
    record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    std::vector<std::uint8_t> bytes = record.MarshalBinary();
    bytes.push_back(0xAA);
    std::ostringstream out;
    std::ostringstream err;
    // A left-over byte is only noted in the output; the save itself decoded, so the result stays
    // 0.
    EXPECT_EQ(SaveDump::Dump("x", bytes, out, err), 0);
    EXPECT_NE(out.str().find("names no language: the game runs in \"zh\" and keeps the key"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("progress (0 bytes):\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("wuxing: none"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("trailing bytes after the progress: 1"), std::string::npos) << out.str();
}

// A file that is no save: what is shown as kept is what the game keeps, the fresh values here.
TEST(SavedumpPrinting, AFileThatDoesNotDecodeShowsOnlyTheSoundValuesAsKept) {
    // A length of 100 followed by 100 bytes from 0x80 upwards. UTF-8 text cannot begin with 0x80,
    // so the session key is dropped and shows its fresh empty value. The language key and the
    // sound volume that follow are usable and are kept, while the music volume falls back to 1.
    std::vector<std::uint8_t> bytes{100};
    for (int i = 0; i < 100; ++i)
        bytes.push_back(static_cast<std::uint8_t>(0x80 + i));
    bytes.insert(bytes.end(), {0x02, 'e', 'n', 0x00, 0x00, 0x80, 0xFF, 0x00, 0x00, 0x00, 0x3F, 0x01});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(SaveDump::Dump("x", bytes, out, err), 1);
    EXPECT_NE(out.str().find("sessionKey: \"\"\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("langKey: \"en\"\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("bgV (music volume): 1\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("soundV (sound volume): 0.5\n"), std::string::npos) << out.str();
}

TEST(SavedumpPrinting, QuotesTextsSafelyForTheTerminal) {
    EXPECT_EQ(SaveDump::Quoted("zh"), "\"zh\"");
    EXPECT_EQ(SaveDump::Quoted("a\"b\\"), "\"a\\\"b\\\\\"");
    EXPECT_EQ(SaveDump::Quoted("\xE4\xB8\xAD"), "\"\xE4\xB8\xAD\"");            // valid UTF-8 stays
    // The first two bytes begin a three-byte character that the line break cuts short, so each of
    // them is escaped by itself, and the line break after them too.
    EXPECT_EQ(SaveDump::Quoted("\xE4\xB8\n\xFF"), "\"\\xE4\\xB8\\x0A\\xFF\"");  // stray bytes escaped
}

}  // namespace
