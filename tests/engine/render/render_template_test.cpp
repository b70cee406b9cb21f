/*
 * Loads JSON object templates into a world and checks the render components, meshes, materials and
 * light that result. The component types have to be registered before a template can be parsed;
 * after that, Parse checks the text, Instantiate builds the objects, and a sync or render carries
 * their state into the scene. One test draws through OpenGL into an offscreen buffer and compares
 * pixels, while the others look only at objects and scene state. The remaining tests cover error
 * messages for bad fields, writing templates back out, and textures fetched through an installed
 * loader.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/GlRenderBackend.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Primitives.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/render/RenderComponents.hpp"
#include "engine/render/RenderScene.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/OffscreenFrame.hpp"
#include "tests/support/OffscreenGl.hpp"

namespace engine {
namespace {

// Used for both the GL buffer and the scene's screen size. They have to agree, because Pixel uses
// projected screen coordinates as indices into the frame read back.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A red unlit box in front of the camera, a lit grey cylinder beside it, and a dome around
// everything whose inside runs from green at the bottom to blue at the top.
const char* kScene = R"({
  "name": "scene",
  "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "fieldOfView": 60, "backgroundColor": "#000000"}]},
    {"name": "crate", "transform": {"position": [-2, 0, 0]},
     "components": [{"type": "MeshFilter", "mesh": "box"},
                    {"type": "MeshRenderer", "material": {"shader": "Unlit/Color", "_Color": "#FF0000"}}]},
    {"name": "post", "transform": {"position": [2, 0, 0]},
     "components": [{"type": "MeshFilter", "mesh": {"primitive": "cylinder", "segments": 48}},
                    {"type": "MeshRenderer", "material": {"_BaseColor": "#808080"}}]},
    {"name": "dome", "transform": {"scale": [60, 60, 60]},
     "components": [{"type": "MeshFilter",
                     "mesh": {"primitive": "sphere", "insideOut": true, "colors": ["#00FF00", "#0000FF"]}},
                    {"type": "MeshRenderer", "material": {"shader": "Unlit/Color"}}]}
  ]
})";

// scene_ is declared before world_, so instantiated components find a current scene and are
// destroyed before it.
class RenderTemplateTest : public ::testing::Test {
protected:
    // Runs once for each suite built on this fixture, derived ones included, so registration has
    // to bear being repeated within one process.
    static void SetUpTestSuite() { RegisterRenderComponents(); }

    RenderScene scene_;
    ManualClock clock_;
    World world_{clock_};
};

// backend_ is declared after gl_ and so is released first, while the GL context it was created in
// still exists.
class OffscreenRenderTemplateTest : public RenderTemplateTest {
protected:
    // The checks are here and not in a constructor because ASSERT macros need a function returning
    // void. A failure here keeps the test body from running without a context or a backend.
    void SetUp() override {
        ASSERT_TRUE(gl_.ok()) << gl_.error();
        backend_ = GlRenderBackend::Create();
        ASSERT_NE(backend_, nullptr);
        // Draw reads the picture after Render has returned, so the finished frame has to be kept.
        backend_->SetPreserveFrames(true);
        scene_.SetScreenSize(kWidth, kHeight);
    }

    // Samples the last drawn frame where a world point projects, so Draw has to run first and the
    // point has to be in view. For (-2, 0, -0.5) the depth is 9.5, where a 60 degree view is about
    // 10.97 units high, or 10.9 pixels per unit; the point lands near x = 80 - 22 = 58, y = 60.
    Color32 Pixel(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return frame_.At(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    // The order is fixed: the world advances one step, the scene draws that state, and only then
    // are the pixels copied into frame_ for Pixel.
    void Draw() {
        world_.Frame(1.0f / 30.0f);
        scene_.Render(*backend_);
        frame_ = wx_test::ReadFrame(*backend_);
    }

    OffscreenGl gl_{kWidth, kHeight};
    std::unique_ptr<GlRenderBackend> backend_;
    wx_test::Frame frame_;
};

TEST_F(OffscreenRenderTemplateTest, ATemplateOfPrimitivesDrawsEachInItsMaterialWhereTheCameraSeesIt) {
    LogCapture log;
    auto scene = ObjectTemplate::Parse(kScene, "scene.json");
    scene->Instantiate(world_);
    Draw();

    // The crate is a unit box at z = 0, so z = -0.5 is the face turned towards the camera. Unlit
    // red should arrive almost unchanged, and the margins only absorb rounding.
    const Color32 crate = Pixel({-2.0f, 0.0f, -0.5f});
    EXPECT_GT(crate.r, 250);
    EXPECT_LT(crate.g, 5);
    // Lit grey: darker than white, brighter than black, and neutral.
    const Color32 post = Pixel({2.0f, 0.0f, -0.5f});
    EXPECT_GT(post.r, 40);
    EXPECT_LT(post.r, 250);
    // The wide tolerance leaves room for a tinted light, while a strongly coloured post would
    // still fail.
    EXPECT_NEAR(post.r, post.b, 40);
    // The dome is seen from inside: greener low, bluer high.
    const Color32 low = Pixel({0.0f, -4.5f, 0.0f});
    const Color32 high = Pixel({0.0f, 4.5f, 0.0f});
    EXPECT_GT(low.g, low.b);
    EXPECT_GT(high.b, high.g);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RenderTemplateTest, PrimitiveNamesGiveTheSharedMeshesAndOptionsAMeshOfTheirOwnSharedByEqualOnes) {
    auto scene = ObjectTemplate::Parse(kScene, "scene.json");
    // Two instances of one template, to tell apart what they share from what each has for itself.
    GameObject& a = scene->Instantiate(world_);
    GameObject& b = scene->Instantiate(world_);
    const auto& crate = a.transform().Find("crate")->gameObject().GetComponent<MeshFilter>()->sharedMesh();
    // A bare name such as "box" gives the very mesh CreatePrimitive uses, compared by pointer.
    EXPECT_EQ(crate, Primitives::Shared(PrimitiveType::Cube));
    const auto* postA = a.transform().Find("post")->gameObject().GetComponent<MeshFilter>();
    const auto* postB = b.transform().Find("post")->gameObject().GetComponent<MeshFilter>();
    ASSERT_NE(postA->sharedMesh(), nullptr);
    // Equal options must lead to one mesh object, not two with the same content. The next check
    // makes sure it is not the stock cylinder, whose detail differs.
    EXPECT_EQ(postA->sharedMesh(), postB->sharedMesh());
    EXPECT_NE(postA->sharedMesh(), Primitives::Shared(PrimitiveType::Cylinder));
    // 48 segments: each side quad has its own vertices, plus two caps.
    EXPECT_EQ(postA->sharedMesh()->vertexCount(), 49 * 2 + 2 * (1 + 49));
    // Each renderer has a material of its own, so editing one leaves the other.
    auto* red = a.transform().Find("crate")->gameObject().GetComponent<MeshRenderer>();
    auto* other = b.transform().Find("crate")->gameObject().GetComponent<MeshRenderer>();
    // Meshes are shared between instances, materials are not.
    EXPECT_NE(red->sharedMaterial(), other->sharedMaterial());
    EXPECT_EQ(red->sharedMaterial()->color(), Color::red);
    EXPECT_EQ(red->sharedMaterial()->shader().name(), "Unlit/Color");
    // A template's material is the renderer's own: material() edits it in place. A clone shares
    // it until the clone edits its own.
    const std::shared_ptr<Material> own = red->sharedMaterial();
    // The same pointer afterwards shows that material() made no copy, since this renderer already
    // owns its material.
    red->material().SetColor(Color::green);
    EXPECT_EQ(red->sharedMaterial(), own);
    GameObject& copy = Instantiate(red->gameObject());
    auto* copied = copy.GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial(), own);
    // Here material() has to copy first, because the clone does not own what it shares. The
    // original therefore stays green while the clone turns blue.
    copied->material().SetColor(Color::blue);
    EXPECT_NE(copied->sharedMaterial(), own);
    EXPECT_EQ(own->color(), Color::green);
}

TEST_F(RenderTemplateTest, AnInsideOutMeshFacesInwardAndGradientsColourByHeight) {
    auto scene = ObjectTemplate::Parse(kScene, "scene.json");
    GameObject& root = scene->Instantiate(world_);
    // These are the mesh's local coordinates; the scale of 60 belongs to the transform and does
    // not show here.
    const Mesh& dome = *root.transform().Find("dome")->gameObject().GetComponent<MeshFilter>()->sharedMesh();
    ASSERT_EQ(dome.colors().size(), dome.vertices().size());
    for (std::size_t i = 0; i < dome.vertices().size(); ++i) {
        const Vector3& v = dome.vertices()[i];
        // The sphere is centred on the origin, so a vertex position doubles as the outward
        // direction and a negative dot product means the normal points in.
        EXPECT_LT(Vector3::Dot(dome.normals()[i], v), 0.0f) << "normal " << i << " points out";
        // A vertex at y = 0.25 has t = 0.75, which gives green 0.25 and blue 0.75.
        const float t = v.y + 0.5f;  // the unit sphere spans -0.5 .. 0.5
        EXPECT_NEAR(dome.colors()[i].g, 1.0f - t, 1e-4f);
        EXPECT_NEAR(dome.colors()[i].b, t, 1e-4f);
    }
    // The first triangle winds the other way round its inward normal.
    const auto& tri = dome.triangles();
    // GL decides which way a triangle faces from its winding and not from its normals, so turning
    // the normals alone would leave the inside culled. The cross product of two edges has to agree
    // with the stored inward normal.
    const Vector3 face = Vector3::Cross(dome.vertices()[tri[1]] - dome.vertices()[tri[0]],
                                        dome.vertices()[tri[2]] - dome.vertices()[tri[0]]);
    EXPECT_GT(Vector3::Dot(face, dome.normals()[tri[0]]), 0.0f);
}

// Each bad value is a load error that names the file, the object and the field.
struct BadField {
    // Also becomes the test's name, so it has to be unique and made of characters googletest
    // accepts in names.
    const char* what;
    // One complete JSON object, pasted as the only entry of the components array.
    const char* component;
    // A fragment the message must contain, not the full text, so the rest of the wording may
    // change.
    const char* expected;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BadField& c, std::ostream* os) {
    *os << c.what;
}

class BadRenderFieldTest : public RenderTemplateTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadRenderFieldTest, IsALoadErrorNamingTheFileTheObjectAndTheField) {
    const BadField& bad = GetParam();
    // The bad component sits on a child called "piece" and not on the root, so the error has to
    // name the nested object to pass.
    const std::string json =
        std::string(R"({"name": "root", "children": [{"name": "piece", "components": [)") + bad.component +
        "]}]}";
    // A try block rather than EXPECT_THROW, because the text of the message is what matters. An
    // exception of another type is not caught here and fails the test.
    try {
        // The path is only a label for messages: the JSON comes from the string, and no such file
        // is opened.
        ObjectTemplate::Parse(json, "assets/gamelogic/res/prefab/scene/broken.json");
        FAIL() << bad.what << " loaded";
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("assets/gamelogic/res/prefab/scene/broken.json"), std::string::npos)
            << message;
        EXPECT_NE(message.find("piece"), std::string::npos) << message;
        EXPECT_NE(message.find(bad.expected), std::string::npos) << message;
    }
}

// Each case has a single mistake, so the error can have only one cause. The segment case uses 2,
// one below the lowest allowed value of 3. To add a case, add a BadField with a new name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadRenderFieldTest,
    ::testing::Values(
        BadField{"UnknownPrimitive", R"({"type": "MeshFilter", "mesh": "cub"})",
                 "unknown primitive \"cub\" (one of box, sphere"},
        BadField{"OptionThePrimitiveLacks",
                 R"({"type": "MeshFilter", "mesh": {"primitive": "box", "segments": 8}})",
                 "a box has no option \"segments\""},
        BadField{"TooFewSegments", R"({"type": "MeshFilter", "mesh": {"primitive": "cone", "segments": 2}})",
                 "\"segments\" must be a whole number from 3 to 256"},
        BadField{"NeitherNameNorObject", R"({"type": "MeshFilter", "mesh": 5})",
                 "a mesh is a primitive name"},
        BadField{
            "UnknownGradientAxis",
            R"({"type": "MeshFilter", "mesh": {"primitive": "plane", "colors": ["#FFFFFF"], "colorAxis": "x"}})",
            "\"colorAxis\" must be"},
        BadField{"UnknownShader", R"({"type": "MeshRenderer", "material": {"shader": "Toon"}})",
                 "unknown shader \"Toon\""},
        BadField{"UnknownMaterialKey", R"({"type": "MeshRenderer", "material": {"_Colour": "#FFFFFF"}})",
                 "material \"_Colour\": unknown key"},
        BadField{"ColourThatIsNoColour", R"({"type": "MeshRenderer", "material": {"_Color": "#GG0000"}})",
                 "field \"material\""},
        BadField{"UnknownParticleShape", R"({"type": "ParticleSystem", "shape": "Box"})", "field \"shape\""}),
    [](const ::testing::TestParamInfo<BadField>& param) { return std::string(param.param.what); });

TEST_F(RenderTemplateTest, RendererFieldsLoadAndWriteBackTheSameTemplate) {
    const char* kEffects = R"({
      "name": "effects",
      "components": [
        {"type": "ParticleSystem", "playOnAwake": false, "rateOverTime": 4, "shape": "Sphere",
         "startColor": "#FFFFFF", "endColor": "#FFFFFF00", "startSize": 0.5,
         "material": {"shader": "Particles/Additive", "_MainTex": "builtin:soft-dot"}},
        {"type": "LineRenderer", "positions": [[0, 0, 0], [0, 2, 0]], "startWidth": 0.2, "loop": true},
        {"type": "Light", "intensity": 0.5, "color": "#FFFFFF"}
      ],
      "children": [{"name": "crate", "components": [
        {"type": "MeshFilter", "mesh": {"primitive": "sphere", "segments": 12, "rings": 6}},
        {"type": "MeshRenderer", "sortingOrder": 3, "material": {"shader": "Standard", "_Color": "#336699"}}]}]
    })";
    // The template is a temporary that is gone after this statement, while the objects it made
    // live on in the world.
    GameObject& root = ObjectTemplate::Parse(kEffects, "effects.json")->Instantiate(world_);
    auto* particles = root.GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->isPlaying()) << "playOnAwake is read before Awake";
    EXPECT_EQ(particles->shape, ParticleShape::Sphere);
    // The "builtin:" name must resolve to the shared texture object itself, not to a copy.
    EXPECT_EQ(particles->sharedMaterial()->mainTexture(), EffectMaterials::SoftDot());
    EXPECT_EQ(root.GetComponent<LineRenderer>()->positionCount(), 2);
    EXPECT_TRUE(root.GetComponent<LineRenderer>()->loop());

    // Compares the first written form with the second, not with the text above, because writing
    // may add or normalise fields the text leaves out. Anything lost or changed while loading the
    // written form shows up as a difference.
    nlohmann::json written = ObjectTemplate::Write(root);
    GameObject& again = ObjectTemplate::FromJson(written, "written.json")->Instantiate(world_);
    nlohmann::json rewritten = ObjectTemplate::Write(again);
    written.erase("name");  // each instance is named "...(Clone)"
    rewritten.erase("name");
    EXPECT_EQ(rewritten, written);
    const auto* filter = again.transform().Find("crate")->gameObject().GetComponent<MeshFilter>();
    // The sphere's options survive the round trip, so the reloaded crate finds the same shared
    // mesh.
    EXPECT_EQ(filter->sharedMesh(),
              root.transform().Find("crate")->gameObject().GetComponent<MeshFilter>()->sharedMesh());
    const auto* renderer = again.transform().Find("crate")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer->sortingOrder(), 3);
    // The last byte of #336699, so the colour came through without drifting by a step.
    EXPECT_EQ(renderer->sharedMaterial()->color().ToColor32().b, 0x99);
    EXPECT_EQ(written["components"][0]["material"]["_MainTex"], "builtin:soft-dot");
}

TEST_F(RenderTemplateTest, ALightSetsTheSceneLightWhileEnabledAndGivesTheOldOneBack) {
    // A copy taken before any light exists, to compare with once the light is switched off.
    const LightState before = scene_.light();
    GameObject& sun = world_.CreateGameObject("sun");
    sun.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});  // shining straight down
    Light& light = sun.AddComponent<Light>();
    light.SetIntensity(0.5f);
    light.SetColor(Color::white);
    scene_.SyncClients();
    // The scene stores the direction towards the light, the opposite of where it shines: shining
    // along -y gives +y here.
    EXPECT_NEAR(scene_.light().towardLight.y, 1.0f, 1e-5f);
    // White times intensity: 1.0 * 0.5.
    EXPECT_FLOAT_EQ(scene_.light().color.r, 0.5f);
    sun.transform().SetEulerAngles({0.0f, 0.0f, 0.0f});  // turned: now along +z
    scene_.SyncClients();
    EXPECT_NEAR(scene_.light().towardLight.z, -1.0f, 1e-5f);
    // No sync follows, so disabling must restore the old light at once.
    light.SetEnabled(false);
    EXPECT_EQ(scene_.light().towardLight, before.towardLight);
    EXPECT_EQ(scene_.light().color, before.color);
}

TEST_F(RenderTemplateTest, ATexturePathIsAskedOfTheInstalledLoaderAndAMissingOneDrawsWithout) {
    auto picture = std::make_shared<Texture2D>(2, 2);
    std::vector<std::string> asked;
    // Installed before Parse, so that the material fields below can find it. It captures locals by
    // reference.
    RenderAssets::SetTextureLoader([&](const std::string& path) -> std::shared_ptr<Texture2D> {
        asked.push_back(path);
        return path == "assets/gamelogic/res/test/swatch.png" ? picture : nullptr;
    });
    LogCapture log;
    const char* kTextured = R"({"name": "t", "components": [
        {"type": "MeshFilter", "mesh": "quad"},
        {"type": "MeshRenderer", "material": {"_MainTex": "assets/gamelogic/res/test/swatch.png"}}],
      "children": [{"name": "missing", "components": [
        {"type": "MeshRenderer", "material": {"_MainTex": "assets/gamelogic/res/test/none.png"}}]}]})";
    GameObject& root = ObjectTemplate::Parse(kTextured, "t.json")->Instantiate(world_);
    // Taken out before the captured locals go out of scope, or a later load in this process would
    // call into a dead stack frame.
    RenderAssets::SetTextureLoader(nullptr);
    EXPECT_EQ(root.GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), picture);
    // The texture was made without this name, so loading must have set it.
    EXPECT_EQ(picture->name, "assets/gamelogic/res/test/swatch.png") << "named after its path";
    auto* missing = root.transform().Find("missing")->gameObject().GetComponent<MeshRenderer>();
    EXPECT_EQ(missing->sharedMaterial()->mainTexture(), nullptr);
    EXPECT_TRUE(log.Contains("assets/gamelogic/res/test/none.png"));
    // A missing texture is reported by its path, but below error level, and the object still
    // loads.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
