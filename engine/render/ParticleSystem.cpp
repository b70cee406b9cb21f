/*
 * Emits, moves and retires particles on the CPU, then copies them into a render record. Update
 * passes the frame time to Simulate, which ages the living particles, removes the expired ones and
 * emits what the rate calls for. SyncShape later turns each particle into a position, size, colour
 * and rotation for drawing. Emitting and playing are separate states: after a plain Stop the
 * system keeps playing until its last particle is gone.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/render/EffectMaterials.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderScene.hpp"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem() {
    SetSharedMaterial(EffectMaterials::Particle());
}

std::shared_ptr<Material> ParticleSystem::MakeDefaultMaterial() const {
    auto material = std::make_shared<Material>(Shader::ParticlesUnlit());
    material->SetMainTexture(EffectMaterials::SoftDot());
    return material;
}

void ParticleSystem::Awake() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake)
        Play();
}

void ParticleSystem::OnDisable() {
    // Clearing leaves no particles, so this also ends the playing state and a later Play starts a
    // new cycle.
    Stop(true);
    Renderer::OnDisable();
}

void ParticleSystem::Update() {
    Simulate(gameObject().world().time().deltaTime());
}

void ParticleSystem::Play() {
    // Calling Play while already emitting keeps the cycle position, so Awake and OnEnable may both
    // call it.
    if (!emitting_ || !playing_) {
        time_ = 0.0;
        emittedInCycle_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear)
        Clear();
    if (particles_.empty())
        playing_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not queued.
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 direction;
    if (shape == ParticleShape::Sphere) {
        // Uniform on the sphere: z uniform in [-1, 1], angle uniform around it.
        const float z = random_.Range(-1.0f, 1.0f);
        const float angle = random_.Range(0.0f, Mathf::PI * 2.0f);
        const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        direction = Vector3(r * std::cos(angle), r * std::sin(angle), z);
    } else {
        const float spread = Mathf::Clamp(shapeAngle, 0.0f, 90.0f) * Mathf::Deg2Rad;
        // Drawing the cosine uniformly, not the angle, spreads directions evenly over the cap
        // instead of crowding its middle. A shapeAngle of 60 draws from 0.5 to 1.
        const float cosine = random_.Range(std::cos(spread), 1.0f);
        const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));
        const float angle = random_.Range(0.0f, Mathf::PI * 2.0f);
        direction = transform().rotation() * Vector3(sine * std::cos(angle), sine * std::sin(angle), cosine);
    }
    Particle p;
    p.position = transform().position() + direction * shapeRadius;
    p.velocity = direction * startSpeed;
    // Kept above zero because ColorAt and SizeAt divide by it.
    p.lifetime = std::max(1e-3f, startLifetime);
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float deltaSeconds) {
    if (deltaSeconds <= 0.0f)
        return;
    // Age and move the living, then drop the dead (order kept so blending does not flicker).
    const Vector3 gravity = Vector3::down * (kGravity * gravityModifier * deltaSeconds);
    for (Particle& p : particles_) {
        p.age += deltaSeconds;
        // Velocity changes before position, so this step's gravity already affects this step's
        // movement.
        p.velocity += gravity;
        p.position += p.velocity * deltaSeconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    // Emission follows ageing, so new particles begin at age zero and are first moved in the next
    // step.
    if (emitting_) {
        // Count what is due since the start of the cycle rather than adding up fractions, so the
        // total over a cycle is exactly rate times duration whatever the frame times were.
        const double rate = std::max(0.0f, rateOverTime);
        // The small addition keeps a product such as 2.9999999, meant to be 3, from being floored
        // to 2.
        const auto dueBy = [rate](double t) { return static_cast<long>(std::floor(rate * t + 1e-6)); };
        const double cycle = std::max(0.0f, duration);
        double end = time_ + deltaSeconds;
        // A single run is cut at its end, and the emission below still delivers what remains of
        // the cycle.
        if (!loop && end >= cycle) {
            end = cycle;
            emitting_ = false;
        }
        // One long step may cross several cycles. At rate 10 and duration 5, going from 4.9 by 0.2
        // emits the 50th particle of the old cycle, then one for the 0.1 seconds of the new. A
        // zero duration must skip this loop, which would never end.
        while (loop && cycle > 0.0 && end >= cycle) {
            Emit(static_cast<int>(dueBy(cycle) - emittedInCycle_));
            end -= cycle;
            emittedInCycle_ = 0;
        }
        Emit(static_cast<int>(dueBy(end) - emittedInCycle_));
        // Set to the count due, not the count created, so particles refused at maxParticles are
        // not made up later.
        emittedInCycle_ = dueBy(end);
        time_ = end;
    }
    if (!emitting_ && particles_.empty())
        playing_ = false;
}

Color ParticleSystem::ColorAt(const Particle& particle) const {
    return Color::Lerp(startColor, endColor, particle.age / particle.lifetime);
}

float ParticleSystem::SizeAt(const Particle& particle) const {
    return Mathf::Lerp(startSize, endSize, particle.age / particle.lifetime);
}

int ParticleSystem::AddRecord(RenderScene& scene) {
    // A new record has received nothing yet, so even an empty system must be pushed to it once.
    drawnEmpty_ = false;
    return scene.particles().Add();
}
void ParticleSystem::RemoveRecord(RenderScene& scene, int handle) {
    scene.particles().Remove(handle);
}
RecordBase& ParticleSystem::Record(RenderScene& scene, int handle) {
    return scene.particles()[handle];
}

void ParticleSystem::SyncShape(RenderScene& scene, int handle, bool) {
    // Particles move every frame while any live; an empty system is pushed once.
    if (particles_.empty() && drawnEmpty_)
        return;
    drawnEmpty_ = particles_.empty();
    ParticleRecord& record = scene.particles()[handle];
    record.particles.resize(particles_.size());
    Vector3 sum;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        record.particles[i] = {p.position, SizeAt(p), ColorAt(p), p.rotation};
        sum += p.position;
    }
    // The mean particle position, or the object's own position when there are no particles to
    // divide by.
    record.center = particles_.empty() ? transform().position() : sum / static_cast<float>(particles_.size());
}

}  // namespace engine
