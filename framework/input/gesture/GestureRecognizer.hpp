#pragma once

#include <cstdint>
#include <vector>

#include "framework/input/Finger.hpp"
#include "framework/input/gesture/GestureEnum.hpp"

namespace GameLib::GameInput::Gesture {

// The fingers collected in one frame, in collection order. The records belong to the input
// manager; a recogniser reads them during its update only.
using FingerList = std::vector<Finger*>;

// Base of the gesture recognisers. Each frame that collected fingers, the input manager hands
// the same list to every registered recogniser (none consumes fingers); a recogniser whose
// check accepts the list executes on it and reports through its callbacks. Callbacks that are
// unset are skipped.
class GestureRecognizer {
public:
    GestureRecognizer() = default;
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // Set by each subclass's constructor.
    GestureEnum name = GestureEnum::None;

    // How many fingers the gesture needs, exactly.
    virtual std::int32_t getNeedFingerCount() const { return 1; }
    // Whether this frame's fingers make the gesture; subclasses may record what they measured.
    virtual bool check(const FingerList& fingers);
    // Reacts to fingers that passed check.
    virtual void execute(const FingerList& fingers) { (void)fingers; }

    void update(const FingerList& fingers);

protected:
    // The engine's time in seconds, the clock the fingers' start times were taken on.
    static float now();
};

}  // namespace GameLib::GameInput::Gesture
