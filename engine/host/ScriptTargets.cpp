/*
 * Turns a script's object path into a screen position, or into a message that says why there is
 * none. FindScriptTarget walks the path one part at a time, with Pick choosing among the roots and
 * then among the children of the object found so far. The object reached must be active, and its
 * position comes from its rectangle or else from the main camera.
 */
#include "engine/host/ScriptTargets.hpp"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

ScriptTarget Missing(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

// What a failed step shows of the objects it could have meant.
constexpr std::size_t kNamesShown = 8;

// Lists at most kNamesShown names: with ten candidates it gives eight and then ", ...", with
// exactly eight no dots. Null entries are not counted.
std::string NamesOf(const std::vector<GameObject*>& candidates) {
    std::string names;
    std::size_t shown = 0;
    for (const GameObject* object : candidates) {
        if (object == nullptr)
            continue;
        if (shown++ == kNamesShown) {
            names += ", ...";
            break;
        }
        names += (names.empty() ? "" : ", ") + QuoteShort(object->name());
    }
    return names.empty() ? "none" : names;
}

// The index-th of the candidates called name, or why there is none.
GameObject* Pick(const std::vector<GameObject*>& candidates, const ObjectPath::Part& part,
                 const std::string& under, std::string& problem) {
    int seen = 0;
    for (GameObject* object : candidates) {
        if (object == nullptr || object->name() != part.name)
            continue;
        // The index counts only objects with this name, from 0: Row[2] is the third Row, whatever
        // other siblings stand between.
        if (seen++ == part.index)
            return object;
    }
    // The loop has run to its end here, so seen is the full number of matches and tells a wrong
    // name from an index that is too high.
    const std::string where = under.empty() ? "the scene" : QuoteShort(under, 100);
    const std::string name = QuoteShort(part.name);
    if (seen == 0)
        problem = fmt::format("{} has no {} called {} (there are {})", where,
                              under.empty() ? "root object" : "child", name, NamesOf(candidates));
    else
        problem = fmt::format("{} has {} called {}, none with the index {}", where,
                              seen == 1 ? std::string("one") : std::to_string(seen), name, part.index);
    return nullptr;
}

std::vector<GameObject*> Children(const GameObject& parent) {
    std::vector<GameObject*> out;
    for (Transform* child : parent.transform().children())
        out.push_back(&child->gameObject());
    return out;
}

}  // namespace

ScriptTarget FindScriptTarget(const World& world, const ObjectPath& path) {
    GameObject* object = nullptr;
    std::string walked;
    std::string problem;
    for (const ObjectPath::Part& part : path.parts) {
        object = Pick(object ? Children(*object) : world.Roots(), part, walked, problem);
        if (object == nullptr)
            return Missing(problem);
        // The path so far is kept for Pick's message. Index 0 is left out, so Menu[0]/Row[2] reads
        // as Menu/Row[2].
        walked += (walked.empty() ? "" : "/") + part.name;
        if (part.index > 0)
            walked += fmt::format("[{}]", part.index);
    }
    if (object == nullptr)
        return Missing("the path is empty");
    if (!object->activeInHierarchy())
        return Missing("the object is inactive");
    if (const RectTransform* rect = object->GetComponent<RectTransform>()) {
        const Rect r = rect->WorldRect();
        // The centre: x 100 with width 40 gives 120.
        return {Vector2(r.x + r.width / 2.0f, r.y + r.height / 2.0f), {}};
    }
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return Missing("there is no main camera to show where it is");
    const Vector3 screen = camera->WorldToScreenPoint(object->transform().position());
    // Checked before ToVector2 drops z, the only sign that the point is not in front of the
    // camera.
    if (screen.z <= 0.0f)
        return Missing("it is behind the main camera");
    return {screen.ToVector2(), {}};
}

}  // namespace engine
