#pragma once

#include <bitset>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.hpp"
#include "engine/input/Key.hpp"
#include "engine/input/Touch.hpp"
#include "engine/math/Vector2.hpp"

namespace engine {

// Turns a stream of input events into the state the game reads each frame: what is held, what
// went down or up in this frame, the touches with their phases, the wheel and the typed text.
//
// Events are queued with Push (by a device source, a script or a test) and take effect at the
// next BeginFrame, which the host calls once per frame before the world's frame. A press and a
// release of the same button, key or finger never share a frame: the second edge, and everything
// queued after it, waits for the next frame, so a quick click is seen as a down frame and an up
// frame. This class is also the plain source that tests feed by hand.
class InputSource {
public:
    static constexpr int kMouseButtonCount = 3;
    // Beyond this many waiting events new ones are dropped (a stalled frame loop must not grow
    // the queue without bound).
    static constexpr std::size_t kMaxQueuedEvents = 4096;

    InputSource() = default;
    virtual ~InputSource() = default;
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // Queues an event for the next BeginFrame.
    void Push(InputEvent event);
    std::size_t queuedCount() const { return queue_.size(); }

    // Starts a frame at the given real time in seconds: last frame's edges, wheel and text end,
    // ended touches go, the rest turn stationary, then queued events apply in order.
    void BeginFrame(double nowSeconds);
    // How many frames have begun; during frame N it is N, as the world's frame count is.
    int frameCount() const { return frame_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touches in the order their fingers went down. Throws std::out_of_range for a bad index.
    Touch GetTouch(int index) const;

    bool mousePresent() const { return mousePresent_; }
    void SetMousePresent(bool present) { mousePresent_ = present; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Wheel travel in this frame; y > 0 scrolls up (away from the user).
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;

    bool GetKey(Key key) const;
    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    // Any key or mouse button held / gone down in this frame.
    bool anyKey() const;
    bool anyKeyDown() const;
    // UTF-8 text typed in this frame.
    const std::string& inputString() const { return text_; }

    // The game reports a named moment ("screenOpened:mainui"); scripted sources wait for them.
    virtual void Signal(std::string_view name) { (void)name; }

protected:
    // Runs first in BeginFrame with the number of the frame that begins; a derived source
    // pushes the events that belong to this frame.
    virtual void OnBeginFrame(int frame) { (void)frame; }

private:
    struct TouchSlot {
        Touch touch;
        double lastChange = 0.0;
        bool edge = false;  // began, ended or was cancelled in this frame
    };

    // False when the event would be a second edge of its button, key or finger in this frame.
    bool Apply(const InputEvent& event);
    bool ApplyReleaseAll();
    TouchSlot* FindTouch(int fingerId);
    static bool ValidButton(int button) { return button >= 0 && button < kMouseButtonCount; }
    static bool ValidKey(Key key) { return key != Key::None && static_cast<int>(key) < kKeyCount; }

    std::deque<InputEvent> queue_;
    bool warnedOverflow_ = false;
    int frame_ = 0;
    double now_ = 0.0;

    bool mousePresent_ = true;
    Vector2 mousePosition_;
    Vector2 scroll_;
    bool buttonHeld_[kMouseButtonCount] = {};
    bool buttonDown_[kMouseButtonCount] = {};
    bool buttonUp_[kMouseButtonCount] = {};
    std::bitset<kKeyCount> keysHeld_;
    std::bitset<kKeyCount> keysDown_;
    std::bitset<kKeyCount> keysUp_;
    std::string text_;
    std::vector<TouchSlot> touches_;
};

}  // namespace engine
