#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The layer a static manager lives in. Resets run from the top layer down, so a manager may
// still talk to the managers below it (unsubscribe from the events, destroy its pooled objects)
// while it forgets its own state.
// FrameworkCore holds what the rest of the framework calls into (events, the local environment).
enum class StaticLayer { Engine = 0, Formats, FrameworkCore, Framework, Data, Game, Startup };

// Every static manager's way back to the state of a fresh process, registered once from the
// manager's own source file. The test runner forgets them all after each test, so a new static
// cannot carry one test's state into the next.
class StaticResets final {
public:
    // Returns true, so a namespace-scope constant can register at static initialisation. A second
    // registration under the same name replaces the first.
    static bool Register(StaticLayer layer, std::string name, std::function<void()> reset);

    // Runs every reset, the highest layer first and by name within a layer. A reset that throws
    // does not stop the others; returns the names of those that threw, with what they said.
    static std::vector<std::string> ResetAll();

    // The registered names in the order ResetAll runs them.
    static std::vector<std::string> Names();
};

}  // namespace engine
