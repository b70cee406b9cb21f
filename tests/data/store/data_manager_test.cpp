/*
 * Exercises the static registry of data stores and the start-up that fills it: reading the save,
 * choosing the language, loading the default configuration and announcing the result with an
 * event. DataManager keeps its state in statics, so the fixture puts them back before and after
 * each test and replaces the system environment with a fixed one. Start-up tests write files into
 * two temporary directories and then call Init. Registry tests skip Init and add probe stores,
 * whose shared journal shows which calls were made and in what order.
 */
#include "data/store/DataManager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/utils/LocalEnvironment.hpp"
#include "tests/data/store/TempDir.hpp"

namespace GameLib::Data {
namespace {

// Makes the language choice independent of the host. The locale can be changed in the middle of a
// test, while the clock stays at the epoch and the offset at zero.
class FixedLanguage final : public GameLib::Utils::LocalEnvironment {
public:
    std::string locale = "de_DE.UTF-8";
    std::chrono::system_clock::time_point Now() const override { return {}; }
    std::int64_t UtcOffsetSeconds(std::int64_t) const override { return 0; }
    std::string LocaleName() const override { return locale; }
};

// A store that records what is done to it.
class ProbeStore final : public IBaseData {
public:
    // Keeps a reference to the journal, so the journal must outlive the store.
    ProbeStore(std::string name, std::vector<std::string>& journal, bool failInit = false)
        : name_(std::move(name)), journal_(journal), failInit_(failInit) {}
    std::string getName() const override { return name_; }
    void init() override {
        // Noted before the possible throw, so a failing init still leaves its entry.
        journal_.push_back("init:" + name_);
        if (failInit_)
            throw std::runtime_error("cannot read the tables");
    }
    void clear() override { journal_.push_back("clear:" + name_); }

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool failInit_;
};

// A plain function serves as the listener and cannot capture a fixture, so the count lives at
// namespace scope and Reset sets it back to zero.
int addDataEvents = 0;
void CountAddDataEvent(std::string_view, const GameLib::Event::EventData& data) {
    EXPECT_FALSE(data.has_value());
    ++addDataEvents;
}

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes whatever an earlier test in the same process left in the statics.
        Reset();
        GameLib::Utils::LocalEnvironment::Override(&environment);
    }
    void TearDown() override {
        // The override is a raw pointer to a fixture member, so it has to be withdrawn before the
        // fixture is destroyed.
        GameLib::Utils::LocalEnvironment::Override(nullptr);
        Reset();
    }
    // Clears the registry first, while the journal that probe stores write to still exists, then
    // drops the shared save store and record. Tests also call it between two Init calls to imitate
    // a restart: the files in the temporary directories stay, so the second Init reads what the
    // first run saved.
    static void Reset() {
        DataManager::clear();
        DataManager::sd.reset();
        DataManager::gd.reset();
        DataManager::langKey = "zh";
        DataManager::defaultConfig = Config();
        GameLib::Event::EventCenter::clearup();
        addDataEvents = 0;
    }

    // A save holding `langKey` and nothing else of note.
    void WriteSaveWithLanguage(const std::string& langKey) {
        // The progress is needed even though no test looks inside it, because a record without one
        // cannot be encoded.
        GameData record;
        record.langKey = langKey;
        record.gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
        StoreTest::WriteBytes(data / "tmp/tmp.trn", record.MarshalBinary());
    }

    void Init() { DataManager::init(data.path(), assets.path()); }

    FixedLanguage environment;
    // What the probe stores did; it outlives them, since TearDown empties the registry.
    std::vector<std::string> journal;
    StoreTest::TempDir data;
    StoreTest::TempDir assets;
};

TEST_F(DataManagerTest, InitRegistersTheSaveStoreAndReadsTheSave) {
    WriteSaveWithLanguage("en");
    Init();
    EXPECT_EQ(DataManager::langKey, "en");
    ASSERT_NE(DataManager::sd, nullptr);
    // The registry, the typed lookup and the static pointer must lead to one object, and that
    // store must write the shared record. A copy anywhere would let changes to the record miss the
    // save.
    EXPECT_EQ(DataManager::getData("localStorageData"), DataManager::sd.get());
    EXPECT_EQ(DataManager::getData<StorageData>("localStorageData"), DataManager::sd.get());
    EXPECT_EQ(DataManager::sd->BinEncoding, DataManager::gd.get());
    EXPECT_EQ(DataManager::sd->path(), data / "tmp/tmp.trn");
    EXPECT_NE(DataManager::gd->gamePro, nullptr);
}

// The fixed locale is German, which would give "en" if the system were asked. The "zh" here is the
// default of a fresh record, whose language key is not empty.
TEST_F(DataManagerTest, WithoutASaveTheLanguageIsZhWhateverTheSystemLanguage) {
    Init();
    EXPECT_EQ(DataManager::langKey, "zh");
    EXPECT_EQ(DataManager::gd->gamePro, nullptr);
}

TEST_F(DataManagerTest, AnEmptySavedLanguageTakesTheSystemLanguage) {
    WriteSaveWithLanguage("");
    Init();
    EXPECT_EQ(DataManager::langKey, "en");  // German is not Chinese: "en"
    environment.locale = "zh_TW.UTF-8";
    // The save with the empty key is still on disk, so this second start makes the choice again
    // under the new locale.
    Reset();
    Init();
    EXPECT_EQ(DataManager::langKey, "zh");
}

// The game runs in "zh", but the key stays in the record, so that a build that knows the
// language finds the player's choice again.
TEST_F(DataManagerTest, ASavedLanguageThatNamesNoLanguageRunsInZhAndIsKeptInTheSave) {
    // The match is exact: a different case or a trailing blank is enough to make a key unknown.
    for (const char* unknown : {"xx", "EN", "zh "}) {
        Reset();
        WriteSaveWithLanguage(unknown);
        engine::LogCapture log;
        Init();
        EXPECT_EQ(DataManager::langKey, "zh") << unknown;
        EXPECT_EQ(DataManager::gd->langKey, unknown);
        EXPECT_TRUE(log.Contains("names no language")) << unknown;

        // The save takes its language from the record, not from DataManager::langKey, so the
        // fallback "zh" does not overwrite the stored key.
        DataManager::sd->save();
        GameData saved;
        saved.UnmarshalBinary(StoreTest::ReadBytes(data / "tmp/tmp.trn"));
        EXPECT_EQ(saved.langKey, unknown);
    }
}

TEST_F(DataManagerTest, TheDefaultConfigurationIsReadFromTheAssetsDirectory) {
    StoreTest::WriteText(assets / "defaultConfig.bytes",
                         "cdnPath = local\neditorLoadCND=false\n# pbPath=x\ngameProVersion=7\n");
    Init();
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("cdnPath"), "local");
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("gameProVersion"), "7");
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("pbPath"), std::nullopt);
}

TEST_F(DataManagerTest, AMissingDefaultConfigurationHoldsNoKeys) {
    Init();
    EXPECT_TRUE(DataManager::defaultConfig.data.empty());
    EXPECT_EQ(DataManager::getDefaultConfigValueByKey("cdnPath"), std::nullopt);
}

TEST_F(DataManagerTest, InitEndsWithOneAddDataEvent) {
    // Has to be registered before Init, which sends the event, and after the fixture's Reset,
    // which empties the event centre.
    GameLib::Event::EventCenter::addListener(DataManager::AddDataEvent, &CountAddDataEvent);
    Init();
    EXPECT_EQ(addDataEvents, 1);
}

TEST_F(DataManagerTest, AddDataOfATakenNameReplacesTheStoreInPlaceAndInitsIt) {
    auto first = std::make_shared<ProbeStore>("LoadPBData", journal);
    DataManager::addData(first);
    DataManager::addData(std::make_shared<ProbeStore>("other", journal));
    auto second = std::make_shared<ProbeStore>("LoadPBData", journal);
    DataManager::addData(second);
    EXPECT_EQ(DataManager::getData("LoadPBData"), second.get());
    // The replacement keeps the first position instead of moving behind "other". The journal below
    // holds no "clear:" entry, so the replaced store is dropped without being cleared.
    EXPECT_EQ(DataManager::dataNames(), (std::vector<std::string>{"LoadPBData", "other"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"init:LoadPBData", "init:other", "init:LoadPBData"}));
}

TEST_F(DataManagerTest, AFailingInitReachesTheCallerAndTheStoreStaysRegistered) {
    EXPECT_THROW(DataManager::addData(std::make_shared<ProbeStore>("LoadPBData", journal, true)),
                 std::runtime_error);
    // The store is entered in the registry before its init runs, so the exception does not take it
    // out again.
    EXPECT_NE(DataManager::getData("LoadPBData"), nullptr);
}

TEST_F(DataManagerTest, RemoveAndClearClearTheStoresInRegistryOrder) {
    for (const char* name : {"a", "b", "c"})
        DataManager::addData(std::make_shared<ProbeStore>(name, journal));
    // Drops the three "init:" entries, leaving just the clears to compare.
    journal.clear();
    DataManager::removeData("b");
    // Removing an unknown name does nothing, so it adds no entry to the journal.
    DataManager::removeData("absent");
    EXPECT_EQ(DataManager::getData("b"), nullptr);
    DataManager::clear();
    EXPECT_EQ(journal, (std::vector<std::string>{"clear:b", "clear:a", "clear:c"}));
    EXPECT_TRUE(DataManager::dataNames().empty());
    EXPECT_EQ(DataManager::getData("a"), nullptr);
}

TEST_F(DataManagerTest, TheSettingsScreenSavesThroughTheSharedRecord) {
    Init();
    DataManager::gd->langKey = "ja";
    DataManager::gd->bgV = 0;
    DataManager::gd->gamePro = std::make_shared<GameLogic::Data::GameProgressInfo>();
    DataManager::sd->save();
    // Sets the language back to "zh" and drops the record, so "ja" and the zero volume below can
    // only come from the file.
    Reset();
    Init();
    EXPECT_EQ(DataManager::langKey, "ja");
    EXPECT_EQ(DataManager::gd->bgV, 0.0f);
}

}  // namespace
}  // namespace GameLib::Data
