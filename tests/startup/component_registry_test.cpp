// Every component type the game registers at start-up survives a template: added to an object,
// written, read back, instantiated, it comes back with every declared field as it was. And every
// component class of the game's layers is registered, or named below with the reason it is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.hpp"
#include "engine/assets/ObjectTemplate.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/World.hpp"
#include "startup/FrameworkHooks.hpp"

namespace {

namespace fs = std::filesystem;

// Both tests read ComponentRegistry::All(), so the start-up hooks run once for the whole suite,
// before the first test body.
class ComponentRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFrameworkHooks(); }
};

// Searches the object's component list in order and gives the first entry whose "type" matches, or
// null when there is no list or no match. An entry without a type reads as "". The pointer points
// into the JSON passed in, so that document must outlive it and stay unmodified while it is used.
const nlohmann::json* ComponentNode(const nlohmann::json& object, const std::string& type) {
    const auto components = object.find("components");
    if (components == object.end())
        return nullptr;
    for (const nlohmann::json& component : *components)
        if (component.value("type", "") == type)
            return &component;
    return nullptr;
}

TEST_F(ComponentRegistryTest, EveryRegisteredTypeComesBackFromATemplateFieldByField) {
    const std::vector<const engine::ComponentType*> types = engine::ComponentRegistry::All();
    // Guards the loop below: with an empty or nearly empty registry it would check next to nothing
    // and still pass.
    ASSERT_GT(types.size(), 50u);
    for (const engine::ComponentType* type : types) {
        SCOPED_TRACE(type->name);
        // Each type gets its own clock and world, so one probe cannot affect the next. The clock
        // is declared first because the world is built on it, and locals are destroyed in reverse
        // order.
        engine::ManualClock clock;
        engine::World world{clock};
        // Inactive, so no component wakes up and reaches for the rest of the game.
        engine::GameObject& original = world.CreateGameObject("Probe");
        original.SetActive(false);
        type->add(original);

        const nlohmann::json written = engine::ObjectTemplate::Write(original);
        const nlohmann::json* before = ComponentNode(written, type->name);
        // Fatal on purpose, since the pointer is dereferenced next. It ends the whole test,
        // whereas a missing field below is only recorded and the loop goes on.
        ASSERT_NE(before, nullptr) << "not written: " << written.dump();
        for (const engine::FieldInfo& field : type->fields)
            EXPECT_TRUE(before->contains(field.name)) << "the field " << field.name << " is not written";

        std::shared_ptr<const engine::ObjectTemplate> layout;
        try {
            // A throw here is recorded as a failure of this type alone. The loop then moves on, so
            // one run can report several types that do not read back.
            layout = engine::ObjectTemplate::FromJson(written, type->name + ".json");
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the written template does not read back: " << e.what() << "\n"
                          << written.dump();
            continue;
        }
        const engine::GameObject& copy = layout->Instantiate(world);
        const nlohmann::json rewritten = engine::ObjectTemplate::Write(copy);
        const nlohmann::json* after = ComponentNode(rewritten, type->name);
        ASSERT_NE(after, nullptr) << "the instance lacks the component: " << rewritten.dump();
        // A field absent from one side reads as JSON null and so differs from a real value. Absent
        // from both it would compare equal, but the contains check above has already reported that
        // case.
        for (const engine::FieldInfo& field : type->fields)
            EXPECT_EQ(after->value(field.name, nlohmann::json()), before->value(field.name, nlohmann::json()))
                << "the field " << field.name << " changed";
        // The field loop names the culprit. This comparison of the whole documents also catches
        // differences outside the declared fields, such as an extra component or another key of
        // the object. Only the name is overwritten, because it is expected to differ.
        nlohmann::json renamed = rewritten;
        renamed["name"] = written["name"];  // an instance is named "<name>(Clone)"
        EXPECT_EQ(renamed, written);
    }
}

// Component classes that no template may name, each with its reason.
const std::map<std::string, std::string> kNotRegistered = {
    {"Component", "the base of every component"},
    {"Behaviour", "a base: components that can be enabled"},
    {"Transform", "every object has one; templates give it as \"transform\""},
    {"Graphic", "the base of the screen toolkit's drawn widgets"},
    {"Selectable", "the base of the screen toolkit's controls"},
    {"LayoutGroup", "the base of the layout groups"},
    {"HorizontalOrVerticalLayoutGroup", "the base of the horizontal and vertical layout groups"},
    {"Renderer", "the base of the renderers"},
    {"Collider", "the base of the colliders"},
    {"UIView", "the base of the screens, which register themselves"},
    {"SceneSingleton", "the base of the scene's one-of-a-kind components"},
    {"GameEntity", "the base of the battle units; templates name a unit's kind"},
    {"GoapAction", "the base of the planner's actions; templates name each action"},
    {"GoapAgentBase", "the base of the two planner agents; templates name the agent"},
    {"HeroElementSpirit", "the base of the element spirits; templates name the spirit"},
    {"BaseEffect", "the base of the effects that count their life; templates name the kind"},
    {"ArcShell", "the base of the lobbed shells; templates name the kind"},
    {"ReachingLine", "the base of the lines that run out to a unit; templates name the kind"},
    {"UnitVisualEffect", "the base of the visuals that stay on a unit; templates name the kind"},
    {"FlyingCoin", "the base of the coin and the debris; templates name the kind"},
    {"AudioSource", "the sound manager makes its voices in code"},
    {"QuadRenderer", "made and driven by code; no template names it"},
    {"Loom", "the main-thread queue's object, made by code"},
    {"SkillListEntry", "the base of the two skill lists' entries; templates name the entry"},
    {"ThreadManager", "the thread manager's object, made by code"},
    {"TaskManager", "the task runner's object, made by code"},
    {"PluginManager", "the plug-in holder's object, made by code"},
    {"RewardedAdControl", "the ad control's object, made by code"},
    {"NewPlayerHelpControl", "the dormant tutorial's object, made by code on first use"},
    {"UpdateProgressView", "the start-up builds the content update's view in code, before any bundle"},
    {"WuXingModePanel", "the base of the element screen's mode panels; templates name the mode"},
    {"WuXingShowInfo", "the base of the element screen's info cards; templates name the card"},
    {"WuXingShowInfoElements", "the base of the element screen's first two cards; templates name the card"},
};

// Comments go first because the class pattern works on plain text and would also match a
// commented-out class. Each one becomes a space rather than nothing, so the words on either side
// of a block comment do not run together. The lazy match ends a block comment at its first closing
// mark.
std::string WithoutComments(const std::string& text) {
    static const std::regex comments(R"(//[^\n]*|/\*[\s\S]*?\*/)");
    return std::regex_replace(text, comments, " ");
}

// Class name -> the names of its bases, from every header of the game's layers.
std::map<std::string, std::vector<std::string>> ClassBases() {
    // Group 1 is the class name and group 2 the text between the colon and the opening brace.
    // Forward declarations and classes without bases do not match, and neither do structs. A
    // scoped enum with an underlying type does match, but its "base" is an integer type, which
    // never leads to Component.
    static const std::regex head(R"(\bclass\s+(\w+)(?:\s+final)?\s*:\s*([^{;]+)\{)");
    static const std::regex access(R"(\b(public|protected|private|virtual)\b)");
    std::map<std::string, std::vector<std::string>> bases;
    for (const char* layer :
         {"engine", "formats", "data", "framework", "game", "units", "screens", "startup"}) {
        const fs::path folder = fs::path(WX_SOURCE_ROOT) / layer;
        // A layer without a folder is skipped, because the recursive iterator would throw on a
        // missing path.
        if (!fs::is_directory(folder))
            continue;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            if (file.path().extension() != ".hpp")
                continue;
            std::ifstream in(file.path());
            const std::string text = WithoutComments(
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
                // The key is the bare class name without its namespace, so classes of the same
                // name in different headers add their bases to one list.
                std::vector<std::string>& list = bases[(*it)[1]];
                std::string all = std::regex_replace((*it)[2].str(), access, " ");
                std::size_t start = 0;
                while (start <= all.size()) {
                    const std::size_t comma = all.find(',', start);
                    std::string base =
                        all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                    // The template arguments must be cut before the namespace. From
                    // "engine::Holder<data::Item>" this leaves "engine::Holder" and then "Holder";
                    // searching for the last "::" first would leave "Item>".
                    base = base.substr(0, base.find('<'));
                    if (const std::size_t colons = base.rfind("::"); colons != std::string::npos)
                        base = base.substr(colons + 2);
                    // Trims both ends. For an all-blank piece the first erase gets npos as its
                    // length and clears the string; the second then finds npos, which plus one
                    // wraps to 0, so erasing from there is valid and the empty piece is dropped
                    // below.
                    base.erase(0, base.find_first_not_of(" \t\n"));
                    base.erase(base.find_last_not_of(" \t\n") + 1);
                    if (!base.empty())
                        list.push_back(base);
                    // The last piece has no comma after it. Without this break, npos + 1 would
                    // wrap start back to 0 and the loop would never end.
                    if (comma == std::string::npos)
                        break;
                    start = comma + 1;
                }
            }
        }
    }
    return bases;
}

TEST_F(ComponentRegistryTest, EveryComponentClassOfTheGamesLayersIsRegisteredOrNamedAsNeverInATemplate) {
    const auto bases = ClassBases();
    std::set<std::string> components{"Component"};
    // Collects the direct and indirect descendants of Component by repeating passes until one adds
    // nothing. The map is sorted by name, so a derived class can come before its base: with Apple
    // : Middle and Middle : Component, the first pass adds Middle, the second Apple, and the third
    // ends the loop. Only a new insertion counts as growth, so the loop must terminate.
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [name, list] : bases)
            for (const std::string& base : list)
                if (components.count(base) && components.insert(name).second)
                    grew = true;
    }
    // If the source root or the class pattern stopped matching, the set would hold little more
    // than the seeded Component, and the checks below would say little about the headers.
    ASSERT_GT(components.size(), 50u) << "the header scan finds no components";

    std::set<std::string> registered;
    for (const engine::ComponentType* type : engine::ComponentRegistry::All())
        registered.insert(type->name);
    // Each component class must be in exactly one place, the registry or the table. A class in
    // both fails as well, so the table cannot keep an exemption that is no longer needed.
    for (const std::string& name : components) {
        if (kNotRegistered.count(name))
            EXPECT_FALSE(registered.count(name)) << name << " is registered now: drop it from the table";
        else
            EXPECT_TRUE(registered.count(name))
                << "the component " << name << " is not registered for templates";
    }
    // The opposite direction: a table entry whose class was renamed, removed or no longer derives
    // from Component fails here. The entry for Component itself passes because the set was seeded
    // with it.
    for (const auto& [name, why] : kNotRegistered)
        EXPECT_TRUE(components.count(name))
            << name << " is no component class any more: drop it from the table";
}

}  // namespace
