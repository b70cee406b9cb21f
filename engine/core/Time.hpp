#pragma once

namespace engine {

class Clock;

// Frame time as the game reads it. A frame's delta is clamped to maximumDeltaTime (1/3 s)
// so a stall does not become one huge step; timeScale scales the game time only.
class Time final {
public:
    static constexpr float kDefaultMaximumDeltaTime = 1.0f / 3.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float time() const { return time_; }
    float unscaledTime() const { return unscaledTime_; }
    int frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float value) { maximumDeltaTime_ = value; }
    // Seconds of real time since the world was created, from its clock.
    double realtimeSinceStartup() const;

    // The host calls this once per rendered frame.
    void BeginFrame(float rawDeltaSeconds);

    // The current world's time, for code that has no world at hand.
    static const Time& Current();

private:
    friend class World;
    explicit Time(const Clock& clock);

    const Clock* clock_;
    double startSeconds_;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float time_ = 0.0f;
    float unscaledTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float maximumDeltaTime_ = kDefaultMaximumDeltaTime;
    int frameCount_ = 0;
};

}  // namespace engine
