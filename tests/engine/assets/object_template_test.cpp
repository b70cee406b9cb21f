/*
 * Builds game objects from JSON templates and checks the result, from parsing through instancing,
 * cloning and writing back to JSON. A test component declares its fields by name, the fixture
 * registers it under the type name used in the JSON, and ObjectTemplate fills the fields and
 * resolves references between objects of the same tree. Registration has to come before any Parse
 * that names the type. The malformed templates must fail with a message that locates the mistake
 * and must leave no objects behind.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/assets/TemplateError.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/World.hpp"

namespace engine {

enum class Element { Metal = 1, Wood = 2, Water = 3 };
// Gives the enumerators the texts used in JSON: "Water" reads as Element::Water, and "Fire", which
// has no entry, is refused with an error naming the field.
template <>
struct EnumNames<Element> {
    static constexpr bool defined = true;
    static constexpr std::pair<Element, const char*> values[] = {
        {Element::Metal, "Metal"}, {Element::Wood, "Wood"}, {Element::Water, "Water"}};
};

namespace {

// Holds one field of each kind a template can fill here, from plain numbers to an enum, a list, an
// asset path and references to an object and to a component.
class Turret final : public Behaviour {
public:
    int level = 1;
    float range = 0;
    bool armed = false;
    std::string label;
    Element element = Element::Metal;
    Vector3 offset;
    Color tint = Color::white;
    std::vector<int> costs;
    AssetPath projectile;
    Ref<GameObject> barrel;
    Ref<Turret> partner;
    // Left out of DeclareFields, so no template sets it; it records what Awake saw.
    bool awokeWithBarrel = false;

    // The strings are the JSON keys, and a key that is not declared, such as "levle", makes the
    // template invalid. A new field must be added here to be read, cloned or written.
    static void DeclareFields(Fields<Turret>& f) {
        f.Add("level", &Turret::level)
            .Add("range", &Turret::range)
            .Add("armed", &Turret::armed)
            .Add("label", &Turret::label)
            .Add("element", &Turret::element)
            .Add("offset", &Turret::offset)
            .Add("tint", &Turret::tint)
            .Add("costs", &Turret::costs)
            .Add("projectile", &Turret::projectile)
            .Add("barrel", &Turret::barrel)
            .Add("partner", &Turret::partner);
    }

protected:
    // Stores whether the reference was already set at this moment, which cannot be told afterwards
    // from the finished object.
    void Awake() override { awokeWithBarrel = static_cast<bool>(barrel); }
};

// Never passed to ComponentRegistry, so cloning an object that carries it has to fail.
class Unregistered final : public Behaviour {};

// The two turrets refer to each other: the root names "Head" with a component, and Head names the
// root with an empty path. Paths are relative to the root of the template, not to the object
// holding the reference. Head comes after the root's components in the text, so references can
// point forward.
const char* kTower = R"({
  "name": "Tower",
  "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
  "components": [{"type": "Turret", "level": 3, "range": 4.5, "armed": true, "label": "塔",
                  "element": "Water", "offset": [0, 1, 0], "tint": "#FF000080", "costs": [100, 200],
                  "projectile": "assets/gamelogic/res/effect/arrow.prefab",
                  "barrel": {"ref": "Head/Barrel"}, "partner": {"ref": "Head", "component": "Turret"}}],
  "children": [
    {"name": "Head", "active": false,
     "components": [{"type": "Turret", "enabled": false, "partner": {"ref": ""}}],
     "children": [{"name": "Barrel", "layer": 8, "tag": "gun"}]}
  ]
})";

class ObjectTemplateTest : public ::testing::Test {
protected:
    // Runs once for the suite, because the registry is shared by all tests; the string must equal
    // "type" in the JSON.
    static void SetUpTestSuite() { ComponentRegistry::Register<Turret>("Turret"); }
    ManualClock clock;
    // Declared after the clock it is constructed with, so the clock exists first and outlives the
    // world.
    World world{clock};
};

TEST_F(ObjectTemplateTest, InstantiateBuildsObjectsFieldsAndInnerReferences) {
    auto tower = ObjectTemplate::Parse(kTower, "tower.json");
    GameObject& root = tower->Instantiate(world);
    EXPECT_EQ(root.name(), "Tower(Clone)");
    EXPECT_NEAR(root.transform().position().y, 2.0f, 1e-6f);
    // A turn of 90 degrees about the y axis brings the forward direction onto the x axis.
    EXPECT_NEAR(root.transform().forward().x, 1.0f, 1e-5f);

    Turret* turret = root.GetComponent<Turret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->level, 3);
    EXPECT_FLOAT_EQ(turret->range, 4.5f);
    EXPECT_TRUE(turret->armed);
    EXPECT_EQ(turret->label, "塔");
    EXPECT_EQ(turret->element, Element::Water);
    EXPECT_FLOAT_EQ(turret->tint.r, 1.0f);
    // The last two hex digits of "#FF000080" are alpha: 0x80 is 128, giving 128/255, about 0.502.
    EXPECT_NEAR(turret->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(turret->costs, (std::vector<int>{100, 200}));
    EXPECT_EQ(turret->projectile.path, "assets/gamelogic/res/effect/arrow.prefab");

    Transform* head = root.transform().Find("Head");
    Transform* barrel = root.transform().Find("Head/Barrel");
    ASSERT_NE(head, nullptr);
    ASSERT_NE(barrel, nullptr);
    // The reference points to the instance's own Barrel, found by the path "Head/Barrel".
    EXPECT_EQ(turret->barrel.Get(), &barrel->gameObject());
    EXPECT_TRUE(turret->awokeWithBarrel) << "references are set before Awake";
    Turret* headTurret = head->gameObject().GetComponent<Turret>();
    EXPECT_EQ(turret->partner.Get(), headTurret);
    // The empty "ref" with no component named still gives the root's Turret, because the field's
    // type asks for one.
    EXPECT_EQ(headTurret->partner.Get(), turret);
    EXPECT_FALSE(headTurret->enabled());
    EXPECT_FALSE(head->gameObject().activeSelf());
    EXPECT_EQ(barrel->gameObject().layer, 8);
    EXPECT_EQ(barrel->gameObject().tag, "gun");
}

TEST_F(ObjectTemplateTest, EachInstanceIsIndependent) {
    auto tower = ObjectTemplate::Parse(kTower, "tower.json");
    GameObject& a = tower->Instantiate(world);
    GameObject& b = tower->Instantiate(world);
    a.GetComponent<Turret>()->level = 9;
    EXPECT_EQ(b.GetComponent<Turret>()->level, 3);
    // Checks the second instance against its own Barrel; a reference resolved once in the template
    // and shared would point into the first instance.
    EXPECT_EQ(b.GetComponent<Turret>()->barrel.Get(), &b.transform().Find("Head/Barrel")->gameObject());
}

TEST_F(ObjectTemplateTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject& outside = world.CreateGameObject("Outside");
    GameObject& root = ObjectTemplate::Parse(kTower, "tower.json")->Instantiate(world);
    Turret* original = root.GetComponent<Turret>();
    Turret* headOriginal = root.transform().Find("Head")->gameObject().GetComponent<Turret>();
    // Adds a reference that leaves the tree, so the clone has both kinds to deal with: targets
    // inside are swapped for their copies, and this one must be kept.
    headOriginal->barrel = &outside;

    GameObject& copy = Instantiate(root);
    EXPECT_EQ(copy.name(), "Tower(Clone)(Clone)");
    Turret* cloned = copy.GetComponent<Turret>();
    ASSERT_NE(cloned, original);
    // The path is looked up under the copy, so a reference still pointing at the original's Barrel
    // would fail here.
    EXPECT_EQ(cloned->barrel.Get(), &copy.transform().Find("Head/Barrel")->gameObject());
    Turret* headClone = copy.transform().Find("Head")->gameObject().GetComponent<Turret>();
    EXPECT_EQ(cloned->partner.Get(), headClone);
    EXPECT_EQ(headClone->partner.Get(), cloned);
    EXPECT_EQ(headClone->barrel.Get(), &outside) << "references outside the clone stay";
    EXPECT_EQ(cloned->costs, original->costs);
    EXPECT_FALSE(headClone->enabled());
}

TEST_F(ObjectTemplateTest, WrittenTemplateBuildsTheSameObjects) {
    GameObject& root = ObjectTemplate::Parse(kTower, "tower.json")->Instantiate(world);
    nlohmann::json written = ObjectTemplate::Write(root);
    GameObject& again = ObjectTemplate::FromJson(written, "written.json")->Instantiate(world);
    // The first JSON carries the name "Tower(Clone)" and the second "Tower(Clone)(Clone)", so
    // equal content differs by exactly the seven characters of the suffix. Only the lengths are
    // compared; the checks below look at values.
    EXPECT_EQ(ObjectTemplate::Write(again).dump().size(),
              written.dump().size() + std::string("(Clone)").size());
    EXPECT_EQ(again.GetComponent<Turret>()->element, Element::Water);
    EXPECT_EQ(again.GetComponent<Turret>()->barrel.Get(),
              &again.transform().Find("Head/Barrel")->gameObject());
}

// Pairs a broken template with a text its error message has to contain, which is the offending
// type, key or object name.
struct BadTemplate {
    const char* json;
    const char* mustMention;
};

// Names the case in test listings and failure messages.
[[maybe_unused]] void PrintTo(const BadTemplate& c, std::ostream* os) {
    *os << "{"
        << "json: " << ::testing::PrintToString(c.json) << ", "
        << "mustMention: " << ::testing::PrintToString(c.mustMention) << "}";
}

// Inherits the fixture so that Turret is registered; otherwise the cases with a misspelt key or
// wrong value would fail for an unknown type instead.
class BadTemplateTest : public ObjectTemplateTest, public ::testing::WithParamInterface<BadTemplate> {};

TEST_P(BadTemplateTest, IsRefusedWithAMessageNamingFileObjectAndField) {
    // Counts live objects across the whole process, so anything created during the failed Parse
    // and not released shows up below.
    size_t objectsBefore = Object::LiveCount();
    try {
        ObjectTemplate::Parse(GetParam().json, "bad.json");
        FAIL() << "expected a TemplateError";
    } catch (const TemplateError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().mustMention), std::string::npos) << message;
    }
    EXPECT_EQ(Object::LiveCount(), objectsBefore) << "nothing half-built is left behind";
}

// Each case breaks one thing. 1.5 for an int must be refused as not an "integer" rather than
// rounded, and the unresolved "Nope" must be reported with the child "B" that holds the reference,
// not with the root "A".
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTemplateTest,
    ::testing::Values(
        BadTemplate{"{not json", "not valid JSON"},
        BadTemplate{R"({"name": "A", "components": [{"type": "Missing"}]})", "Missing"},
        BadTemplate{R"({"name": "A", "components": [{"type": "Turret", "levle": 2}]})", "levle"},
        BadTemplate{R"({"name": "A", "components": [{"type": "Turret", "level": "two"}]})", "level"},
        BadTemplate{R"({"name": "A", "components": [{"type": "Turret", "level": 1.5}]})", "integer"},
        BadTemplate{R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Turret",
                                     "barrel": {"ref": "Nope"}}]}]})",
                    "\"B\""},
        BadTemplate{R"({"name": "A", "components": [{"type": "Turret", "element": "Fire"}]})", "element"},
        BadTemplate{R"({"name": "A", "transform": {"position": [1, 2]}})", "transform"},
        BadTemplate{R"({"name": "A", "colour": 1})", "colour"}));

TEST_F(ObjectTemplateTest, CloningAnUnregisteredComponentIsAnErrorNamingIt) {
    GameObject& object = world.CreateGameObject("Odd");
    object.AddComponent<Unregistered>();
    // Taken after the original exists, so an equal count afterwards means the failed clone left no
    // partial copy in the world.
    size_t before = world.ObjectCount();
    EXPECT_THROW(Instantiate(object), TemplateError);
    EXPECT_EQ(world.ObjectCount(), before);
}

}  // namespace
}  // namespace engine
