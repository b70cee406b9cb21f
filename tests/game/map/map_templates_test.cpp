// The level-select map's own content: the map template of the main scene and the level button
// it makes, as the content folder ships them, laid out, tapped and drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsComponents.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "engine/text/TextComponents.hpp"
#include "engine/text/TextMesh.hpp"
#include "game/data/TemplatePath.hpp"
#include "tests/game/map/MapFixture.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace MapTest {
namespace {

using GameLogic::Data::GameGlobalData;

const std::filesystem::path kContent = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles";

std::string ShippedFile(const std::string& relative) {
    return wx_test::ReadFile((kContent / relative).string());
}

class MapTemplatesTest : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        engine::RegisterRenderComponents();
        engine::RegisterTextComponents();
        engine::RegisterPhysicsComponents();
        Publish(ShippedFile("map/levelbtn.json"));
        LevelBtn::onPlay = [this](std::int32_t id) { played.push_back(id); };
    }

    GameMap& ShippedMap() {
        auto scene = engine::ObjectTemplate::Parse(ShippedFile("../scenes/main/gamemap.json"),
                                                   "scenes/main/gamemap.json");
        GameMap* map = scene->Instantiate(world).GetComponent<GameMap>();
        EXPECT_NE(map, nullptr);
        return *map;
    }

    std::vector<std::int32_t> played;
};

TEST_F(MapTemplatesTest, TheButtonTemplateTheMapAsksForIsOneTheContentValidatorChecks) {
    const auto& paths = GameLogic::Data::TemplatePath::kChecked;
    EXPECT_NE(std::find(paths.begin(), paths.end(), GameLogic::Data::TemplatePath::levelBtn), paths.end());
}

// A box on the screen, in pixels.
struct ScreenBox {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// Where the main camera shows a square of `size` world units facing it, centred at `at`.
ScreenBox Seen(const engine::Camera& camera, const engine::Vector3& at, float width, float height) {
    const engine::Vector3 c = camera.WorldToScreenPoint(at);
    const float perUnit = camera.WorldToScreenPoint(at + engine::Vector3(0.0f, 1.0f, 0.0f)).y - c.y;
    return {c.x - width * perUnit / 2.0f, c.y - height * perUnit / 2.0f, c.x + width * perUnit / 2.0f,
            c.y + height * perUnit / 2.0f};
}

// Seen from the main scene's camera at 1280x720 with 25 maps, every number is tall enough to
// read (a digit is about 0.7 of the em) and no number, star or lock covers another button's
// number or its own.
TEST_F(MapTemplatesTest, TwentyFiveButtonsAreReadableFromTheMainCamera) {
    engine::RenderScene scene;
    scene.SetScreenSize(1280, 720);
    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.transform().SetPosition({0.0f, 30.0f, 110.0f});
    eye.transform().SetLocalEulerAngles({15.0f, 180.0f, 0.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);

    SetMaps(25);
    // Map 24 is the open one, map 25 shows its lock.
    for (std::int32_t id = 1; id <= 23; ++id)
        GameGlobalData::addLevelStar(id, 3);
    GameMap& map = ShippedMap();
    Frame();
    ASSERT_EQ(map.BtnTransforms.size(), 5u);
    for (const auto& row : map.BtnTransforms) {
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->IsChildOf(map.transform())) << "rows hide with the map";
        EXPECT_FLOAT_EQ(row->position().y, 0.0f) << "rows stand on the plateau";
    }

    std::vector<ScreenBox> numbers, marks;
    for (std::int32_t id = 1; id <= 25; ++id) {
        SCOPED_TRACE(id);
        LevelBtn* button = Button(map, id);
        ASSERT_NE(button, nullptr);
        engine::TextMesh& text = *button->nameText;
        const float scale = text.transform().lossyScale().y;
        const float em = text.characterSize() * scale;
        const ScreenBox number =
            Seen(camera, text.transform().position(), text.worldSize().x * scale, 0.72f * em);
        EXPECT_GE(number.y1 - number.y0, 24.0f) << "digits this many pixels tall";
        EXPECT_GT(number.x0, 0.0f);
        EXPECT_LT(number.x1, 1280.0f);
        numbers.push_back(number);
        const auto addMark = [&](const engine::GameObject& mark, float size) {
            const float s = mark.transform().lossyScale().y * size;
            marks.push_back(Seen(camera, mark.transform().position(), s, s));
        };
        for (const auto& star : button->stars)
            if (star->activeSelf())
                addMark(*star, 0.9f * 1.42f);  // a square turned 45 degrees
        if (button->isLocked())
            addMark(*button->lockObj, 1.7f);  // body and shackle
    }
    EXPECT_EQ(marks.size(), 23u * 3u + 1u);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j)
            EXPECT_FALSE(numbers[i].Overlaps(numbers[j])) << "numbers of maps " << i + 1 << " and " << j + 1;
        for (std::size_t m = 0; m < marks.size(); ++m)
            EXPECT_FALSE(numbers[i].Overlaps(marks[m])) << "the number of map " << i + 1 << " and mark " << m;
    }
}

TEST_F(MapTemplatesTest, ShippedButtonsShowTheirNumberStarsAndLockAndTakeTapsOnTheirCollider) {
    engine::LogCapture log;
    GameGlobalData::addLevelStar(1, 3);
    GameGlobalData::addLevelStar(2, 1);
    GameMap& map = ShippedMap();
    Frame();
    ASSERT_EQ(map.btns.size(), 6u);

    LevelBtn& first = *Button(map, 1);
    ASSERT_TRUE(first.nameText);
    EXPECT_EQ(first.nameText->text(), "1");
    ASSERT_EQ(first.stars.size(), 3u);
    EXPECT_EQ(ShownStars(first), 3);
    EXPECT_EQ(ShownStars(*Button(map, 2)), 1);
    EXPECT_FALSE(Button(map, 3)->isLocked());
    EXPECT_TRUE(Button(map, 4)->isLocked());
    EXPECT_TRUE(Button(map, 4)->lockObj->activeInHierarchy());

    Tap(*Button(map, 4));
    Tap(*Button(map, 3));
    EXPECT_EQ(played, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Draws the map from the main scene's camera and leaves the picture in the build tree. The
// stars of a won map and the lock of a closed one each show in their colour where the camera
// sees them.
TEST_F(MapTemplatesTest, TheMainCameraSeesStarsAndLocksInTheirColours) {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 720;
    OffscreenGl gl(kWidth, kHeight);
    if (!gl.ok())
        GTEST_SKIP() << gl.error();
    engine::RenderScene scene;
    scene.SetScreenSize(kWidth, kHeight);
    auto backend = wx_test::PreservingBackend();
    ASSERT_NE(backend, nullptr);

    engine::GameObject& eye = world.CreateGameObject("Main Camera");
    eye.tag = std::string(engine::Camera::kMainCameraTag);
    eye.transform().SetPosition({0.0f, 30.0f, 110.0f});
    eye.transform().SetLocalEulerAngles({15.0f, 180.0f, 0.0f});
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    // The island's plateau under the rows, so the picture reads as the scene does.
    auto ground = engine::ObjectTemplate::Parse(
        R"({"name": "plateau", "transform": {"position": [10, -0.5, 0], "scale": [40, 1, 70]},
            "components": [{"type": "MeshFilter", "mesh": "box"},
                           {"type": "MeshRenderer", "material": {"_Color": "#6B9E55"}}]})",
        "plateau.json");
    ground->Instantiate(world);

    SetMaps(10);
    for (std::int32_t id = 1; id <= 3; ++id)
        GameGlobalData::addLevelStar(id, 4 - id);
    GameMap& map = ShippedMap();
    Frame();
    scene.Render(*backend);
    const wx_test::Frame frame = wx_test::ReadFrame(*backend);
    ASSERT_EQ(frame.width, kWidth);

    const auto pixel = [&](const engine::Vector3& at) {
        const engine::Vector3 s = camera.WorldToScreenPoint(at);
        const engine::Color32 c = frame.AtClamped(static_cast<int>(s.x), static_cast<int>(s.y));
        return std::vector<int>{c.r, c.g, c.b};
    };
    const auto star = pixel(Button(map, 1)->stars[1]->transform().position());
    EXPECT_GT(star[0], star[2] + 60) << "a gold star: red well above blue";
    EXPECT_GT(star[1], star[2] + 30);
    const auto lock = pixel(Button(map, 5)->lockObj->transform().Find("Body")->position());
    EXPECT_LT(std::abs(lock[0] - lock[2]), 40) << "a grey iron lock";
    EXPECT_LT(lock[0], 200);

#ifdef WX_TEST_OUTPUT_DIR
    engine::SaveScreenshot(*backend, WX_TEST_OUTPUT_DIR "/level_select_map.png");
#endif
}

}  // namespace
}  // namespace MapTest
