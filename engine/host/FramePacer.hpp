#pragma once

namespace engine {

// Decides how long the desktop host waits after a frame to hold a target frame rate. Frames are
// scheduled on a fixed grid of deadlines, so short waits and long ones even out; after a stall
// longer than a frame the grid restarts from now instead of rushing to catch up.
class FramePacer final {
public:
    explicit FramePacer(int framesPerSecond) { SetFrameRate(framesPerSecond); }

    // 0 or less: no pacing.
    void SetFrameRate(int framesPerSecond);
    int frameRate() const { return framesPerSecond_; }

    // The first frame starts now (seconds on any steady clock).
    void Start(double now);
    // Called when a frame has been presented; returns how many seconds to wait before the next
    // frame starts (0 when late or unpaced).
    double WaitAfterFrame(double now);

private:
    int framesPerSecond_ = 0;
    double period_ = 0.0;
    double next_ = -1.0;  // when the next frame should start; < 0 before Start
};

}  // namespace engine
