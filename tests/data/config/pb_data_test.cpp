/*
 * Checks how the config holder loads itself when it is registered and how it answers afterwards.
 * The fixture packs the tables and maps into a bundle, then Register() hands a new holder to
 * DataManager::addData, which runs its init: that reads the tables and then the maps, and installs
 * the holder with the sound and screen managers. These managers and DataManager keep static state,
 * so a test sets the tables path, saved volumes or progress before it registers. The language key
 * is different, as it is read at each lookup.
 */
#include "data/config/PBData.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/Protobuf/SaveDataProtobuf.pb.hpp"
#include "data/store/DataManager.hpp"
#include "formats/wire/ParseError.hpp"
#include "engine/core/Log.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/view/IUIPathConfig.hpp"
#include "framework/view/UIManager.hpp"
#include "tests/data/config/PBDataFixture.hpp"

namespace PBDataTest {
namespace {

using GameLib::Audio::AudioManager;
using GameLib::Data::DataManager;

TEST_F(PBDataFixture, RegistersUnderItsNameAndReadsTheDefaultTablesPathWhenNoneIsConfigured) {
    // The capture has to exist before Register(), since the message is logged during init.
    engine::LogCapture log;

    GameLogic::Data::PBData& pb = Register();

    EXPECT_EQ(DataManager::getData<GameLogic::Data::PBData>("LoadPBData"), &pb);
    EXPECT_TRUE(
        log.Contains("游戏配置文件 pb.bytes 路径没有在默认配置文件里设置 现在取用默认配置："
                     "assets/gamelogic/res/config/pb.bytes"));
    EXPECT_EQ(pb.configs.MonsterConfigs().size(), 1u);
}

TEST_F(PBDataFixture, ReadsTheTablesFromTheConfiguredPath) {
    // The blanks around the equals sign must be dropped, and the capitals must still lead to the
    // resource packed below in lower case.
    DataManager::defaultConfig.parseText("pbPath = Assets/GameLogic/Res/Config/Tables2.bytes\n");
    // Packs the bundle again without the default path, so the tables can only have come from the
    // configured one.
    SetContent(Bytes(Tables()), Bytes(Maps({1})), "assets/gamelogic/res/config/tables2.bytes");
    engine::LogCapture log;

    Register();

    EXPECT_FALSE(log.Contains("路径没有在默认配置文件里设置"));
    EXPECT_TRUE(holder->configs.MonsterConfigs().contains(2001));
}

TEST_F(PBDataFixture, TablesThatDoNotParseOrAreMissingFailInitAndLeaveNoTables) {
    SetContent(std::string("\x3A\x7F", 2), Bytes(Maps({1})));
    holder = std::make_shared<GameLogic::Data::PBData>(data.path());
    EXPECT_THROW(DataManager::addData(holder), GameLib::Wire::ParseError);
    // The holder is registered before its init runs, so it is still there after init has thrown.
    EXPECT_EQ(DataManager::getData("LoadPBData"), holder.get());
    EXPECT_TRUE(holder->configs.LanguageConfigs().empty());

    // A path that no bundle holds fails with another error type than tables that are found but
    // cannot be parsed.
    DataManager::defaultConfig.parseText("pbPath=assets/gamelogic/res/config/nowhere.bytes\n");
    holder = std::make_shared<GameLogic::Data::PBData>(data.path());
    EXPECT_THROW(DataManager::addData(holder), GameLib::Assets::AssetLoadError);
}

// The current language key, and the text getLanguage("hello") must give.
struct LanguageCase {
    const char* langKey;
    const char* text;
};

TEST_F(PBDataFixture, GetLanguageReadsTheColumnOfTheCurrentLanguageOnEveryCall) {
    Register();
    // "ja" is a known language whose column was left unset in the fixture, so it gives an empty
    // text. A key that names no language throws instead, as a later test shows.
    const std::vector<LanguageCase> cases{
        {"zh", "你好"}, {"en", "Hello"}, {"de", "Hallo"}, {"zhtw", "妳好"}, {"ja", ""}};
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.langKey);
        // The key changes after registration, so a holder that kept the language it started with
        // would fail from the second case on.
        DataManager::langKey = c.langKey;
        EXPECT_EQ(holder->getLanguage("hello"), c.text);
    }
    // An empty column is the empty text, never another language's.
    DataManager::langKey = "en";
    // This entry has only its Chinese column filled.
    EXPECT_EQ(holder->getLanguage("map_lable1"), "");
}

TEST_F(PBDataFixture, MissingLanguageKeyGivesThePlaceholderText) {
    Register();

    EXPECT_EQ(holder->getLanguage("nokey"), "没有这个key：nokey的语言配置");
    EXPECT_FALSE(holder->checkLangKey("nokey"));
    EXPECT_TRUE(holder->checkLangKey("hello"));
    // The placeholder does not depend on the language key, even one that names no language.
    DataManager::langKey = "EN";
    // With an existing text key, "EN" would throw. The missing text key is therefore noticed
    // before the language is looked at.
    EXPECT_EQ(holder->getLanguage("nokey"), "没有这个key：nokey的语言配置");
}

TEST_F(PBDataFixture, LanguageKeyThatNamesNoLanguageIsAnError) {
    Register();
    // Language keys must match exactly: "EN" is not "en", and "zh-TW" is not "zhtw".
    for (const char* key : {"EN", "zh-TW", ""}) {
        SCOPED_TRACE(key);
        DataManager::langKey = key;
        EXPECT_THROW(holder->getLanguage("hello"), std::invalid_argument);
    }
}

TEST_F(PBDataFixture, KeyLookupsThrowNamingTheKeyAndSceneryPartLookupAnswersNone) {
    Register();

    // Comparing addresses shows that the lookup returns the table's own record and not a copy.
    EXPECT_EQ(&holder->getMonsterConfig(2001), holder->configs.MonsterConfigs().find(2001));
    try {
        holder->getMonsterConfig(4242);
        FAIL() << "a missing monster must throw";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("4242"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("MonsterConfigs"), std::string::npos) << error.what();
    }
    EXPECT_THROW(holder->GetTowerConfig(10011), std::out_of_range);
    EXPECT_THROW(holder->getSkillConfig(1008), std::out_of_range);
    EXPECT_THROW(holder->getHeroConfig(1), std::out_of_range);
    EXPECT_THROW(holder->getTechnologyConfig(1), std::out_of_range);
    EXPECT_THROW(holder->getShopInfoConfig(1), std::out_of_range);
    EXPECT_THROW(holder->getLanguageConfig("nokey"), std::out_of_range);
    EXPECT_THROW(holder->getUIPathConfig("nokey"), std::out_of_range);

    // A missing scenery part is an ordinary answer here, so a caller has to check for null where
    // the other lookups throw.
    EXPECT_EQ(holder->getMapPartConfig("nokey"), nullptr);
    ASSERT_NE(holder->getMapPartConfig("tree1"), nullptr);
    EXPECT_EQ(holder->getMapPartConfig("tree1")->Path(), "assets/gamelogic/res/map/tree1.json");
    // Whole tables are the live containers.
    EXPECT_EQ(&holder->getMonsters(), &holder->configs.MonsterConfigs());
}

TEST_F(PBDataFixture, InstallsItselfAsTheSoundAndScreenConfigurationWithTheSavedVolumes) {
    // Set before Register(), because init passes the saved volumes on to the sound manager.
    DataManager::gd->bgV = 0;
    DataManager::gd->soundV = 0.25f;

    Register();

    // The cast gives the holder's address as this interface. With several base classes that
    // address can differ from the start of the object.
    EXPECT_EQ(AudioManager::configs, static_cast<GameLib::Audio::IAudioConfig*>(holder.get()));
    EXPECT_EQ(AudioManager::musicVolume, 0.0f);
    EXPECT_EQ(AudioManager::soundVolume, 0.25f);
    const GameLib::Data::AudioClipConfig& open = AudioManager::GetAudioClipConfig("openUI");
    EXPECT_EQ(&open, holder->configs.AudioClipConfigs().find("openUI"));
    EXPECT_THROW(AudioManager::GetAudioClipConfig("nosound"), std::out_of_range);
    GameLib::View::IUIPathConfig& screens = *holder;
    EXPECT_EQ(screens.getUIPathConfig("mainui").Path(), "assets/gamelogic/res/ui/mainui.json");
    EXPECT_EQ(GameLib::View::UIManager::UiPathsConfig, &screens) << "installed as the screen manager's table";
}

TEST_F(PBDataFixture, DestroyedHolderNoLongerServesTheSoundManager) {
    Register();
    ASSERT_NE(AudioManager::configs, nullptr);

    DataManager::clear();
    // The fixture's own reference keeps the holder alive after the manager is cleared, so it must
    // go too before the destructor can run and take the holder out of both managers.
    holder.reset();

    EXPECT_EQ(AudioManager::configs, nullptr);
    EXPECT_EQ(GameLib::View::UIManager::UiPathsConfig, nullptr);
}

TEST_F(PBDataFixture, ProgressIsSharedWithTheSaveRecordAndSavedFromIt) {
    auto saved = std::make_shared<GameLogic::Data::GameProgressInfo>();
    DataManager::gd->gamePro = saved;
    Register();
    // The holder and the save record share one progress object, so a change made through either is
    // seen by both.
    EXPECT_EQ(holder->GamePro(), saved);

    auto fresh = std::make_shared<GameLogic::Data::GameProgressInfo>();
    fresh->set_Diamond(77);
    holder->set_GamePro(fresh);
    EXPECT_EQ(DataManager::gd->gamePro, fresh);
    holder->saveGameProgress();

    GameLib::Data::GameData reread;
    const std::string file = wx_test::ReadFile(data / "tmp/tmp.trn");
    // Decodes the written file into a separate record, so the 77 below comes from disk and not
    // from the object in memory.
    reread.UnmarshalBinary(std::vector<std::uint8_t>(file.begin(), file.end()));
    ASSERT_NE(reread.gamePro, nullptr);
    EXPECT_EQ(reread.gamePro->Diamond(), 77);

    // Null is accepted and clears the progress in the save record as well.
    holder->set_GamePro(nullptr);
    EXPECT_EQ(holder->GamePro(), nullptr);
    EXPECT_EQ(DataManager::gd->gamePro, nullptr);
}

TEST_F(PBDataFixture, ClearDropsOnlyTheTables) {
    Register();

    holder->clear();

    EXPECT_TRUE(holder->configs.MonsterConfigs().empty());
    EXPECT_THROW(holder->getMonsterConfig(2001), std::out_of_range);
    EXPECT_EQ(holder->getMapCount(), 3);
    // getLanguage still answers, so its texts must not depend on what clear() empties. The test
    // sets no language and counts on "zh" being current after SetUp.
    EXPECT_EQ(holder->getLanguage("hello"), "你好");
}

}  // namespace
}  // namespace PBDataTest
