#pragma once

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

// A stack of state callbacks: the state on top runs when the machine is stepped.
class FSM {
public:
    using FSMState = std::function<void(FSM&, engine::GameObject&)>;

    // Runs the state on top, if there is one. The state may push or pop states meanwhile.
    void Update(engine::GameObject& unit) {
        if (stateStack.empty() || !stateStack.back())
            return;
        // A copy: the state may pop itself while it runs.
        const FSMState state = stateStack.back();
        state(*this, unit);
    }
    void pushState(FSMState state) { stateStack.push_back(std::move(state)); }
    void popState() {
        if (!stateStack.empty())
            stateStack.pop_back();
    }
    void ClearState() { stateStack.clear(); }
    std::size_t size() const noexcept { return stateStack.size(); }

private:
    std::vector<FSMState> stateStack;
};
