/*
 * Holds the named states of a kind of model, and a process-wide list of controllers by name.
 * AddState does the checking, so playback can rely on what it let in: a positive, finite length to
 * divide by, and keys in time order for the binary search in Sample. States are appended and not
 * removed or reordered here, so an index stored by an animator keeps its meaning. The registry
 * takes no lock, so calls to it must not overlap between threads.
 */
#include "engine/anim/AnimatorController.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace engine {
namespace {

// A local static is built on first use, so registering works even from another file's static
// initialiser.
std::vector<std::shared_ptr<const AnimatorController>>& Registry() {
    static std::vector<std::shared_ptr<const AnimatorController>> registry;
    return registry;
}

}  // namespace

Vector3 TransformTrack::Sample(float normalizedTime) const {
    if (keys.empty())
        return {};
    if (normalizedTime <= keys.front().time)
        return keys.front().value;
    if (normalizedTime >= keys.back().time)
        return keys.back().value;
    // Finds the first key later than the time. With keys at 0, 0.5 and 1, time 0.75 falls between
    // the last two and gives t = 0.25 / 0.5 = 0.5. Two keys at one time make a jump: from that
    // time on, the second one counts.
    const auto next = std::upper_bound(keys.begin(), keys.end(), normalizedTime,
                                       [](float t, const Vector3Key& key) { return t < key.time; });
    const Vector3Key& b = *next;
    const Vector3Key& a = *(next - 1);
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (normalizedTime - a.time) / span : 1.0f;
    return Vector3::LerpUnclamped(a.value, b.value, t);
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {
    layers_.push_back({"Base Layer", {}});
}

int AnimatorController::AddLayer(std::string layerName) {
    layers_.push_back({std::move(layerName), {}});
    return layerCount() - 1;
}

AnimatorController& AnimatorController::AddState(int layer, AnimatorState state) {
    if (layer < 0 || layer >= layerCount())
        throw std::invalid_argument(fmt::format("animator controller \"{}\" has no layer {}", name_, layer));
    if (state.name.empty())
        throw std::invalid_argument(fmt::format("animator controller \"{}\": a state needs a name", name_));
    if (FindState(layer, state.name))
        throw std::invalid_argument(fmt::format(
            "animator controller \"{}\" already has a state \"{}\" on layer {}", name_, state.name, layer));
    // The negated comparison makes NaN fail as well.
    if (!(state.length > 0.0f) || !std::isfinite(state.length))
        throw std::invalid_argument(fmt::format(
            "animator controller \"{}\": state \"{}\" needs a positive length", name_, state.name));
    for (const TransformTrack& track : state.tracks) {
        const bool ordered =
            std::is_sorted(track.keys.begin(), track.keys.end(),
                           [](const Vector3Key& a, const Vector3Key& b) { return a.time < b.time; });
        if (!ordered)
            throw std::invalid_argument(fmt::format(
                "animator controller \"{}\": the keys of a track of state \"{}\" are not in time order",
                name_, state.name));
    }
    // Reached only when the checks have passed, so a refused state leaves the controller
    // unchanged. The push may move the layer's states, which invalidates pointers from FindState.
    layers_[static_cast<size_t>(layer)].states.push_back(std::move(state));
    return *this;
}

const AnimatorState* AnimatorController::FindState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= layerCount())
        return nullptr;
    for (const AnimatorState& state : layers_[static_cast<size_t>(layer)].states)
        if (state.name == stateName)
            return &state;
    return nullptr;
}

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
    if (!controller)
        return;
    // Keeps one controller per name, the newest. Animators that hold the old one share its
    // ownership and go on with it.
    Unregister(controller->name());
    Registry().push_back(std::move(controller));
}

std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view controllerName) {
    for (const auto& controller : Registry())
        if (controller->name() == controllerName)
            return controller;
    return nullptr;
}

void AnimatorController::Unregister(std::string_view controllerName) {
    std::erase_if(Registry(), [&](const auto& c) { return c->name() == controllerName; });
}

}  // namespace engine
