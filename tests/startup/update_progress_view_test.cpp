// The content update's view at start-up: watched against a real update from the loopback content
// server, and drawn offscreen at the game's 1280x720 (the pictures stay in the build tree).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/store/DataManager.hpp"
#include "engine/host/Directories.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/ui/Text.hpp"
#include "framework/assets/AssetBundleConst.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetBundleUpdate.hpp"
#include "framework/assets/WebClientPro.hpp"
#include "framework/thread/LoomQueue.hpp"
#include "startup/UpdateProgressView.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "tests/engine/ui/UiTestScene.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/framework/assets/ContentServer.hpp"

namespace {

using GameLib::Assets::AssetBundleUpdate;
using GameLib::Assets::UpdateStatus;
using wx_test::ContentServer;

// The canvas and the offscreen window share this size, and the pixel positions sampled in the
// drawing test are worked out from it.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A missing object or component comes back as a marker text instead of stopping the test, so the
// failed comparison prints which path was not found. Paths are relative to the view's own
// transform.
std::string TextOf(engine::GameObject& view, const char* path) {
    engine::Transform* label = view.transform().Find(path);
    if (label == nullptr)
        return "<no " + std::string(path) + ">";
    engine::Text* text = label->gameObject().GetComponent<engine::Text>();
    return text ? text->text() : "<no text>";
}

// The update, the bundle loader, the main-thread queue, the language and the server address are
// process-wide state. The fixture clears it before each test and puts back the language and
// address afterwards, so tests can run in any order. The view is created last, once the update is
// idle again.
class UpdateProgressViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedLanguage_ = GameLib::Data::DataManager::langKey;
        // Points the engine at this test's own temporary folder before anything can look up or
        // store a bundle.
        engine::Directories::Configure(data_.path(), {});
        LoomQueue::Instance().Clear();
        GameLib::Assets::AssetBundleLoader::Clear();
        AssetBundleUpdate::reset();
        AssetBundleUpdate::switchWebClient = false;
        // The defaults are restored first, then shortened: a server that fails or hangs is given
        // up after 1 to 1.5 seconds, and the retry delay stays between 0.05 and 0.2, so a test can
        // pass through several attempts quickly.
        AssetBundleUpdate::settings = GameLib::Assets::UpdateSettings{};
        AssetBundleUpdate::settings.listTimeout = std::chrono::milliseconds(1500);
        AssetBundleUpdate::settings.bundleStallTimeout = std::chrono::milliseconds(1000);
        AssetBundleUpdate::settings.bundleTimeout = std::chrono::milliseconds(1500);
        AssetBundleUpdate::settings.retryDelay = 0.05f;
        AssetBundleUpdate::settings.retryMaxDelay = 0.2f;
        view_ = &UpdateProgressView::Create(ui_.canvas->gameObject());
    }

    void TearDown() override {
        // Downloads still under way are waited for before the shared state is reset, so that they
        // do not finish into the next test. The wait ends after 20 seconds at the latest, so a
        // stuck download cannot hang the suite.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (GameLib::Assets::WebClientPro::PendingDownloads() > 0 &&
               std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        AssetBundleUpdate::reset();
        GameLib::Assets::AssetBundleLoader::Clear();
        LoomQueue::Instance().Clear();
        // Tests point this at a server or folder that disappears with them, so the built-in
        // address is put back.
        GameLib::Assets::AssetBundleConst::cdnPath =
            std::string(GameLib::Assets::AssetBundleConst::builtInContentServer());
        GameLib::Data::DataManager::langKey = savedLanguage_;
    }

    // Steps the scene until `done` holds; false after 30 seconds of real time. The condition is
    // tested before each step, so one that already holds costs no frame. The short sleep leaves
    // time for the downloads, which run beside the frames.
    bool StepUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until)
                return false;
            ui_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    engine::GameObject& View() { return view_->gameObject(); }

    // Members are destroyed in reverse order, so the scene goes before the two temporary folders.
    std::string savedLanguage_;
    wx_test::TempDir data_{"wx-view-data"};
    wx_test::TempDir content_{"wx-view-server"};
    engine::test::UiTestScene ui_{kWidth, kHeight};
    // Not owned: the view removes itself when the update completes, after which this pointer must
    // not be used.
    UpdateProgressView* view_ = nullptr;
};

TEST_F(UpdateProgressViewTest, ShowsTheRetriesWhileTheServerIsDownThenTheBundlesThenGoes) {
    GameLib::Data::DataManager::langKey = "zh";
    wx_test::ContentTree tree(content_.path());
    tree.Add({"ui", "Android/ui.ab", {{"assets/gamelogic/res/ui/main.json", "{}"}}, {}})
        .Add({"config", "Android/config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}});
    // The tree has to be published before the update asks for the file list.
    tree.Publish();
    ContentServer http(content_.path());
    GameLib::Assets::AssetBundleConst::cdnPath = http.baseUrl();
    // Set before init, so that the very first request for the list already fails.
    http.SetFault("remoteFileListConfig.bytes", ContentServer::Fault::ServerError);
    // Taken while the view is alive. The reference turns null when the object is destroyed, which
    // is how the end of this test can see that the view has gone.
    engine::Ref<engine::GameObject> view(&View());
    AssetBundleUpdate::init();

    // Two failures mean that at least one retry has been made, so the retry text is due.
    ASSERT_TRUE(
        StepUntil([&] { return view_->visible() && AssetBundleUpdate::status().failedAttempts >= 2; }));
    EXPECT_EQ(TextOf(View(), "Content/Panel/Title"), "无法连接内容服务器");
    EXPECT_NE(TextOf(View(), "Content/Panel/Progress").find("正在重试"), std::string::npos);

    // The list arrives; the second bundle hangs, so the view shows the first one done.
    http.ClearFaults();
    // Has to follow ClearFaults, which would remove this fault along with the earlier one.
    http.SetFault("Android/config.ab", ContentServer::Fault::Stall);
    ASSERT_TRUE(StepUntil([] { return AssetBundleUpdate::status().bundlesDone == 1; }));
    // One more frame lets the view take up the status the condition has just seen.
    ui_.Step();
    EXPECT_EQ(TextOf(View(), "Content/Panel/Title"), "正在更新游戏内容");
    // The total is 3 although two bundles are added above, so the published tree counts one more.
    EXPECT_EQ(TextOf(View(), "Content/Panel/Progress"), "已完成 1 / 3 个资源包");
    EXPECT_EQ(TextOf(View(), "Content/Panel/Detail"), "正在下载：config");

    // With the fault gone, a later attempt at the stalled bundle can succeed and the update can
    // finish.
    http.ClearFaults();
    ASSERT_TRUE(StepUntil([] { return AssetBundleUpdate::isComplete(); }));
    ui_.Step(2);
    EXPECT_EQ(view.Get(), nullptr) << "the view stays after the update completed";
}

TEST_F(UpdateProgressViewTest, AWarmStartThatIsQuickNeverShowsTheView) {
    wx_test::ContentTree tree(content_.path());
    tree.Add({"config", "Android/config.ab", {{"assets/gamelogic/res/config/pb.bytes", "tables"}}, {}});
    tree.Publish();
    // A folder path serves as the content address here, so no server is involved.
    GameLib::Assets::AssetBundleConst::cdnPath = content_.path();
    AssetBundleUpdate::init();
    ASSERT_TRUE(StepUntil([] { return AssetBundleUpdate::isComplete(); }));
    // The first update has filled the data folder. Clearing the loader drops what is in memory, so
    // the second update starts as a new process would, with the files already on disk.
    GameLib::Assets::AssetBundleLoader::Clear();
    // The first update's view ends with that update, so the second one needs a view of its own.
    engine::Ref<engine::GameObject> again(&UpdateProgressView::Create(ui_.canvas->gameObject()).gameObject());
    auto* second = again->GetComponent<UpdateProgressView>();
    bool shown = false;
    AssetBundleUpdate::init();
    StepUntil([&] {
        // The reference is tested first because `second` is a plain pointer into the object and
        // dangles once the view is destroyed. `shown` keeps its value once true, so being visible
        // for a single frame is enough to fail.
        shown = shown || (again.Get() != nullptr && second->visible());
        return AssetBundleUpdate::isComplete();
    });
    ui_.Step(2);
    EXPECT_FALSE(shown);
    EXPECT_EQ(again.Get(), nullptr);
}

// Drawn as the player sees it; colours are checked where the bar must be filled and where not.
TEST_F(UpdateProgressViewTest, DrawsALegibleBarAtTheGamesSize) {
    // The context must exist before the backend is created on it; declared first, it is also
    // destroyed last.
    OffscreenGl gl(kWidth, kHeight);
    ASSERT_TRUE(gl.ok()) << gl.error();
    std::unique_ptr<engine::GlRenderBackend> backend = engine::GlRenderBackend::Create();
    ASSERT_NE(backend, nullptr);
    // The picture is read back twice after drawing, for the colour checks and for the file, so its
    // pixels have to be kept.
    backend->SetPreserveFrames(true);

    struct Picture {
        const char* file;
        const char* language;
        UpdateStatus status;
    };
    UpdateStatus downloading;
    downloading.phase = UpdateStatus::Phase::Downloading;
    downloading.bundlesTotal = 8;
    downloading.bundlesDone = 3;
    downloading.currentBundle = "test/chain";
    // A copy of the downloading status, so the bar is also 3 of 8 full while the retry text shows.
    UpdateStatus retrying = downloading;
    retrying.failedAttempts = 4;
    retrying.lastProblem = "Couldn't connect to server";
    const Picture pictures[] = {
        {"update_progress_zh.png", "zh", downloading},
        {"update_progress_en.png", "en", downloading},
        {"update_retrying_zh.png", "zh", retrying},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        // The language is set before Show so that the texts are chosen in it.
        GameLib::Data::DataManager::langKey = p.language;
        view_->Show(p.status);
        ui_.Step();
        // Shown again after the step, so the picture is drawn from this status whatever the step
        // did to the view.
        view_->Show(p.status);
        ui_.scene.Render(*backend);
        const wx_test::Frame frame = wx_test::ReadFrame(*backend);
        // Fatal, since the sample positions below hold for this width only.
        ASSERT_EQ(frame.width, kWidth);
        EXPECT_TRUE(engine::SaveScreenshot(*backend, std::string(WX_TEST_OUTPUT_DIR) + "/" + p.file));
        // The bar is 600 wide at the centre, 3 of 8 filled.
        const auto at = [&](int x, int yFromCentre) { return frame.At(x, kHeight / 2 + yFromCentre); };
        // The bar starts at 640 - 300 = 340 and is filled for 600 * 3 / 8 = 225, up to 565. The
        // samples at 440 and 840 therefore lie well inside the filled and the empty part, clear of
        // the edge between them.
        const int left = kWidth / 2 - 300;
        const engine::Color32 filled = at(left + 100, 4);
        const engine::Color32 empty = at(left + 500, 4);
        const engine::Color32 corner = at(20, 340);
        EXPECT_GT(filled.r, 200) << "the done part of the bar is bright";
        EXPECT_LT(empty.r, 80) << "the part still to do is dark";
        EXPECT_LT(corner.r, 30) << "the backdrop covers the window";
    }
}

}  // namespace
