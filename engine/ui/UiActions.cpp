/*
 * Keeps one process-wide list of named actions and runs the calls that templates bind to events.
 * Invoke resolves a call's target and method through Find, then runs the action under Guarded.
 */
#include "engine/ui/UiActions.hpp"

#include <map>
#include <utility>

#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct Entry {
    std::type_index type;
    std::string method;
    UiActions::Action action;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void UiActions::Add(std::type_index type, std::string method, Action action) {
    for (Entry& e : Entries())
        if (e.type == type && e.method == method) {
            // Registering the same type and method again replaces the action, so no pair appears
            // twice.
            e.action = std::move(action);
            return;
        }
    Entries().push_back({type, std::move(method), std::move(action)});
}

const UiActions::Action* UiActions::Find(const Component& target, std::string_view method) {
    // The target's dynamic type must match exactly: an action registered for a base class is not
    // found for a derived one.
    const std::type_index type = typeid(target);
    for (const Entry& e : Entries())
        if (e.type == type && e.method == method)
            return &e.action;
    return nullptr;
}

void UiActions::Invoke(const std::vector<UiCall>& calls, const Object& owner, const char* hook) {
    const ObjectId self = owner.Id();
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (!Object::IsAlive(self))
            return;
        // Copied: an action may change the list it came from.
        const UiCall call = calls[i];
        Component* target = call.target.Get();
        if (!target)
            continue;
        const Action* action = Find(*target, call.method);
        if (!action) {
            Log::Warning(owner.DebugName() + ": " + hook + ": no action \"" + call.method + "\" to call");
            continue;
        }
        // Find points into the registry's list; the copy outlives an Add made while the action
        // runs.
        const Action run = *action;
        Guarded(owner, hook, [&] { run(*target, call.argument.Get()); });
    }
}

}  // namespace engine
