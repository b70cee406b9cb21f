/*
 * Keeps one table of built-in shaders, built on first use and unchanged afterwards. Find searches
 * it by name and the named accessors index it directly, so both hand out the same objects, and a
 * shader can be compared by address.
 */
#include "engine/render/Shader.hpp"

#include <memory>
#include <vector>

namespace engine {
namespace {

struct BuiltIns {
    std::vector<std::unique_ptr<Shader>> all;
    BuiltIns() {
        auto add = [this](const char* name, bool lit, BlendMode blend, int queue, bool depthWrite,
                          bool cullBack) {
            // The size is read before the push, so a shader's id equals its index: Standard gets
            // 0, Unlit/Transparent gets 1.
            all.push_back(std::make_unique<Shader>(name, lit, blend, queue, depthWrite, cullBack,
                                                   static_cast<std::uint8_t>(all.size())));
        };
        // Order matters: the accessors below index this list.
        add("Standard", true, BlendMode::Opaque, kRenderQueueGeometry, true, true);
        add("Unlit/Transparent", false, BlendMode::AlphaBlend, kRenderQueueTransparent, false, false);
        add("Sprites/Default", false, BlendMode::AlphaBlend, kRenderQueueTransparent, false, false);
        add("Particles/Standard Unlit", false, BlendMode::AlphaBlend, kRenderQueueTransparent, false, false);
        add("Particles/Additive", false, BlendMode::Additive, kRenderQueueTransparent, false, false);
        // From here on the entries have no accessor and are reached through Find. New entries
        // belong at the end, since one inserted earlier would shift the indices 0 to 4.
        add("Unlit/Color", false, BlendMode::Opaque, kRenderQueueGeometry, true, true);
        add("Unlit/Texture", false, BlendMode::Opaque, kRenderQueueGeometry, true, true);
        add("Transparent/Diffuse", true, BlendMode::AlphaBlend, kRenderQueueTransparent, false, true);
    }
};

const BuiltIns& Shaders() {
    // A function-local static is initialised once, even when several threads make the first call.
    static const BuiltIns builtIns;
    return builtIns;
}

}  // namespace

// The match is exact and case-sensitive.
const Shader* Shader::Find(std::string_view name) {
    for (const auto& shader : Shaders().all)
        if (shader->name() == name)
            return shader.get();
    return nullptr;
}

const Shader& Shader::Standard() {
    return *Shaders().all[0];
}
const Shader& Shader::UnlitTransparent() {
    return *Shaders().all[1];
}
const Shader& Shader::Sprites() {
    return *Shaders().all[2];
}
const Shader& Shader::ParticlesUnlit() {
    return *Shaders().all[3];
}
const Shader& Shader::ParticlesAdditive() {
    return *Shaders().all[4];
}

}  // namespace engine
