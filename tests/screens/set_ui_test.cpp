/*
 * Drives the settings screen with simulated clicks and checks what it shows, what it writes to the
 * save file, which language events it sends and what it does to the sound manager. The fixture
 * loads two layouts, counts language events through a listener and reads the save back from disk,
 * so a test can compare the screen, the state in memory and the stored record. Saved values are
 * placed in DataManager before the screen opens, because opening is when the switches take their
 * state from them. Some tests open the main menu first, to see that a screen left open behind the
 * settings is refreshed too.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/store/GameData.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/Toggle.hpp"
#include "framework/view/UIEvent.hpp"
#include "screens/MainUI.hpp"
#include "screens/SetUI.hpp"
#include "tests/engine/audio/SoundBytes.hpp"
#include "tests/screens/ScreenFixture.hpp"
#include "tests/screens/TestLayouts.hpp"

namespace ScreenTest {
namespace {

using GameLib::Audio::AudioManager;
using GameLib::Event::EventCenter;

// The listener is a plain function with no fixture to reach, so the count lives at namespace
// scope. It would carry over between tests if SetUp did not zero it.
int gLanguageEvents = 0;
void CountLanguageEvent(std::string_view, const GameLib::Event::EventData&) {
    ++gLanguageEvents;
}

class SetUITest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Load({{{"setui", SetUILayout()}, {"mainui", MainUILayout()}}});
        gLanguageEvents = 0;
        EventCenter::addListener(GameLib::View::UIEvent::LanguageChangeEvent, &CountLanguageEvent);
    }

    // Adds one clip row, "ping", with a volume of 0.8. The sound test expects that same number
    // back from the playing voice, so the two must change together.
    void ExtendTables(GameLib::Data::Configs& configs) override {
        GameLib::Data::AudioClipConfig ping;
        ping.set_Key("ping");
        ping.set_Volume(0.8f);
        ping.Files().push_back("assets/gamelogic/res/audio/ping.wav");
        configs.AudioClipConfigs().Set("ping", ping);
    }

    // The reference belongs to the open screen. After a click that closes the screen it must not
    // be used; take a Ref beforehand to ask whether the screen is gone.
    SetUI& Open() {
        engine::GameObject& screen = UIManager::openUI("setui");
        Step();  // Start runs before the first update
        return *screen.GetComponent<SetUI>();
    }

    // The save file as the next start would read it; none when nothing was saved.
    std::unique_ptr<GameLib::Data::GameData> Saved() const {
        // Each call reads the file again, so the result is what was really written and not the
        // record in memory. Callers must check for null before they look at a field, since a test
        // that saved nothing has no file to open.
        std::ifstream in(DataManager::sd->path(), std::ios::binary);
        if (!in)
            return nullptr;
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        auto record = std::make_unique<GameLib::Data::GameData>();
        record->UnmarshalBinary(bytes);
        return record;
    }

    static bool On(const engine::Ref<engine::Toggle>& toggle) { return toggle->isOn(); }
};

// What opening shows, and what it writes when a switch has to change to show it.
struct OpeningCase {
    const char* name;
    // Goes into both the music and the sound volume before opening; 0 stands for a muted save.
    float bgV;
    const char* langKey;
    bool muted;          // the sound switch is on
    int languageIndex;   // the switch that is on
    int languageEvents;  // dispatched by opening
    bool saves;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const OpeningCase& c, std::ostream* os) {
    *os << c.name;
}

class SetUIOpening : public SetUITest, public ::testing::WithParamInterface<OpeningCase> {};

// The case's values go in first and the screen opens afterwards. Opening may itself flip a switch
// to match them, and that flip runs the same save and announcement as a tap, which is why the
// cases state how many events and whether a file is expected.
TEST_P(SetUIOpening, ShowsTheSavedSoundStateAndTheCurrentLanguage) {
    const OpeningCase& c = GetParam();
    DataManager::gd->bgV = c.bgV;
    DataManager::gd->soundV = c.bgV;
    DataManager::langKey = c.langKey;
    DataManager::gd->langKey = c.langKey;

    SetUI& settings = Open();
    EXPECT_EQ(On(settings.soundT), c.muted);
    // The size is checked fatally because the loop below indexes all 16 switches. Exactly one of
    // them may be on, the one at languageIndex.
    ASSERT_EQ(settings.ts.size(), 16u);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(On(settings.ts[static_cast<std::size_t>(i)]), i == c.languageIndex) << "switch " << i;
    EXPECT_EQ(settings.langs[static_cast<std::size_t>(c.languageIndex)], c.langKey);
    EXPECT_EQ(gLanguageEvents, c.languageEvents);
    EXPECT_EQ(DataManager::langKey, c.langKey);
    // The test tables make a text from the language and the key, such as "ar:setui_lable1", so a
    // label left in the old language shows up as a wrong prefix.
    EXPECT_EQ(TextOf(settings.gameObject(), "Title"), std::string(c.langKey) + ":setui_lable1");
    EXPECT_EQ(TextOf(settings.gameObject(), "Reset/Text"), std::string(c.langKey) + ":setui_lable6");

    const auto saved = Saved();
    // Fatal in both directions: a missing file and an unwanted one each stop the test. A null
    // record is then possible only where the case expects no save.
    ASSERT_EQ(saved != nullptr, c.saves);
    if (saved) {
        EXPECT_EQ(saved->langKey, c.langKey);
        // A muted case stores 0, while an audible one keeps its volume: SoundOnArabic opens at 0.5
        // and saves 0.5, not the 1 that a tap on the sound switch writes.
        EXPECT_EQ(saved->bgV, c.muted ? 0.0f : (c.bgV > 0.0f ? c.bgV : 1.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SetUIOpening,
                         ::testing::Values(
                             // The layout's own state: nothing changes, nothing is written.
                             OpeningCase{"SoundOnChinese", 1.0f, "zh", false, 0, 0, false},
                             // The current language's switch was off: switching it on saves and announces,
                             // though the language is current already.
                             OpeningCase{"SoundOnArabic", 0.5f, "ar", false, 13, 1, true},
                             // A muted save turns the sound switch on, which writes 0 to both volumes again.
                             OpeningCase{"MutedChinese", 0.0f, "zh", true, 0, 0, true},
                             OpeningCase{"MutedEnglish", 0.0f, "en", true, 1, 1, true}),
                         [](const ::testing::TestParamInfo<OpeningCase>& param) {
                             // gtest builds the test's name from this string, so case names must
                             // be unique and hold only letters and digits.
                             return std::string(param.param.name);
                         });

TEST_F(SetUITest, TappingALanguageSavesItSwitchesTheLanguageAndEveryOpenScreenRefreshes) {
    // The menu opens before the settings and stays open behind them, so its texts can change only
    // if the language change reaches screens other than the one tapped.
    engine::GameObject& menu = UIManager::openUI("mainui");
    SetUI& settings = Open();
    EXPECT_EQ(TextOf(menu, "heroBtnText"), "zh:mainUI_Btn1Name");

    ClickOn(settings.ts[1]->gameObject());
    EXPECT_EQ(DataManager::gd->langKey, "en");
    EXPECT_EQ(DataManager::langKey, "en");
    EXPECT_EQ(gLanguageEvents, 1);
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->langKey, "en");
    EXPECT_EQ(TextOf(settings.gameObject(), "Title"), "en:setui_lable1");
    EXPECT_EQ(TextOf(settings.gameObject(), "Sound/Label"), "en:setui_lable4");
    EXPECT_EQ(TextOf(menu, "heroBtnText"), "en:mainUI_Btn1Name");

    // One tap changes two switches, since 13 goes on and the group turns 1 off. Only the one going
    // on may save and announce, so the count rises from 1 to 2 and not to 3.
    ClickOn(settings.ts[13]->gameObject());
    EXPECT_FALSE(On(settings.ts[1])) << "the group keeps one language on";
    EXPECT_TRUE(On(settings.ts[13]));
    EXPECT_EQ(DataManager::langKey, "ar");
    EXPECT_EQ(Saved()->langKey, "ar");
    EXPECT_EQ(gLanguageEvents, 2) << "the switch turned off announces nothing";
    EXPECT_EQ(TextOf(settings.gameObject(), "LangText"), "ar:setui_lable3");
    EXPECT_EQ(TextOf(menu, "wuxingBtnText"), "ar:mainUI_Btn6Name");

    ClickOn(settings.ts[13]->gameObject());
    EXPECT_TRUE(On(settings.ts[13])) << "the language that is on cannot be tapped off";
    EXPECT_EQ(gLanguageEvents, 2);
}

TEST_F(SetUITest, TheSoundSwitchWritesZeroOrOneToBothVolumesAndMutesTheSoundManager) {
    // Two different volumes, neither of them 0 or 1, so the values written by the switch cannot be
    // mistaken for the old ones.
    DataManager::gd->bgV = 0.4f;
    DataManager::gd->soundV = 0.7f;
    SetUI& settings = Open();
    ASSERT_FALSE(On(settings.soundT));

    // The switch means "muted": turning it on writes 0 and disables sound, and turning it off
    // writes 1 and enables it.
    ClickOn(settings.soundT->gameObject());
    EXPECT_TRUE(On(settings.soundT));
    EXPECT_EQ(DataManager::gd->bgV, 0.0f);
    EXPECT_EQ(DataManager::gd->soundV, 0.0f);
    EXPECT_FALSE(AudioManager::enableMusic);
    EXPECT_FALSE(AudioManager::enableSound);
    ASSERT_NE(Saved(), nullptr);
    EXPECT_EQ(Saved()->bgV, 0.0f);
    EXPECT_EQ(Saved()->soundV, 0.0f);

    ClickOn(settings.soundT->gameObject());
    EXPECT_FALSE(On(settings.soundT));
    EXPECT_EQ(DataManager::gd->bgV, 1.0f) << "unmuting writes 1, whatever the volume was before";
    EXPECT_EQ(DataManager::gd->soundV, 1.0f);
    EXPECT_TRUE(AudioManager::enableMusic);
    EXPECT_TRUE(AudioManager::enableSound);
    EXPECT_EQ(Saved()->bgV, 1.0f);
    EXPECT_EQ(Saved()->soundV, 1.0f);
    EXPECT_EQ(gLanguageEvents, 0);
}

// A game started muted has a sound volume of 0; switching sound on must make sounds audible at
// their configured volume, not play them silently.
TEST_F(SetUITest, TurningSoundOnAfterAMutedStartPlaysAtTheConfiguredVolume) {
    // Replaces the loading of clip files with a decoder fed from bytes made in memory, so the path
    // in the "ping" row need not exist on disk.
    AudioManager::clipLoader = [](const std::string& path, engine::GameObject&) {
        return engine::AudioClip::Decode(path, engine::testing::Wav(8000, 1, 800));
    };
    AudioManager::init();
    // These lines bring the sound manager to the state of a muted start, with both volumes at 0
    // and both kinds of sound disabled. They follow init, so that init cannot overwrite them.
    AudioManager::soundVolume = 0.0f;
    AudioManager::musicVolume = 0.0f;
    AudioManager::toggleAudio(false, false);
    DataManager::gd->bgV = 0.0f;
    DataManager::gd->soundV = 0.0f;

    SetUI& settings = Open();
    ASSERT_TRUE(On(settings.soundT));
    AudioManager::playEffect("ping");
    for (const auto& voice : AudioManager::voices())
        EXPECT_FALSE(voice->isPlaying()) << "muted: nothing plays";

    ClickOn(settings.soundT->gameObject());
    ASSERT_TRUE(AudioManager::enableSound);
    AudioManager::playEffect("ping");
    // The voice is looked up because the test does not know which one was picked. The pointer
    // stays null when nothing plays, and the fatal check below stops the test before it is used.
    const engine::AudioSource* playing = nullptr;
    for (const auto& voice : AudioManager::voices())
        if (voice->isPlaying())
            playing = voice.Get();
    ASSERT_NE(playing, nullptr);
    EXPECT_FALSE(playing->mute());
    // 0.8 is the volume in the "ping" row. Enabling sound while the sound volume stayed at 0 would
    // not be enough to reach it.
    EXPECT_FLOAT_EQ(playing->volume(), 0.8f);
}

// No confirmation: one tap and the progress is new, and the menu behind shows it at once.
TEST_F(SetUITest, TheResetButtonStartsAFreshProgressAtOnceAndClosesTheScreen) {
    GameLogic::Control::GameControl::diamond = 50;
    GameLogic::Data::GameGlobalData::addLevelStar(1, 3);
    engine::GameObject& menu = UIManager::openUI("mainui");
    SetUI& settings = Open();
    // The old figures are asserted first, so that the zeros after the tap are known to be a change
    // and not a menu that was never filled.
    ASSERT_EQ(TextOf(menu, "diamondText"), "50");
    ASSERT_EQ(TextOf(menu, "starText"), "3/9");

    ClickOn(Child(settings.gameObject(), "Reset"));
    EXPECT_EQ(GameLogic::Control::GameControl::diamond, 0);
    EXPECT_EQ(GameLogic::Data::GameGlobalData::getCurrentStarNum(), 0);
    EXPECT_EQ(TextOf(menu, "diamondText"), "0");
    EXPECT_EQ(TextOf(menu, "starText"), "0/9");
    EXPECT_EQ(UIManager::getUI("setui"), nullptr);
    // Comparing addresses asks for the same menu object, not just for some menu open under that
    // name.
    EXPECT_EQ(UIManager::getUI("mainui"), &menu) << "the menu stays open";
}

TEST_F(SetUITest, TheCloseButtonClosesTheScreen) {
    SetUI& settings = Open();
    // The Ref is taken while the screen is alive and must turn false once the screen is destroyed.
    // The plain reference could not answer that question.
    const engine::Ref<SetUI> screen(&settings);
    ClickOn(Child(settings.gameObject(), "Close"));
    EXPECT_EQ(UIManager::getUI("setui"), nullptr);
    EXPECT_FALSE(screen);
}

}  // namespace
}  // namespace ScreenTest
