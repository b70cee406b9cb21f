/*
 * Runs the packed screens in an offscreen GL window, so that a test can step them, click on them
 * and save pictures. SetUp registers the component types, loads the content, installs the language
 * and sprite hooks and builds a canvas with an event system before it starts the screen manager.
 * After that a test drives one manual clock through Step. ClickOn sends pointer events through the
 * shared input source, and Shoot renders the scene as the last step left it.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>
#include "data/config/PBData.hpp"
#include "data/store/DataManager.hpp"
#include "data/store/LanguageType.hpp"
#include "engine/assets/FileList.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/host/Directories.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/InputSource.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiComponents.hpp"
#include "engine/ui/UiSprites.hpp"
#include "framework/assets/AssetBundleLoader.hpp"
#include "framework/assets/AssetLoadError.hpp"
#include "framework/audio/AudioManager.hpp"
#include "framework/events/EventCenter.hpp"
#include "framework/view/UIManager.hpp"
#include "framework/view/UIView.hpp"
#include "framework/widgets/FrameworkComponents.hpp"
#include "game/GameComponents.hpp"
#include "game/control/GameControl.hpp"
#include "game/data/GameGlobalData.hpp"
#include "screens/MainUI.hpp"
#include "screens/PromptUI.hpp"
#include "screens/ScreenComponents.hpp"
#include "screens/SetUI.hpp"
#include "screens/UIName.hpp"
#include "tests/framework/assets/ContentFixture.hpp"
#include "tests/game/PackedContent.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace ScreenTest {

namespace fs = std::filesystem;
using GameLib::Data::DataManager;
using GameLib::View::UIManager;

using wx_test::PackedAssets;

// The build must define WX_TEST_OUTPUT_DIR for whatever includes this header. Tests that pass the
// same name get the same path, so names have to differ between tests.
inline std::string OutputPath(const std::string& name) {
    return (fs::path(WX_TEST_OUTPUT_DIR) / name).string();
}

// The packed content's screens in an offscreen window of W x H pixels: the data layer as start-up
// leaves it, the screen manager, sprites from the bundles, and a stand-in for the island.
template <int W, int H>
class PackedScreensAt : public ::testing::Test {
protected:
    static constexpr int kWidth = W;
    static constexpr int kHeight = H;

    void SetUp() override {
        // The skip returns from this SetUp alone. A derived SetUp goes on after the call and has
        // to check IsSkipped() itself, as MetaScreensAt does; in that case holder is still null
        // and there is no canvas.
        if (!wx_test::HasPackedAssets())
            GTEST_SKIP() << "no packed content at " << PackedAssets()
                         << ": build the content_assets target first";
        engine::RegisterUiComponents();
        GameLib::UI::RegisterFrameworkComponents();
        GameLogic::RegisterGameComponents();
        RegisterScreenComponents();
        engine::Input::SetSource(&input);
        scene.SetScreenSize(kWidth, kHeight);

        holder = wx_test::UsePackedContent(data.path());
        // As the start-up does, and the text stack follows the language for fonts and direction.
        UIManager::languageKeySetter = [](const std::string& key) {
            // The key is stored even when it names no known language; the text stack then keeps
            // the language it had. The cast relies on both language enums using the same numbers.
            DataManager::langKey = key;
            if (auto language = GameLogic::Data::LanguageTypeFromKey(key))
                engine::Text::SetLanguage(static_cast<engine::TextLanguage>(*language));
        };
        // A sprite that fails to load with AssetLoadError comes back as null, so a screen can
        // still open without that picture. Other exceptions pass through to the caller.
        engine::UiSprites::SetLoader([](const std::string& path) -> std::shared_ptr<engine::Sprite> {
            try {
                return engine::Sprite::Create(
                    GameLib::Assets::AssetBundleLoader::Load<engine::Texture2D>(nullptr, path));
            } catch (const GameLib::Assets::AssetLoadError&) {
                return nullptr;
            }
        });

        // Tests look objects up by these names, for example "Canvas/Island" to hide the island
        // before a battle, so renaming one breaks them.
        engine::GameObject& canvasObject = world.CreateGameObject("Canvas");
        canvasObject.AddComponent<engine::Canvas>();
        world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
        // Stands in for the level-select island behind the menu.
        engine::GameObject& island = world.CreateGameObject("Island", &canvasObject.transform());
        auto& islandRect = engine::RequireRectTransform(island);
        // Anchors at opposite corners with a zero size delta stretch the island over the whole
        // canvas, whatever W and H are.
        islandRect.SetAnchors(engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 1.0f));
        islandRect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        island.AddComponent<engine::Image>().SetColor(engine::Color(0.36f, 0.55f, 0.38f, 1.0f));
        UIManager::init();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The clock moves first, so the input frame and the world frame both see the new time.
            // Thirty steps make one second.
            clock.Advance(1.0 / 30);
            input.BeginFrame(clock.Seconds());
            world.Frame(1.0f / 30);
        }
    }

    void ClickOn(const engine::GameObject& widget) {
        const engine::Rect rect = widget.GetComponent<engine::RectTransform>()->WorldRect();
        // The middle of the world rectangle is used as the pointer position without a shift: a
        // rectangle at (100, 200) of 80 x 40 is clicked at (140, 220). ScreenFixture::ClickOn
        // subtracts half the screen instead, because its helper takes offsets from the middle.
        const engine::Vector2 at(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f);
        input.Push(engine::InputEvent::MouseMove(at));
        input.Push(engine::InputEvent::MouseDown(at, 0));
        // Press and release fall in separate frames, so one click takes two frames, or 1/15 of a
        // second on the test clock.
        Step();
        input.Push(engine::InputEvent::MouseUp(at, 0));
        Step();
    }

    // Draws a frame and keeps it as `name` in the test output folder.
    void Shoot(const std::string& name) {
        // Neither the clock nor the world advances here; call Step first if the picture should
        // show a later state.
        scene.Render(*backend);
        const std::string path = OutputPath(name);
        EXPECT_TRUE(engine::SaveScreenshot(*backend, path)) << path;
        std::cout << "screen written to " << path << "\n";
    }

    static engine::GameObject& Child(const engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.transform().Find(path);
        // Throwing ends the test with the missing path in the message, and lets callers use the
        // result as a reference without a check.
        if (found == nullptr)
            throw std::runtime_error("no object at " + path + " under " + root.name());
        return found->gameObject();
    }

    // The GL context and the scene outlive the world, whose canvases draw into the scene.
    wx_test::TempDir data{"wx-screens-packed"};
    // Members are destroyed in reverse order, so the context declared here is still there when the
    // backend below goes.
    OffscreenGl gl{kWidth, kHeight};
    std::unique_ptr<engine::GlRenderBackend> backend = wx_test::PreservingBackend();
    engine::RenderScene scene;
    engine::ManualClock clock;
    // The world is built on the clock, which therefore has to be declared before it.
    engine::World world{clock};
    engine::InputSource input;
    std::shared_ptr<GameLogic::Data::PBData> holder;
};

}  // namespace ScreenTest
