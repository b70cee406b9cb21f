#pragma once

#include <chrono>

namespace engine {

// Real time in seconds from an arbitrary origin. Injectable so tests and the headless host
// are deterministic.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Seconds() const = 0;
};

class SteadyClock final : public Clock {
public:
    double Seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

// A clock a test or the headless host steps by hand.
class ManualClock final : public Clock {
public:
    double Seconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace engine
