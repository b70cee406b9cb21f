/*
 * Tests the store that keeps a record in a file under the "tmp" folder, using real files in a
 * temporary directory. Its life is init, which makes the folder, removes leftovers and reads the
 * file into the wired record, then any number of saves, then clear. Separate store objects over
 * the same directory stand for successive runs of the game. The tests pin what happens to the file
 * on each kind of failure: undecodable bytes are moved aside, while an unreadable path or a failed
 * write is thrown to the caller.
 */
#include "data/store/StorageData.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "data/store/GameData.hpp"
#include "engine/core/AtomicFile.hpp"
#include "engine/core/Log.hpp"
#include "tests/data/store/TempDir.hpp"

namespace GameLib::Data {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

class StorageDataTest : public ::testing::Test {
protected:
    // A store over the temporary directory with its own record, as DataManager wires them.
    struct Wired {
        // Declared before the store, which holds a raw pointer to it, so the record is destroyed
        // after the store.
        GameData record;
        StorageData store;
        explicit Wired(const std::string& dir) : store("localStorageData", "tmp.trn", dir) {
            store.BinEncoding = &record;
        }
    };

    std::string SavePath() const { return dir / "tmp/tmp.trn"; }

    // Writes a complete save through a store of its own.
    void WriteSave(const std::string& sessionKey, std::int32_t diamond) {
        // The store must be initialised before it can save. This init also reads an existing file,
        // so both values are set afterwards to win over what was loaded.
        Wired writer(dir.path());
        writer.store.init();
        writer.record.sessionKey = sessionKey;
        writer.record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
        writer.record.gamePro->set_Diamond(diamond);
        writer.store.save();
    }

    std::vector<std::string> FilesInSaveFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / "tmp"))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before tests compare
        // them with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    StoreTest::TempDir dir;
};

TEST_F(StorageDataTest, WithoutAFileTheRecordStaysFreshAndTheFolderIsMade) {
    Wired wired(dir.path());
    engine::LogCapture log;
    wired.store.init();
    EXPECT_EQ(wired.store.getName(), "localStorageData");
    EXPECT_EQ(wired.store.path(), SavePath());
    EXPECT_TRUE(log.Contains(SavePath()));
    EXPECT_TRUE(fs::is_directory(dir / "tmp"));
    EXPECT_EQ(wired.record.langKey, "zh");
    EXPECT_EQ(wired.record.bgV, 1.0f);
    EXPECT_EQ(wired.record.gamePro, nullptr);
    // Init makes the folder but writes no file; that waits for the first save.
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(StorageDataTest, ASavedRecordIsReadBackByTheNextRun) {
    WriteSave("abc", 77);
    Wired next(dir.path());
    next.store.init();
    EXPECT_EQ(next.record.sessionKey, "abc");
    ASSERT_NE(next.record.gamePro, nullptr);
    EXPECT_EQ(next.record.gamePro->Diamond(), 77);
}

TEST_F(StorageDataTest, SaveReplacesTheWholeFileAndLeavesNothingElseBehind) {
    WriteSave("first-and-longer", 1);
    // The second save is shorter than the first, so a file overwritten in place could keep a tail
    // of the old one. The listing also shows that no temporary file remains.
    WriteSave("2nd", 2);
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string>{"tmp.trn"});
    Wired next(dir.path());
    next.store.init();
    EXPECT_EQ(next.record.sessionKey, "2nd");
}

// Saving does not rely on the folder that init made, which may vanish while the game runs.
TEST_F(StorageDataTest, SaveMakesTheFolderAgainWhenItWasRemoved) {
    Wired wired(dir.path());
    wired.store.init();
    fs::remove_all(dir / "tmp");
    wired.record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    wired.store.save();
    EXPECT_TRUE(fs::exists(SavePath()));
}

TEST_F(StorageDataTest, ARecordThatCannotBeEncodedLeavesTheOldFileUntouched) {
    WriteSave("kept", 5);
    const Bytes before = StoreTest::ReadBytes(SavePath());
    Wired wired(dir.path());
    // Loads the good save first, so the missing progress is the one thing that stops the next
    // save.
    wired.store.init();
    wired.record.gamePro.reset();  // the one record the format cannot hold
    EXPECT_THROW(wired.store.save(), std::invalid_argument);
    EXPECT_EQ(StoreTest::ReadBytes(SavePath()), before);
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string>{"tmp.trn"});
}

TEST_F(StorageDataTest, AFileThatDoesNotDecodeIsMovedAsideKeepingTheFieldsBeforeTheFailure) {
    // Session key, language key and both volumes, then a block cut short of its stated length.
    const Bytes broken = {0x01, 0x73, 0x02, 0x65, 0x6E, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 0x18, 0x01};
    // The block states 0x20, that is 32 bytes, but two follow. Both volumes are zero in the file,
    // which tells them apart from the default 1.
    StoreTest::WriteBytes(SavePath(), broken);
    Wired wired(dir.path());
    engine::LogCapture log;
    wired.store.init();
    EXPECT_EQ(wired.record.sessionKey, "s");
    EXPECT_EQ(wired.record.langKey, "en");
    EXPECT_EQ(wired.record.bgV, 0.0f);
    EXPECT_EQ(wired.record.soundV, 0.0f);
    EXPECT_EQ(wired.record.gamePro, nullptr);
    EXPECT_FALSE(fs::exists(SavePath()));
    // The moved file must hold the same bytes as before, so nothing of the player's data is lost
    // by the failed load.
    EXPECT_EQ(StoreTest::ReadBytes(SavePath() + ".bad"), broken);
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("tmp.trn.bad"));

    // The game then makes a fresh progress and its next save writes a whole new file.
    wired.record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    wired.store.save();
    Wired next(dir.path());
    next.store.init();
    EXPECT_EQ(next.record.sessionKey, "s");
    EXPECT_NE(next.record.gamePro, nullptr);
}

// A save killed between creating its temporary file and renaming it leaves the file behind;
// the next start removes those of this store and touches nothing else.
TEST_F(StorageDataTest, InitRemovesTheTemporaryFilesOfInterruptedSavesAndNothingElse) {
    WriteSave("s", 5);
    // A leftover is the save's name, ".tmp-" and exactly six letters or digits.
    const std::vector<std::string> leftovers = {"tmp.trn.tmp-Ab3dE9", "tmp.trn.tmp-000000"};
    // These names miss that pattern: five or seven characters after ".tmp-", a dot among the six,
    // another file's name, something before or after the pattern, or no such ending at all.
    const std::vector<std::string> others = {
        "tmp.trn.tmp-short",
        "tmp.trn.tmp-ABCDEFG",
        "tmp.trn.tmp-AB.DEF",
        "mapdatas.bytes.tmp-ABCDEF",
        "tmp.trn.v1.tmp-ABCDEF",
        "tmp.trn.v1",
        "tmp.trn.bad",
        "xtmp.trn.tmp-ABCDEF",
        "tmp.trn.tmp-ABCDEF.partial",
    };
    for (const std::string& name : leftovers)
        StoreTest::WriteText(dir / ("tmp/" + name), "half a save");
    for (const std::string& name : others)
        StoreTest::WriteText(dir / ("tmp/" + name), "not the store's");
    // The folder and the link have fitting names with six letters, but they are not regular files
    // and must stay.
    fs::create_directories(dir / "tmp/tmp.trn.tmp-FOLDER");
    fs::create_symlink(dir / "tmp/tmp.trn.v1", dir / "tmp/tmp.trn.tmp-LINKED");

    Wired wired(dir.path());
    wired.store.init();

    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {"tmp.trn", "tmp.trn.tmp-FOLDER", "tmp.trn.tmp-LINKED"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesInSaveFolder(), expected);
    // The real save shares the prefix of the leftovers, so this confirms that it was still read
    // after the clean-up.
    EXPECT_EQ(wired.record.gamePro->Diamond(), 5);
}

TEST_F(StorageDataTest, TheLatestBadFileIsKept) {
    // Two different broken files: the first ends after an empty session key, the second after the
    // key "A". The second move replaces the first .bad file instead of failing or adding another
    // name.
    StoreTest::WriteBytes(SavePath(), {0x00});
    Wired(dir.path()).store.init();
    StoreTest::WriteBytes(SavePath(), {0x01, 0x41});
    Wired(dir.path()).store.init();
    EXPECT_EQ(StoreTest::ReadBytes(SavePath() + ".bad"), (Bytes{0x01, 0x41}));
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string>{"tmp.trn.bad"});
}

// Failing to read differs from failing to decode. Nothing is known about the content here, so the
// path is left alone and no .bad file appears.
TEST_F(StorageDataTest, AFileThatCannotBeReadIsAFailureForTheCaller) {
    fs::create_directories(SavePath());  // a folder where the file should be
    Wired wired(dir.path());
    EXPECT_THROW(wired.store.init(), std::system_error);
    EXPECT_TRUE(fs::is_directory(SavePath()));
    EXPECT_FALSE(fs::exists(SavePath() + ".bad"));
}

TEST_F(StorageDataTest, AFailedWriteReachesTheCallerAndLeavesNoTemporaryFile) {
    Wired wired(dir.path());
    wired.store.init();
    wired.record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    // Made after init, which would itself throw on a folder at this path. The save can then write
    // its temporary file and fails at the rename.
    fs::create_directories(SavePath() + "/occupied");  // a non-empty folder cannot be renamed over
    EXPECT_THROW(wired.store.save(), std::system_error);
    // The one name left is the folder itself; the temporary file was removed although the save
    // failed.
    EXPECT_EQ(FilesInSaveFolder(), std::vector<std::string>{"tmp.trn"});
    EXPECT_TRUE(fs::exists(SavePath() + "/occupied"));
}

TEST_F(StorageDataTest, SavingNeedsInitAndARecord) {
    Wired wired(dir.path());
    // Without a progress, encoding would throw std::invalid_argument, which is also a
    // std::logic_error. Setting one makes sure that the missing init is what the next line
    // detects.
    wired.record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    EXPECT_THROW(wired.store.save(), std::logic_error);
    wired.store.init();
    // Forgets the path and the record pointer, so the store is back to needing both before it can
    // save.
    wired.store.clear();
    EXPECT_EQ(wired.store.path(), "");
    EXPECT_EQ(wired.store.BinEncoding, nullptr);
    EXPECT_THROW(wired.store.save(), std::logic_error);

    // Here the record pointer was not set, and init refuses at once since it would have nowhere to
    // load the file.
    StorageData unwired("localStorageData", "tmp.trn", dir.path());
    EXPECT_THROW(unwired.init(), std::logic_error);
}

}  // namespace
}  // namespace GameLib::Data
