#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

enum class ParticleShape : std::uint8_t {
    Cone,    // around the object's forward (+z), within `shapeAngle` degrees of it
    Sphere,  // every direction
};

template <>
struct EnumNames<ParticleShape> {
    static constexpr bool defined = true;
    static constexpr std::pair<ParticleShape, const char*> values[] = {{ParticleShape::Cone, "Cone"},
                                                                       {ParticleShape::Sphere, "Sphere"}};
};

// A simple particle effect: emits camera-facing dots from the object's position at a rate
// while playing (looping over `duration` or once), or in bursts through Emit. Each particle
// flies in world space at its start speed (with gravity if set), turns from the start colour to
// the end colour and from the start size to the end size over its lifetime, and is gone after
// it. Simulated in Update with the game's deltaTime; drawn blended in the transparent pass.
class ParticleSystem final : public Renderer {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float rotation = 0.0f;
    };

    ParticleSystem();

    // Settings, read when a particle is emitted or stepped.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    float endSize = 1.0f;  // world units at the end of life
    Color startColor = Color::white;
    Color endColor = Color::white;
    float gravityModifier = 0.0f;  // times 9.81 m/s2 downwards
    float rateOverTime = 10.0f;    // particles per second while playing
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float shapeAngle = 25.0f;  // cone half-angle, degrees
    float shapeRadius = 0.0f;  // particles start this far out along their direction

    void Play();
    // Stops emitting; live particles finish their lives (or vanish at once when `clear`).
    void Stop(bool clear = false);
    void Clear();
    // Emits `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);
    // Advances the simulation; Update calls it with the frame's deltaTime.
    void Simulate(float deltaSeconds);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Stopped and every particle gone.
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle of `duration`.
    float time() const { return static_cast<float>(time_); }
    void SetRandomSeed(std::uint32_t seed) { random_.InitState(seed); }

    // Templates set the settings above by their names; "playOnAwake" is read before Awake.
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        DeclareRendererFields<ParticleSystem>(fields);
        fields.Add("duration", &ParticleSystem::duration)
            .Add("loop", &ParticleSystem::loop)
            .Add("playOnAwake", &ParticleSystem::playOnAwake)
            .Add("startLifetime", &ParticleSystem::startLifetime)
            .Add("startSpeed", &ParticleSystem::startSpeed)
            .Add("startSize", &ParticleSystem::startSize)
            .Add("endSize", &ParticleSystem::endSize)
            .Add("startColor", &ParticleSystem::startColor)
            .Add("endColor", &ParticleSystem::endColor)
            .Add("gravityModifier", &ParticleSystem::gravityModifier)
            .Add("rateOverTime", &ParticleSystem::rateOverTime)
            .Add("maxParticles", &ParticleSystem::maxParticles)
            .Add("shape", &ParticleSystem::shape)
            .Add("shapeAngle", &ParticleSystem::shapeAngle)
            .Add("shapeRadius", &ParticleSystem::shapeRadius);
    }

    // The colour and size of a particle at its age.
    Color ColorAt(const Particle& particle) const;
    float SizeAt(const Particle& particle) const;

protected:
    void Awake() override;
    // A system that goes inactive stops and drops its particles; one set to play on awake plays
    // again from the start when it comes back, as pooled effects are reused by deactivating and
    // reactivating them.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int AddRecord(RenderScene& scene) override;
    void RemoveRecord(RenderScene& scene, int handle) override;
    RecordBase& Record(RenderScene& scene, int handle) override;
    void SyncShape(RenderScene& scene, int handle, bool moved) override;
    std::shared_ptr<Material> MakeDefaultMaterial() const override;

private:
    void EmitOne();

    std::vector<Particle> particles_;
    Random random_{0x5eed1234u};
    bool playing_ = false;
    bool emitting_ = false;
    double time_ = 0.0;
    long emittedInCycle_ = 0;
    bool drawnEmpty_ = false;
};

}  // namespace engine
