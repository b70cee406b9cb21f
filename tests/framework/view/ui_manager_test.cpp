/*
 * Tests the manager that opens, stacks and closes screens by key, with real layouts loaded from a
 * bundle written to a temporary directory. Screens, the sound table and an event listener all
 * write to one trace through Mark(), stamped with the frame, so a test can compare the whole
 * sequence of an open or a close. The manager, the audio, the events and the bundle loader keep
 * their state in statics, so the fixture sets them up before each test and takes them down after
 * it. Effects spread an open or a close over several frames, and many tests pin the exact frame of
 * the end event. A last test without the fixture covers the data lookup of the views.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/ui/UiComponents.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/data/IBaseData.hpp"
#include "framework/view/UIEvent.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "tests/engine/audio/SoundBytes.hpp"
#include "tests/framework/assets/ContentFixture.hpp"

namespace GameLib::View {
namespace {

using GameLib::Audio::AudioManager;
using GameLib::Event::EventCenter;
using GameLib::Event::EventData;

// What the screens, the sounds and the listeners did, in order, with the frame it happened in.
std::vector<std::string>* gTrace = nullptr;
// Set by the fixture's Step() and not read from the world, so that a test can restart the
// numbering at 0.
int gFrame = 0;

void Mark(const std::string& what) {
    // The pointer is null once TearDown has run, so a mark made while the fixture's members are
    // destroyed is dropped.
    if (gTrace != nullptr)
        gTrace->push_back(fmt::format("{}@{}", what, gFrame));
}

// Instances carry the engine's clone suffix; the marks leave it out.
std::string ShortName(const engine::GameObject& object) {
    // For example "MainUI(Clone)" becomes "MainUI"; a name without the suffix comes back
    // unchanged.
    std::string name = object.name();
    if (const auto at = name.find("(Clone)"); at != std::string::npos)
        name.erase(at);
    return name;
}

// A screen that reports its lifecycle and the language changes it hears.
class TraceScreen : public UIView {
public:
    TraceScreen() = default;
    void langChangeFun(std::string_view eventName, const EventData& data) override {
        // The payload is reported only as present or absent, which is enough to show that a
        // language change carries none.
        Mark(fmt::format("lang:{}:{}:{}", ShortName(gameObject()), eventName,
                         data.has_value() ? "data" : "none"));
    }

protected:
    void Awake() override { Mark("awake:" + ShortName(gameObject())); }
    void OnDestroy() override { Mark("destroyed:" + ShortName(gameObject())); }
};

class PathTable final : public IUIPathConfig {
public:
    // The transparent comparator lets find() take a string_view without building a string first.
    std::map<std::string, GameLib::Data::UIPathConfig, std::less<>> rows;
    void Add(const std::string& key, const std::string& path) {
        // operator[] makes the row or reuses it, so adding a key again overwrites its path. The
        // failure cases below rely on this to repair the table.
        rows[key].set_Key(key);
        rows[key].set_Path(path);
    }
    const GameLib::Data::UIPathConfig& getUIPathConfig(std::string_view key) override {
        auto it = rows.find(key);
        if (it == rows.end())
            throw std::out_of_range("key not found: " + std::string(key));
        return it->second;
    }
};

// Every sound the manager is asked for passes through its table lookup.
class SoundTable final : public GameLib::Audio::IAudioConfig {
public:
    std::map<std::string, GameLib::Data::AudioClipConfig, std::less<>> rows;
    const GameLib::Data::AudioClipConfig& getAudioClipConfig(std::string_view key) override {
        // Marked before the search, so a request for an unknown key shows in the trace as well.
        Mark("sound:" + std::string(key));
        auto it = rows.find(key);
        if (it == rows.end())
            throw std::out_of_range("key not found: " + std::string(key));
        return it->second;
    }
};

// A plain listener for the manager's events.
struct EventLog {
    void On(std::string_view eventName, const EventData& data) {
        // The pointer form of any_cast gives null for an empty or differently typed payload
        // instead of throwing, so the listener can log any event.
        const auto* key = std::any_cast<std::string>(&data);
        Mark(fmt::format("{}:{}", eventName, key != nullptr ? *key : "none"));
    }
};

// Builds the JSON of one screen: a RectTransform, plus a TraceScreen unless withView is false.
// Names are pasted in unescaped, so they must not contain quotes or backslashes.
std::string Layout(const std::string& name, bool withView = true) {
    const std::string view = withView ? R"(, {"type": "TraceScreen"})" : "";
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"})" + view + "]}";
}

// SetUp subscribes the listener to each of these, so an open and close without failure leaves four
// event marks.
const char* const kEvents[] = {UIEvent::UIOpenStartEvent, UIEvent::UIOpenEndEvent, UIEvent::UICloseStartEvent,
                               UIEvent::UICloseEndEvent};

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace = &trace;
        gFrame = 0;
        // The layouts name their component types as strings, so the UI types and TraceScreen are
        // registered before any screen is opened.
        engine::RegisterUiComponents();
        engine::ComponentRegistry::Register<TraceScreen>("TraceScreen");

        engine::Directories::Configure(data.path(), {});
        // The loader's state is static, so whatever an earlier test loaded is dropped before the
        // new tree is installed.
        GameLib::Assets::AssetBundleLoader::Clear();
        wx_test::ContentTree tree{data.path()};
        tree.Add({"ui",
                  "ui.ab",
                  {{"assets/gamelogic/res/ui/mainui.json", Layout("MainUI")},
                   {"assets/gamelogic/res/ui/promptui.json", Layout("PromptUI")},
                   {"assets/gamelogic/res/ui/shopui.json", Layout("ShopUI")},
                   {"assets/gamelogic/res/ui/plainui.json", Layout("PlainUI", false)}},
                  {}});
        GameLib::Assets::AssetBundleLoader::convertResPathToAssetBundlePath(tree.Write());
        // The table spells the folders in mixed case while the bundle lists them in lower case, so
        // each open also depends on the loader matching the two.
        for (const char* key : {"mainui", "promptui", "shopui", "plainui"})
            paths.Add(key, fmt::format("Assets/GameLogic/Res/UI/{}.json", key));
        UIManager::UiPathsConfig = &paths;

        for (const char* key : {"openUI", "closeUI"}) {
            sounds.rows[key].set_Key(key);
            sounds.rows[key].Files().push_back("ui.wav");
        }
        AudioManager::configs = &sounds;
        AudioManager::enableSound = true;
        // Decodes a generated wave in memory, so "ui.wav" need not exist on disk.
        AudioManager::clipLoader = [](const std::string& path, engine::GameObject&) {
            return engine::AudioClip::Decode(path, engine::testing::Wav(8000, 1, 800));
        };
        // Comes after the table and the clip loader are installed, because init already looks up
        // sounds.
        AudioManager::init();
        trace.clear();  // init's own lookups are no part of what is tested

        for (const char* name : kEvents)
            EventCenter::addListener(name, events, &EventLog::On);

        // Has to exist before UIManager::init(), which throws when it finds no canvas to put its
        // root under.
        canvas = &world.CreateGameObject("Canvas");
        UIManager::init();
    }
    void TearDown() override {
        // The world is a member and is destroyed only after TearDown, so the manager lets go of
        // its screens while they still exist.
        UIManager::reset();
        UIManager::UiPathsConfig = nullptr;
        // The language test installs a lambda that captures a local by reference, so it must not
        // outlast that test.
        UIManager::languageKeySetter = nullptr;
        AudioManager::reset();
        AudioManager::configs = nullptr;
        AudioManager::clipLoader = nullptr;
        EventCenter::clearup();
        GameLib::Assets::AssetBundleLoader::Clear();
        gTrace = nullptr;
    }

    // In a new world the count is 0, so the first frame is marked 1 and whatever a test does
    // before stepping is marked 0.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Marks made during a frame and right after it carry its number.
            gFrame = world.time().frameCount() + 1 - base;
            clock.Advance(1.0 / 30);
            world.Frame(1.0f / 30);
        }
    }
    // Lists the screens in sibling order, which is their stacking order with the top one last.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        engine::Transform& root = UIManager::root()->transform();
        for (int i = 0; i < root.childCount(); ++i)
            names.push_back(ShortName(root.GetChild(i)->gameObject()));
        return names;
    }
    // The marks that mention `what`.
    std::vector<std::string> Only(std::string_view what) const {
        std::vector<std::string> found;
        for (const auto& mark : trace)
            if (mark.find(what) != std::string::npos)
                found.push_back(mark);
        return found;
    }

    // Declared before the world and so destroyed after it, which keeps the vector alive as long as
    // anything that may mark into it.
    std::vector<std::string> trace;
    int base = 0;  // the frame count the marks count from
    wx_test::TempDir data{"wx-view"};
    PathTable paths;
    SoundTable sounds;
    EventLog events;
    engine::ManualClock clock;
    engine::World world{clock};
    engine::GameObject* canvas = nullptr;
};

using Trace = std::vector<std::string>;

TEST_F(UIManagerTest, InitMakesAFullSizeRootUnderTheCanvasAndRegistersTheDefaultEffect) {
    engine::RectTransform* root = UIManager::root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), "UIRoot");
    EXPECT_EQ(root->transform().parent(), &canvas->transform());
    // Anchors from 0 to 1 with zero offsets tie each edge of the root to the same edge of the
    // canvas, so it keeps the canvas size.
    EXPECT_EQ(root->anchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(root->anchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(root->offsetMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(root->offsetMax(), engine::Vector2(0.0f, 0.0f));
    EXPECT_TRUE(UIManager::hasUIEffect("UIEffectBase"));
}

TEST_F(UIManagerTest, InitFailsWithoutACanvasAndASecondInitLeavesTheFirstRoot) {
    engine::RectTransform* first = UIManager::root();
    EXPECT_THROW(UIManager::init(), std::invalid_argument);
    EXPECT_EQ(UIManager::root(), first);
    // Still one child: the refused init did not add a second root before it threw.
    EXPECT_EQ(canvas->transform().childCount(), 1);

    // Without this reset, init would fail because a root exists, with invalid_argument, and the
    // missing canvas would not be tested.
    UIManager::reset();
    world.DestroyImmediate(*canvas);
    EXPECT_THROW(UIManager::init(), std::runtime_error);
}

TEST_F(UIManagerTest, OpenWithoutEffectRunsItsStepsInOrderInTheCallingFrame) {
    engine::GameObject& screen = UIManager::openUI("mainui");

    // All four marks carry frame 0, so the call returns with the open complete. The view wakes
    // after the start event and before the sound.
    EXPECT_EQ(trace, (Trace{"UIOpenStartEvent:mainui@0", "awake:MainUI@0", "sound:openUI@0",
                            "UIOpenEndEvent:mainui@0"}));
    EXPECT_EQ(UIManager::getUI("mainui"), &screen);
    EXPECT_EQ(screen.transform().parent(), &UIManager::root()->transform());
    // An open screen keeps its bundle in use; value_or turns a missing count into 0, which fails
    // the check.
    EXPECT_TRUE(GameLib::Assets::AssetBundleLoader::UserCount("ui.ab").value_or(0) >= 1u);
}

TEST_F(UIManagerTest, CloseWithoutEffectRunsItsStepsInOrderAndTheKeyIsClosedAtOnce) {
    engine::GameObject& screen = UIManager::openUI("mainui");
    const engine::Ref<engine::GameObject> handle(&screen);
    trace.clear();

    UIManager::closeUI("mainui");
    EXPECT_EQ(trace, (Trace{"UICloseStartEvent:mainui@0", "sound:closeUI@0", "UICloseEndEvent:mainui@0"}));
    // The key is free as soon as closeUI returns, though the object itself lives until the next
    // frame.
    EXPECT_EQ(UIManager::getUI("mainui"), nullptr);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Only("destroyed"), (Trace{"destroyed:MainUI@1"}));  // the flush of the first frame
}

TEST_F(UIManagerTest, OpeningAnOpenKeyOrClosingAClosedOneOnlyLogs) {
    engine::GameObject& screen = UIManager::openUI("mainui");
    trace.clear();
    engine::LogCapture log;

    // The caller gets the screen that is already open, not a second instance.
    EXPECT_EQ(&UIManager::openUI("mainui"), &screen);
    UIManager::closeUI("shopui");
    EXPECT_TRUE(trace.empty());
    // The two messages say "already opened" and "already closed", each followed by the key.
    EXPECT_TRUE(log.Contains("已经打开了:mainui"));
    EXPECT_TRUE(log.Contains("已经关闭:shopui"));
    EXPECT_EQ(Children(), (Trace{"MainUI"}));
}

TEST_F(UIManagerTest, ScreensStackInOpeningOrderAndTopShowMovesOneToTheTop) {
    UIManager::openUI("promptui");
    UIManager::openUI("mainui");
    UIManager::openUI("shopui");
    EXPECT_EQ(Children(), (Trace{"PromptUI", "MainUI", "ShopUI"}));

    UIManager::setUITopShow("promptui");
    EXPECT_EQ(Children(), (Trace{"MainUI", "ShopUI", "PromptUI"}));
    UIManager::setUITopShow("plainui");  // not open: nothing happens
    EXPECT_EQ(Children(), (Trace{"MainUI", "ShopUI", "PromptUI"}));
}

TEST_F(UIManagerTest, AScreenWithoutAViewOpensAndClosesSilently) {
    UIManager::openUI("plainui");
    UIManager::closeUI("plainui");
    // Sounds are asked for only when the screen has a view, but the events are sent in either
    // case: start and end of the open, then of the close.
    EXPECT_TRUE(Only("sound").empty());
    EXPECT_EQ(Only("Event").size(), 4u);
}

TEST_F(UIManagerTest, FailuresBeforeTheInstanceLeaveTheKeyClosed) {
    struct Case {
        const char* label;
        // Breaks one thing the open needs, and the loop has to put it back before the next case.
        std::function<void(PathTable&)> arrange;
    };
    const Case cases[] = {
        {"no provider", [](PathTable&) { UIManager::UiPathsConfig = nullptr; }},
        {"no row", [](PathTable& t) { t.rows.erase("mainui"); }},
        {"no template", [](PathTable& t) { t.Add("mainui", "Assets/GameLogic/Res/UI/none.json"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Undoes the case before: the first one removes the provider, the second erases the row.
        paths.Add("mainui", "Assets/GameLogic/Res/UI/mainui.json");
        UIManager::UiPathsConfig = &paths;
        c.arrange(paths);
        trace.clear();
        // The exception type is left open here; the one for a missing provider is pinned after the
        // loop.
        EXPECT_ANY_THROW(UIManager::openUI("mainui"));
        // The start event goes out before the path is looked up, so a failed open leaves a start
        // event with no end event. Listeners cannot count on the two being paired.
        EXPECT_EQ(trace, (Trace{"UIOpenStartEvent:mainui@0"}));
        EXPECT_EQ(UIManager::getUI("mainui"), nullptr);
    }
    UIManager::UiPathsConfig = nullptr;
    try {
        UIManager::openUI("mainui");
        // Reached only if openUI returns without throwing.
        FAIL();
    } catch (const std::runtime_error& e) {
        // The text says that the UI manager has no config table set.
        EXPECT_STREQ(e.what(), "界面管理器没有设置配置表");
    }
}

TEST_F(UIManagerTest, AnUnknownEffectNameIsRefusedBeforeAnythingHappens) {
    EXPECT_THROW(UIManager::openUI("mainui", "Fade"), std::out_of_range);
    // Unlike the failures above, not even the start event is sent, because the effect name is
    // checked first.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(UIManager::getUI("mainui"), nullptr);
    EXPECT_TRUE(Children().empty());

    UIManager::openUI("mainui");
    trace.clear();
    EXPECT_THROW(UIManager::closeUI("mainui", "Fade"), std::out_of_range);
    EXPECT_TRUE(trace.empty());
    // The refused close leaves the screen open under its key, so it can still be closed later.
    EXPECT_NE(UIManager::getUI("mainui"), nullptr);
}

TEST_F(UIManagerTest, TheDefaultOpenEffectGrowsTheScreenAndEndsAFramePlusHalfASecondLater) {
    engine::GameObject& screen = UIManager::openUI("mainui", "UIEffectBase");
    EXPECT_EQ(screen.transform().localScale(), engine::Vector3::one);  // full size in the opening frame
    EXPECT_TRUE(Only("UIOpenEndEvent").empty());

    // The first step drops the scale to 0, and the tween already grows it in that frame.
    Step();
    const float early = screen.transform().localScale().x;
    EXPECT_LT(early, 0.5f);
    Step(7);
    const float grown = screen.transform().localScale().x;
    EXPECT_GT(grown, early);
    EXPECT_LT(grown, 1.0f);
    Step(8);  // 15 frames of 1/30 s after the first step
    // The first step is in frame 1 and half a second is 15 frames of 1/30 s, so the end falls in
    // frame 1 + 15 = 16.
    EXPECT_EQ(Only("UIOpenEndEvent"), (Trace{"UIOpenEndEvent:mainui@16"}));
    // Compared with a tolerance because the scale is the result of summed float steps.
    EXPECT_NEAR(screen.transform().localScale().x, 1.0f, 1e-5f);
}

TEST_F(UIManagerTest, EffectTimingsOfOpenAndCloseFollowTheNamedEffect) {
    struct Case {
        const char* effect;
        bool open;
        const char* endMark;
        // The expected frame of the destruction, counted like the marks from the call under test.
        int destroyedFrame;  // -1: not closed
    };
    const Case cases[] = {
        {"", true, "UIOpenEndEvent:mainui@1", -1},
        {"", false, "UICloseEndEvent:mainui@1", 1},
        {"UIEffectBase", false, "UICloseEndEvent:mainui@2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("\"{}\" {}", c.effect, c.open ? "open" : "close"));
        // Removes the screen of the case before; the step after it lets the destruction happen
        // now, so that its mark is cleared with the rest.
        UIManager::clear();
        Step();
        gFrame = 0;
        // Restarts the numbering for each case. The first case uses 1 + 4 frames, so the second
        // sets base to 6 and its first frame is marked 6 + 1 - 6 = 1.
        base = world.time().frameCount();
        trace.clear();
        if (c.open) {
            UIManager::openUI("mainui", c.effect);
        } else {
            UIManager::openUI("mainui");
            // Drops the marks of the opening, so only those of the close are compared.
            trace.clear();
            UIManager::closeUI("mainui", c.effect);
        }
        Step(4);
        const std::string end = c.open ? "UIOpenEndEvent" : "UICloseEndEvent";
        EXPECT_EQ(Only(end), (Trace{c.endMark}));
        // The open cases leave their screen alive, so there is no destruction to check.
        if (c.destroyedFrame >= 0) {
            EXPECT_EQ(Only("destroyed"), (Trace{fmt::format("destroyed:MainUI@{}", c.destroyedFrame)}));
        }
    }
}

TEST_F(UIManagerTest, AScreenClosedDuringItsOpenEffectGoesCleanlyAndItsOpenEndStillComes) {
    engine::LogCapture log;
    engine::GameObject& screen = UIManager::openUI("mainui", "UIEffectBase");
    const engine::Ref<engine::GameObject> handle(&screen);
    Step(3);  // growing
    // Closed without an effect after frame 3, so the object goes in frame 4 while the open effect
    // still has twelve frames to run.
    UIManager::closeUI("mainui");
    Step();
    EXPECT_FALSE(handle);
    EXPECT_EQ(Only("destroyed"), (Trace{"destroyed:MainUI@4"}));

    // Brings the total to 18 frames, past the end of the effect in frame 16. The end event still
    // comes then, so a listener may hear of a finished open for a screen that is already gone.
    Step(14);
    EXPECT_EQ(Only("UIOpenEndEvent"), (Trace{"UIOpenEndEvent:mainui@16"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // No log entry shows that the tween stopped quietly when its target was destroyed.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(UIManagerTest, AScreenClosedBeforeItsOpenEffectStartsIsNeverTouched) {
    engine::LogCapture log;
    UIManager::openUI("mainui", "UIEffectBase");
    // Closed in frame 0, before the first step of the effect in frame 1, so the effect finds its
    // object already destroyed and must not touch it.
    UIManager::closeUI("mainui");
    Step(17);
    EXPECT_EQ(Only("UIOpenEndEvent"), (Trace{"UIOpenEndEvent:mainui@16"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(UIManagerTest, ReopeningDuringACloseMakesASecondInstanceAndTheOldOneGoesLater) {
    engine::GameObject& first = UIManager::openUI("mainui");
    const engine::Ref<engine::GameObject> old(&first);
    // This effect delays the destruction to the second frame, but the key is free at once, so the
    // open below makes a new instance.
    UIManager::closeUI("mainui", "UIEffectBase");
    engine::GameObject& second = UIManager::openUI("mainui");
    EXPECT_NE(&second, &first);
    EXPECT_EQ(UIManager::getUI("mainui"), &second);

    Step();
    EXPECT_TRUE(old);
    Step();
    EXPECT_FALSE(old);
    // The late end of the old close must not remove the new screen, which is stored under the same
    // key.
    EXPECT_EQ(UIManager::getUI("mainui"), &second);
}

TEST_F(UIManagerTest, ALanguageChangeStoresTheKeyFirstAndReachesOnlyEnabledScreens) {
    std::string stored;
    UIManager::languageKeySetter = [&stored](const std::string& key) {
        stored = key;
        Mark("stored:" + key);
    };
    // Three kinds of screen are open here: an enabled view, a view that is switched off next, and
    // one without a view.
    UIManager::openUI("mainui");
    engine::GameObject& shop = UIManager::openUI("shopui");
    UIManager::openUI("plainui");
    shop.SetActive(false);
    trace.clear();

    UIManager::changeLangauge("en");
    EXPECT_EQ(stored, "en");
    // The key is stored before the event is sent, so a view that reads it in its handler gets the
    // new language. The inactive shop hears nothing, and the payload is empty.
    EXPECT_EQ(trace, (Trace{"stored:en@0", "lang:MainUI:languageChangeEvent:none@0"}));

    shop.SetActive(true);  // shown again: the subscription comes back
    trace.clear();
    UIManager::changeLangauge("fr");
    EXPECT_EQ(Only("lang"),
              (Trace{"lang:MainUI:languageChangeEvent:none@0", "lang:ShopUI:languageChangeEvent:none@0"}));
}

TEST_F(UIManagerTest, ClearDestroysSilentlyAndResetAlsoForgetsTheEffects) {
    // Refs are taken because the screens are destroyed below and plain references to them would
    // dangle.
    const engine::Ref<engine::GameObject> a(&UIManager::openUI("mainui"));
    const engine::Ref<engine::GameObject> b(&UIManager::openUI("shopui"));
    trace.clear();

    UIManager::clear();
    // No close events and no sounds, and the destruction is not done yet either; it comes with the
    // next step.
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(UIManager::getUI("mainui"), nullptr);
    // clear() drops the screens but keeps the registered effects, so screens can be opened with
    // them again. Only reset() below forgets those too.
    EXPECT_TRUE(UIManager::hasUIEffect("UIEffectBase"));
    Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(Only("Event").empty());

    UIManager::reset();
    EXPECT_FALSE(UIManager::hasUIEffect("UIEffectBase"));
}

TEST_F(UIManagerTest, AnEffectNameKeepsItsFirstRegistration) {
    class Marking final : public UIEffectBase {
    public:
        explicit Marking(std::string label) : label_(std::move(label)) {}
        // The parameter is a Ref and not a reference, because the routine may run on after its
        // screen is destroyed.
        engine::Routine openEffect(engine::Ref<engine::GameObject> obj) override {
            (void)obj;
            Mark("effect:" + label_);
            co_await engine::NextFrame();
        }

    private:
        std::string label_;
    };
    UIManager::addUIEffect("Pop", std::make_shared<Marking>("first"));
    // A second registration under a taken name is ignored without an error, so "first" is the
    // label that gets marked.
    UIManager::addUIEffect("Pop", std::make_shared<Marking>("second"));
    UIManager::openUI("mainui", "Pop");
    Step(3);
    EXPECT_EQ(Only("effect"), (Trace{"effect:first@1"}));
    // The effect begins in frame 1 and waits one frame, so the open ends in frame 2.
    EXPECT_EQ(Only("UIOpenEndEvent"), (Trace{"UIOpenEndEvent:mainui@2"}));
}

TEST_F(UIManagerTest, AScreenDestroyedBehindTheManagersBackCanBeOpenedAgain) {
    engine::GameObject& first = UIManager::openUI("mainui");
    world.DestroyImmediate(first);
    // The manager must notice that the object is gone and give null, though closeUI was never
    // called for the key.
    EXPECT_EQ(UIManager::getUI("mainui"), nullptr);
    engine::GameObject& second = UIManager::openUI("mainui");
    EXPECT_EQ(UIManager::getUI("mainui"), &second);
}

}  // namespace
}  // namespace GameLib::View

namespace GameLib::View {
namespace {

// The smallest store that can be looked up: a name, and nothing to load or clear.
class NamedStore final : public GameLib::Data::IBaseData {
public:
    std::string getName() const override { return "LoadPBData"; }
    void init() override {}
    void clear() override {}
};

TEST(UIViewConfigData, AnswersThroughTheInstalledLookupAndNoneWithoutOne) {
    NamedStore store;
    // The lookup is static and this test has no fixture, so it sets the empty state itself.
    UIView::configDataLookup = nullptr;
    EXPECT_EQ(UIView::getConfigData("LoadPBData"), nullptr);

    // Captures the local store by reference, so it has to be removed again before the test
    // returns.
    UIView::configDataLookup = [&](std::string_view name) -> GameLib::Data::IBaseData* {
        return name == store.getName() ? &store : nullptr;
    };
    EXPECT_EQ(UIView::getConfigData("LoadPBData"), &store);
    // A null from the installed lookup reaches the caller as it is, so an unknown name looks the
    // same as having no lookup.
    EXPECT_EQ(UIView::getConfigData("other"), nullptr);
    UIView::configDataLookup = nullptr;
}

}  // namespace
}  // namespace GameLib::View
