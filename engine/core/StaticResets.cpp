/*
 * Keeps one process-wide list of named reset callbacks behind a mutex. The list is sorted as
 * entries go in, so running or listing them is a plain walk from front to back. The callbacks
 * themselves run on a copy, outside the lock.
 */
#include "engine/core/StaticResets.hpp"

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Entry {
    StaticLayer layer;
    std::string name;
    std::function<void()> reset;
};

// Function-local, so registrations from other files' static initialisers find it built.
struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;  // kept in run order
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// A higher layer sorts first, then names ascend: a Game (5) entry "b" runs before a Data (4) entry
// "a".
bool RunsBefore(const Entry& a, const Entry& b) {
    if (a.layer != b.layer)
        return a.layer > b.layer;
    return a.name < b.name;
}

}  // namespace

bool StaticResets::Register(StaticLayer layer, std::string name, std::function<void()> reset) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    auto& entries = registry.entries;
    // The name alone is the key, so registering it again under another layer moves the entry
    // instead of leaving two.
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; }),
        entries.end());
    Entry entry{layer, std::move(name), std::move(reset)};
    // std::move is only a cast here: the entry is emptied inside insert, after upper_bound has
    // compared it.
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry, RunsBefore), std::move(entry));
    return true;
}

std::vector<std::string> StaticResets::ResetAll() {
    std::vector<Entry> entries;
    {
        Registry& registry = TheRegistry();
        std::lock_guard lock(registry.mutex);
        entries = registry.entries;  // a reset may register (first use) without deadlocking
    }
    std::vector<std::string> failed;
    for (const Entry& entry : entries) {
        try {
            entry.reset();
        } catch (const std::exception& e) {
            failed.push_back(entry.name + ": " + e.what());
        } catch (...) {
            failed.push_back(entry.name + ": an exception that is not a std::exception");
        }
    }
    return failed;
}

std::vector<std::string> StaticResets::Names() {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    std::vector<std::string> names;
    for (const Entry& entry : registry.entries)
        names.push_back(entry.name);
    return names;
}

}  // namespace engine
