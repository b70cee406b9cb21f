// The soldier templates and the earth line's barracks the content ships, as a player sees them:
// every soldier builds with its kind and the states the soldier code plays, and the soldiers,
// the rally flag and the barracks on their bases are drawn from the battle camera into the build
// tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Screenshot.hpp"
#include "game/GameComponents.hpp"
#include "game/data/TemplatePath.hpp"
#include "tests/support/FileBytes.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"
#include "units/soldiers/Soldier.hpp"
#include "units/soldiers/SoldierAnimation.hpp"
#include "units/towers/ArmyFlag.hpp"
#include "units/towers/Tower.hpp"

namespace {

using GameLogic::Data::TemplatePath;

// One frame is a thirtieth of a second, so Frames(20) plays about two thirds of a second.
constexpr float kDelta = 1.0f / 30.0f;
const std::filesystem::path kBundles = std::filesystem::path(WX_SOURCE_ROOT) / "content/bundles";

using wx_test::ReadText;

// The source of a shipped template by its path in the game ("assets/gamelogic/res/prefab/...").
std::shared_ptr<const engine::ObjectTemplate> LoadShipped(std::string_view path) {
    // The prefix is cut by its length and not compared, so callers must pass a path that begins
    // with it. A path ending in "prefab/map/x.json" becomes "map/x.json" under kBundles.
    const std::string_view relative = path.substr(std::string_view("assets/gamelogic/res/prefab/").size());
    return engine::ObjectTemplate::Parse(ReadText(kBundles / relative), std::string(relative));
}

// Pairs a template path with the registered component name its soldier must have; KindName
// supplies the name it is compared with.
struct SoldierLook {
    std::string_view path;
    const char* kind;
};

// Every soldier template the code makes soldiers from, by soldier id 1001 to 1009.
const std::vector<SoldierLook>& ShippedSoldiers() {
    // Built on the first call and shared afterwards. The order matters to the road picture, where
    // the index decides a soldier's place in the row.
    static const std::vector<SoldierLook> soldiers{
        {TemplatePath::soldierBingren, "SoldierBingRen"},
        {TemplatePath::soldierJinkuilei, "SoldierJinPuppet"},
        {TemplatePath::soldierShuyao, "SoldierShuYao"},
        {TemplatePath::soldierZhanshi, "SoldierZhanShi"},
        {TemplatePath::soldierYemanren, "SoldierYeManRen"},
        {TemplatePath::soldierShengjianshi, "SoldierShengJianShi"},
        {TemplatePath::soldierMofashi, "SoldierMoFaShi"},
        {TemplatePath::soldierShushi, "SoldierShuShi"},
        {TemplatePath::soldierShouwei, "SoldierGuard"},
    };
    return soldiers;
}

// The world-space box around the meshes of the active parts of a model.
struct Extent {
    // The box starts inside out, so the first vertex sets both corners. A model with no active
    // mesh keeps a height of about -2e9 and fails the lower height check.
    engine::Vector3 min{1e9f, 1e9f, 1e9f};
    engine::Vector3 max{-1e9f, -1e9f, -1e9f};
    float height() const { return max.y - min.y; }
    // The larger of the two ground sides, so a model 1.2 by 0.6 counts as 1.2 wide whichever way
    // it faces.
    float width() const { return std::max(max.x - min.x, max.z - min.z); }
};

// Recurses through the model and widens the caller's box in place. An inactive part ends the
// descent, so its children are left out too, even those active in themselves.
void Grow(const engine::Transform& t, Extent& e) {
    if (!t.gameObject().activeSelf())
        return;
    if (const auto* filter = t.gameObject().GetComponent<engine::MeshFilter>(); filter && filter->mesh()) {
        for (const engine::Vector3& vertex : filter->mesh()->vertices()) {
            // Vertices are taken to world space one by one, so the turns and scales of the parents
            // count and the box fits the shape as it stands.
            const engine::Vector3 p = t.TransformPoint(vertex);
            e.min = engine::Vector3::Min(e.min, p);
            e.max = engine::Vector3::Max(e.max, p);
        }
    }
    for (int i = 0; i < t.childCount(); ++i)
        Grow(*t.GetChild(i), e);
}

// typeid on a reference to a polymorphic object yields its real class, so a component found as a
// plain Soldier is still named by its own kind. The text belongs to the registry's entry. An
// unregistered class gets a placeholder, which shows up readably in a failed comparison.
const char* KindName(const engine::Component& component) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(std::type_index(typeid(component)));
    return type ? type->name.c_str() : "(unregistered)";
}

class SoldierLooksTest : public ::testing::Test {
protected:
    // Runs before the first test of a suite, so component names are known when templates are
    // instantiated. SoldierPicturesTest inherits it, so one process may register twice.
    static void SetUpTestSuite() { GameLogic::RegisterGameComponents(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the world, so code run in the frame that reads the clock sees
            // the time its delta has led to.
            clock.Advance(kDelta);
            world.Frame(kDelta);
        }
    }
    // Must be declared before the world, which is constructed from it and is destroyed first.
    engine::ManualClock clock;
    engine::World world{clock};
};

TEST_F(SoldierLooksTest, EverySoldierCarriesItsKindItsStatesAndATapTarget) {
    using GameLogic::Map::Unit::SoldierAnimation;
    // The four constants are the names the animation code uses; "dead" is spelled out here. All
    // five are looked up on layer 0.
    const char* states[] = {SoldierAnimation::kIdle, SoldierAnimation::kWalk, SoldierAnimation::kAttack,
                            SoldierAnimation::kSkill1, "dead"};
    for (const SoldierLook& look : ShippedSoldiers()) {
        SCOPED_TRACE(look.path);
        engine::GameObject& made = LoadShipped(look.path)->Instantiate(world);
        // The lookup by base class accepts whichever kind the template carries, and the name check
        // after it pins down the exact one. The assertions stop the test before a null pointer is
        // used.
        const auto* soldier = made.GetComponent<GameLogic::Map::Unit::Soldier>();
        ASSERT_NE(soldier, nullptr);
        EXPECT_STREQ(KindName(*soldier), look.kind);
        ASSERT_NE(made.GetComponent<SoldierAnimation>(), nullptr);
        const auto* animator = made.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        for (const char* state : states)
            EXPECT_TRUE(animator->HasState(0, state)) << state;

        // A soldier stands on the ground at the size of a monster, and is tapped to show its
        // record.
        Extent model;
        // No frame has run yet, so this measures the pose the template itself gives.
        Grow(made.transform(), model);
        EXPECT_NEAR(model.min.y, 0.0f, 0.1f);
        EXPECT_GT(model.height(), 0.8f);
        EXPECT_LT(model.height(), 3.0f);
        EXPECT_LT(model.width(), 2.5f);
        const auto* box = made.GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        const engine::Vector3 middle = (model.min + model.max) * 0.5f;
        // The model's middle must fall inside the tap box's height. A model from 0 to 1.8 has its
        // middle at 0.9; with a box centred at 1.0 and 2 high, the gap of 0.1 is under the limit
        // of 1.
        EXPECT_LT(std::abs(middle.y - box->center().y), box->size().y * 0.5f);
        // Removes the soldier before the next template is made; the pointers taken from it above
        // are invalid from here on.
        world.DestroyImmediate(made);
    }

    engine::GameObject& flag = LoadShipped(TemplatePath::soldierFlag)->Instantiate(world);
    EXPECT_NE(flag.GetComponent<GameLogic::Map::Unit::ArmyFlag>(), nullptr);
    EXPECT_NE(flag.GetComponent<engine::BoxCollider>(), nullptr) << "the flag is dragged";
}

// A stage on the grass, lit as the battle, with a camera; the pictures are taken with `shoot`.
class SoldierPicturesTest : public SoldierLooksTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, so `camera` and `backend` are not
        // used while still null on a machine with no usable GL context.
        if (!gl.ok())
            GTEST_SKIP() << gl.error();
        scene.SetScreenSize(kWidth, kHeight);
        backend = wx_test::PreservingBackend();
        ASSERT_NE(backend, nullptr);
        // For a box mesh one unit high, the ground's top lies at -0.5 + 0.5 = 0 and the road's at
        // 0.01 + 0.01 = 0.02. The soldiers can therefore stand at height 0, and the road is not
        // level with the grass.
        engine::ObjectTemplate::Parse(
            R"({"name": "stage", "children": [
              {"name": "Sun", "transform": {"rotation": [52, 160, 0]},
               "components": [{"type": "Light", "color": "#FFF3DC", "intensity": 0.62, "ambient": "#8593A6"}]},
              {"name": "Ground", "transform": {"position": [0, -0.5, 0], "scale": [160, 1, 160]},
               "components": [{"type": "MeshFilter", "mesh": "box"},
                              {"type": "MeshRenderer", "material": {"_Color": "#6B9E55"}}]},
              {"name": "Road", "transform": {"position": [0, 0.01, 0], "scale": [40, 0.02, 3.2]},
               "components": [{"type": "MeshFilter", "mesh": "box"},
                              {"type": "MeshRenderer", "material": {"_Color": "#C9A66B"}}]}]})",
            "stage.json")
            ->Instantiate(world);
        engine::GameObject& eye = world.CreateGameObject("Main Camera");
        eye.tag = std::string(engine::Camera::kMainCameraTag);
        camera = &eye.AddComponent<engine::Camera>();
    }

    // The battle camera's pitch, `distance` back and up from `target`.
    void Look(const engine::Vector3& target, float distance, float fieldOfView) {
        camera->SetFieldOfView(fieldOfView);
        // Going equally far up and back makes the 45 degree pitch point straight at the target.
        // The true distance is longer than the argument: 43 gives about 43 * 1.414 = 60.8.
        camera->transform().SetPosition(target + engine::Vector3(0.0f, distance, -distance));
        camera->transform().SetLocalEulerAngles({45.0f, 0.0f, 0.0f});
    }

    // Rendering comes first because the size check and the screenshot both read the backend's
    // frame. The test asserts only the frame's width; how the picture looks is left to whoever
    // opens it. Without the output directory macro no file is written.
    void Shoot(const char* file) {
        scene.Render(*backend);
        EXPECT_EQ(wx_test::ReadFrame(*backend).width, kWidth);
#ifdef WX_TEST_OUTPUT_DIR
        engine::SaveScreenshot(*backend, std::string(WX_TEST_OUTPUT_DIR "/") + file);
#else
        (void)file;
#endif
    }

    // Declared ahead of the scene and the backend so that the context exists before them and
    // outlives them, as members are destroyed in reverse order.
    OffscreenGl gl{kWidth, kHeight};
    engine::RenderScene scene;
    std::unique_ptr<engine::GlRenderBackend> backend;
    // Owned by the world through its game object; set in SetUp.
    engine::Camera* camera = nullptr;
};

// The nine soldiers along a road, the rally flag among them: the front row waiting, the back row
// in the middle of its blow, as a player sees them hold a road.
TEST_F(SoldierPicturesTest, TheSoldiersOnTheRoadFromTheBattleCamera) {
    const auto& soldiers = ShippedSoldiers();
    // Keeps the back row's animators so that their blow can be posed again after the first frame.
    std::vector<engine::Animator*> striking;
    for (int row = 0; row < 2; ++row) {
        for (std::size_t i = 0; i < soldiers.size(); ++i) {
            engine::GameObject& made = LoadShipped(soldiers[i].path)->Instantiate(world);
            // Shown without a battle: the soldier itself does not start, its model plays.
            made.GetComponent<GameLogic::Map::Unit::Soldier>()->SetEnabled(false);
            // The nine places are centred on x = 0: index 0 stands at -8.8, index 4 at 0 and index
            // 8 at 8.8. The camera looks from negative z, so the row at -0.7 is the nearer one.
            made.transform().SetPosition(
                {(static_cast<float>(i) - 4.0f) * 2.2f, 0.0f, row == 0 ? -0.7f : 0.9f});
            made.transform().SetLocalEulerAngles({0.0f, row == 0 ? 200.0f : 250.0f, 0.0f});
            auto* animator = made.GetComponent<engine::Animator>();
            animator->Play(row == 0 ? GameLogic::Map::Unit::SoldierAnimation::kIdle
                                    : GameLogic::Map::Unit::SoldierAnimation::kAttack,
                           0, 0.0f);
            if (row == 1)
                striking.push_back(animator);
        }
    }
    engine::GameObject& flag = LoadShipped(TemplatePath::soldierFlag)->Instantiate(world);
    // One more spacing of 2.2 past the last soldier at 8.8.
    flag.transform().SetPosition({11.0f, 0.0f, 0.0f});
    Frames(1);
    // The blow at its middle.
    for (engine::Animator* animator : striking)
        animator->Play(GameLogic::Map::Unit::SoldierAnimation::kAttack, 0, 0.45f);
    // Lets the animators apply the new time before the picture; it moves the blow on by only a
    // thirtieth of a second.
    Frames(1);

    // The same scene is taken twice, first from afar with a narrow view, then from about a third
    // of the distance with a wider one.
    Look({0.0f, 0.0f, 0.0f}, 43.0f, 30.0f);
    Shoot("soldier_looks_battle.png");
    Look({0.0f, 0.0f, 0.0f}, 14.0f, 40.0f);
    Shoot("soldier_looks_closeup.png");
}

// The five barracks, each on its tower base, one with its range disc open.
TEST_F(SoldierPicturesTest, TheBarracksOnTheirBasesFromTheBattleCamera) {
    const std::string holderText = ReadText(kBundles / "map/towerholder.json");
    // Parsed once and instantiated for each of the five towers.
    const auto holder = engine::ObjectTemplate::Parse(holderText, "map/towerholder.json");
    // Matched by index with ids 10051 to 10055; the first two share a kind.
    const char* kinds[] = {"TuTower", "TuTower", "BarbarianTower", "MagicianTower", "PaladinTower"};
    for (int i = 0; i < 5; ++i) {
        const int id = 10051 + i;
        SCOPED_TRACE(id);
        const auto tower = engine::ObjectTemplate::Parse(
            ReadText(kBundles / "tower" / (std::to_string(id) + ".json")), "tower/" + std::to_string(id));
        // Places the towers at x = -10, -5, 0, 5 and 10, behind the road as the camera sees it.
        const engine::Vector3 at{(static_cast<float>(i) - 2.0f) * 5.0f, 0.0f, 2.8f};
        holder->Instantiate(world).transform().SetPosition(at);
        engine::GameObject& made = tower->Instantiate(world);
        auto* kind = made.GetComponent<GameLogic::Map::Unit::Tower>();
        ASSERT_NE(kind, nullptr);
        EXPECT_STREQ(KindName(*kind), kinds[i]);
        // Disabled before any frame runs, so the tower's own logic stays out of the picture.
        kind->SetEnabled(false);
        made.transform().SetPosition(at);
        made.transform().SetLocalEulerAngles({0.0f, 200.0f, 0.0f});
        // This is the middle tower, at x = 0. The test sizes and opens the disc itself, since the
        // disabled tower is not there to do it.
        if (id == 10053) {
            engine::Transform* disc = kind->FieldOfViewTransform.Get();
            ASSERT_NE(disc, nullptr);
            disc->SetLocalScale({12.0f, 12.0f, 1.0f});
            disc->gameObject().SetActive(true);
        }
    }
    // Their soldiers on the road below them.
    for (int i = 0; i < 5; ++i) {
        // Matched by index with the towers above, so a soldier stands at the same x as its
        // barracks and nearer to the camera.
        const std::string_view paths[] = {TemplatePath::soldierZhanshi, TemplatePath::soldierZhanshi,
                                          TemplatePath::soldierYemanren, TemplatePath::soldierMofashi,
                                          TemplatePath::soldierShengjianshi};
        engine::GameObject& made = LoadShipped(paths[i])->Instantiate(world);
        made.GetComponent<GameLogic::Map::Unit::Soldier>()->SetEnabled(false);
        made.transform().SetPosition({(static_cast<float>(i) - 2.0f) * 5.0f, 0.0f, -0.4f});
        made.transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    }
    // Gives the models time to move on from their first pose.
    Frames(20);
    // Aims between the soldiers at z = -0.4 and the towers at z = 2.8, so both rows stay in view.
    Look({0.0f, 0.0f, 1.5f}, 43.0f, 30.0f);
    Shoot("barracks_looks_battle.png");
    Look({0.0f, 0.0f, 1.5f}, 16.0f, 40.0f);
    Shoot("barracks_looks_closeup.png");
}

}  // namespace
