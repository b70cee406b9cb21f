/*
 * Queued events become per-frame input state here. Push only stores an event; BeginFrame clears
 * last frame's edges and then offers the queue, front first, to Apply, which returns true when an
 * event is used up and false when it has to stay at the front. A false ends the loop, which keeps
 * the order between different buttons, keys and fingers. The getters read what the latest
 * BeginFrame left.
 */
#include "engine/input/InputSource.hpp"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.hpp"

namespace engine {

void InputSource::Push(InputEvent event) {
    if (queue_.size() >= kMaxQueuedEvents) {
        // One warning covers a whole overflow: the flag stays set until BeginFrame leaves fewer
        // than 2048 events waiting, so a queue hovering near 4096 does not log every drop.
        if (!warnedOverflow_) {
            Log::Warning(fmt::format("input: more than {} events are waiting for a frame; dropping new ones",
                                     kMaxQueuedEvents));
            warnedOverflow_ = true;
        }
        return;
    }
    queue_.push_back(std::move(event));
}

void InputSource::BeginFrame(double nowSeconds) {
    // Counter and clock advance before OnBeginFrame, so a derived source sees the new frame in
    // frameCount(), and what it pushes can still apply below, behind events left from earlier
    // frames.
    ++frame_;
    now_ = nowSeconds;
    OnBeginFrame(frame_);

    std::fill(std::begin(buttonDown_), std::end(buttonDown_), false);
    std::fill(std::begin(buttonUp_), std::end(buttonUp_), false);
    keysDown_.reset();
    keysUp_.reset();
    scroll_ = Vector2::zero;
    text_.clear();
    // These touches were readable for one full frame. They must go before the queue is applied, or
    // a new down of the same finger would find the old slot and wait again.
    std::erase_if(touches_, [](const TouchSlot& slot) {
        return slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled;
    });
    // deltaTime is left alone, so a resting finger keeps the value of its last change.
    for (TouchSlot& slot : touches_) {
        slot.touch.phase = TouchPhase::Stationary;
        slot.touch.deltaPosition = Vector2::zero;
        slot.edge = false;
    }

    // An event is popped only once Apply has taken it. Down, up, down of one button queued
    // together take three frames, one edge in each.
    while (!queue_.empty() && Apply(queue_.front()))
        queue_.pop_front();
    if (queue_.size() < kMaxQueuedEvents / 2)
        warnedOverflow_ = false;
}

bool InputSource::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::MouseMove:
            mousePosition_ = event.position;
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            // An unknown button counts as used up; returning false would leave it at the front and
            // block the queue for good.
            if (!ValidButton(event.index))
                return true;
            const auto b = static_cast<size_t>(event.index);
            const bool down = event.kind == Kind::MouseDown;
            if (buttonHeld_[b] == down) {
                mousePosition_ = event.position;
                return true;  // a repeated press or a release of a free button changes nothing
            }
            // The pointer is not moved when the edge is refused, so it does not jump to the
            // release point during the press frame.
            if (buttonDown_[b] || buttonUp_[b])
                return false;
            mousePosition_ = event.position;
            buttonHeld_[b] = down;
            (down ? buttonDown_ : buttonUp_)[b] = true;
            return true;
        }
        case Kind::Wheel:
            scroll_ += event.position;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            if (!ValidKey(event.key))
                return true;
            const auto k = static_cast<size_t>(event.key);
            const bool down = event.kind == Kind::KeyDown;
            // Swallows auto-repeat: a further down of a held key gives no new GetKeyDown.
            if (keysHeld_[k] == down)
                return true;
            if (keysDown_[k] || keysUp_[k])
                return false;
            keysHeld_[k] = down;
            (down ? keysDown_ : keysUp_)[k] = true;
            return true;
        }
        case Kind::Text:
            text_ += event.text;
            return true;
        case Kind::TouchDown: {
            if (TouchSlot* slot = FindTouch(event.index)) {
                const bool lifted =
                    slot->touch.phase == TouchPhase::Ended || slot->touch.phase == TouchPhase::Canceled;
                return !lifted;  // still down: a repeated down changes nothing; lifted: it waits a frame
            }
            TouchSlot slot;
            slot.touch.fingerId = event.index;
            slot.touch.position = event.position;
            slot.touch.phase = TouchPhase::Began;
            slot.lastChange = now_;
            slot.edge = true;
            touches_.push_back(slot);
            return true;
        }
        case Kind::TouchMove: {
            TouchSlot* slot = FindTouch(event.index);
            if (!slot || slot->touch.phase == TouchPhase::Ended || slot->touch.phase == TouchPhase::Canceled)
                return true;
            Touch& touch = slot->touch;
            // Moves within a frame add up: a finger going from x 10 to 14 and then to 20 gets 4 +
            // 6 = 10.
            touch.deltaPosition += event.position - touch.position;
            touch.position = event.position;
            // Only the first move of a frame takes the time, since a second would measure from
            // now_ to now_ and give 0. A touch that began in this frame stays Began even if it
            // moves, so the game still sees its start.
            if (touch.phase == TouchPhase::Stationary) {
                touch.phase = TouchPhase::Moved;
                touch.deltaTime = static_cast<float>(now_ - slot->lastChange);
                slot->lastChange = now_;
            }
            return true;
        }
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            TouchSlot* slot = FindTouch(event.index);
            if (!slot)
                return true;
            if (slot->edge)
                return false;  // began (or already ended) in this frame: the end waits a frame
            Touch& touch = slot->touch;
            touch.deltaPosition += event.position - touch.position;
            touch.position = event.position;
            // A finger at rest since 2.0 s that lifts at 2.5 s gets 0.5; one that already moved in
            // this frame keeps the time that move set.
            if (touch.phase == TouchPhase::Stationary) {
                touch.deltaTime = static_cast<float>(now_ - slot->lastChange);
                slot->lastChange = now_;
            }
            touch.phase = event.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            slot->edge = true;
            return true;
        }
        case Kind::ReleaseAll:
            return ApplyReleaseAll();
    }
    return true;
}

// Apply calls this again next frame when it returns false, so the checks come first and nothing
// changes until they have passed.
bool InputSource::ApplyReleaseAll() {
    // All or nothing: when anything held already changed in this frame, the whole release waits.
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (buttonHeld_[b] && buttonDown_[b])
            return false;
    if ((keysHeld_ & keysDown_).any())
        return false;
    for (const TouchSlot& slot : touches_)
        if (slot.edge && slot.touch.phase == TouchPhase::Began)
            return false;
    for (int b = 0; b < kMouseButtonCount; ++b) {
        if (buttonHeld_[b]) {
            buttonHeld_[b] = false;
            buttonUp_[b] = true;
        }
    }
    // Or-ing keeps the releases already seen in this frame, and it has to run before keysHeld_ is
    // cleared.
    keysUp_ |= keysHeld_;
    keysHeld_.reset();
    for (TouchSlot& slot : touches_) {
        if (slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled)
            continue;
        slot.touch.phase = TouchPhase::Canceled;
        slot.edge = true;
    }
    return true;
}

InputSource::TouchSlot* InputSource::FindTouch(int fingerId) {
    for (TouchSlot& slot : touches_)
        if (slot.touch.fingerId == fingerId)
            return &slot;
    return nullptr;
}

// The index is a position in touches_ and shifts when an earlier touch is removed; follow a finger
// across frames by its fingerId.
Touch InputSource::GetTouch(int index) const {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range(
            fmt::format("touch index {} is out of range; touchCount is {}", index, touchCount()));
    return touches_[static_cast<size_t>(index)].touch;
}

bool InputSource::GetMouseButton(int button) const {
    // The range check comes first, so a bad button number reads no array element and simply
    // answers false.
    return ValidButton(button) && buttonHeld_[button];
}
bool InputSource::GetMouseButtonDown(int button) const {
    return ValidButton(button) && buttonDown_[button];
}
bool InputSource::GetMouseButtonUp(int button) const {
    return ValidButton(button) && buttonUp_[button];
}

bool InputSource::GetKey(Key key) const {
    return ValidKey(key) && keysHeld_[static_cast<size_t>(key)];
}
bool InputSource::GetKeyDown(Key key) const {
    return ValidKey(key) && keysDown_[static_cast<size_t>(key)];
}
bool InputSource::GetKeyUp(Key key) const {
    return ValidKey(key) && keysUp_[static_cast<size_t>(key)];
}

bool InputSource::anyKey() const {
    return keysHeld_.any() ||
           std::any_of(std::begin(buttonHeld_), std::end(buttonHeld_), [](bool b) { return b; });
}
bool InputSource::anyKeyDown() const {
    return keysDown_.any() ||
           std::any_of(std::begin(buttonDown_), std::end(buttonDown_), [](bool b) { return b; });
}

}  // namespace engine
