#include "engine/host/FramePacer.hpp"

namespace engine {

void FramePacer::SetFrameRate(int framesPerSecond) {
    framesPerSecond = framesPerSecond > 0 ? framesPerSecond : 0;
    if (framesPerSecond == framesPerSecond_)
        return;
    framesPerSecond_ = framesPerSecond;
    period_ = framesPerSecond_ > 0 ? 1.0 / framesPerSecond_ : 0.0;
    next_ = -1.0;  // a new rate starts a new grid at the next frame
}

void FramePacer::Start(double now) {
    next_ = now + period_;
}

double FramePacer::WaitAfterFrame(double now) {
    if (period_ <= 0.0)
        return 0.0;
    if (next_ < 0.0 || now > next_ + period_) {
        // No grid yet, or more than a frame behind it: start a new grid from now rather than
        // running frames back to back to catch up.
        next_ = now + period_;
        return 0.0;
    }
    const double wait = next_ > now ? next_ - now : 0.0;
    next_ += period_;
    return wait;
}

}  // namespace engine
