#include "engine/audio/Audio.hpp"

#include <memory>
#include <vector>

#include "engine/audio/NullAudioBackend.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

AudioBackend* g_backend = nullptr;
int g_serial = 1;

NullAudioBackend& FallbackBackend() {
    static NullAudioBackend fallback;
    return fallback;
}

struct SteppedWorld {
    World* world;
    std::weak_ptr<int> alive;
};

// A world keeps its token alive through the frame service it owns, so an entry expires
// exactly when its world is gone.
std::vector<SteppedWorld>& SteppedWorlds() {
    static std::vector<SteppedWorld> worlds;
    return worlds;
}

}  // namespace

void Audio::SetBackend(AudioBackend* backend) {
    g_backend = backend;
    ++g_serial;
}

AudioBackend& Audio::backend() {
    return g_backend ? *g_backend : FallbackBackend();
}

int Audio::backendSerial() {
    return g_serial;
}

void Audio::StepWith(World& world) {
    auto& worlds = SteppedWorlds();
    std::erase_if(worlds, [](const SteppedWorld& w) { return w.alive.expired(); });
    for (const SteppedWorld& w : worlds)
        if (w.world == &world)
            return;
    auto token = std::make_shared<int>(0);
    World* self = &world;
    world.AddFrameService([token, self] {
        // Only the current world's clock drives sound, so two live worlds never double it.
        if (World::HasCurrent() && &World::Current() == self)
            backend().Advance(self->time().unscaledDeltaTime());
    });
    worlds.push_back({&world, token});
}

}  // namespace engine
