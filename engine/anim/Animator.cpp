/*
 * Advances the playing state of each layer and writes its sampled tracks to transforms. Update
 * feeds the frame's time to Step, which moves a layer's time on and then has Pose sample the
 * tracks and run the state's callback. Enter is the one place that puts a layer into a state, and
 * it looks up the track targets then, so Pose needs no search by path. Layers are handled in index
 * order, so where two drive the same property the higher one wins.
 */
#include "engine/anim/Animator.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/core/Guard.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {

// A controller set before Awake is kept, with whatever it is playing. A name that is not
// registered ends in a null controller: the animator then has no layers, and Step does nothing.
void Animator::Awake() {
    if (!controller_ && states_) {
        SetController(states_);
    } else if (!controller_ && !controllerName_.empty()) {
        auto found = AnimatorController::Find(controllerName_);
        if (!found)
            Log::Warning(fmt::format("{}: no animator controller named \"{}\" is registered", DebugName(),
                                     controllerName_));
        SetController(std::move(found));
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_)
        controllerName_ = controller_->name();
    layers_.clear();
    warned_.clear();
    if (!controller_)
        return;
    layers_.resize(static_cast<size_t>(controller_->layerCount()));
    // A layer without states keeps state -1, which StateOf turns into null and Step passes over.
    for (int i = 0; i < controller_->layerCount(); ++i)
        if (!controller_->states(i).empty())
            Enter(i, 0, 0.0f);
}

// Looks the state up by index on each call, because adding a state can move the others in the
// controller's vector. The pointer is therefore good only until states are added or the controller
// is swapped.
const AnimatorState* Animator::StateOf(int layerIndex) const {
    if (!controller_ || layerIndex < 0 || layerIndex >= layerCount())
        return nullptr;
    const int index = layers_[static_cast<size_t>(layerIndex)].state;
    const auto& states = controller_->states(layerIndex);
    return index >= 0 && static_cast<size_t>(index) < states.size() ? &states[static_cast<size_t>(index)]
                                                                    : nullptr;
}

// stateIndex must be valid for the layer, since the StateOf result is used unchecked. Nothing is
// posed here; the model changes at the next Step.
void Animator::Enter(int layerIndex, int stateIndex, float normalizedTime) {
    LayerPlayback& layer = layers_[static_cast<size_t>(layerIndex)];
    layer.state = stateIndex;
    layer.normalizedTime = normalizedTime;
    layer.targets.clear();
    const AnimatorState& state = *StateOf(layerIndex);
    for (const TransformTrack& track : state.tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!target)
            WarnOnce(fmt::format("{}: state \"{}\" animates \"{}\", which this model does not have",
                                 DebugName(), state.name, track.path));
        // A missing target is stored as well, so that targets[k] still belongs to tracks[k].
        layer.targets.emplace_back(target);
    }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        WarnOnce(fmt::format("{}: cannot play \"{}\": the animator has no controller", DebugName(), state));
        return;
    }
    int found = -1;
    int stateIndex = -1;
    // With layer -1 the search goes on to the first match; with a layer given, the break below
    // ends it after that one.
    for (int i = layer < 0 ? 0 : layer; i < controller_->layerCount() && found < 0; ++i) {
        const auto& states = controller_->states(i);
        for (size_t k = 0; k < states.size(); ++k) {
            if (states[k].name == state) {
                found = i;
                stateIndex = static_cast<int>(k);
                break;
            }
        }
        if (layer >= 0)
            break;
    }
    if (found < 0) {
        WarnOnce(fmt::format("{}: the animator controller \"{}\" has no state \"{}\"{}", DebugName(),
                             controller_->name(), state,
                             layer < 0 ? "" : fmt::format(" on layer {}", layer)));
        return;
    }
    LayerPlayback& playback = layers_[static_cast<size_t>(found)];
    // NaN counts as keep, since once in the layer's time it would stay there through each later
    // step.
    const bool keep = normalizedTime == kKeepTime || std::isnan(normalizedTime);
    // For a state already at 0.6, kKeepTime leaves 0.6 and an argument of 0 restarts it, in both
    // cases without looking up its targets again.
    if (playback.state != stateIndex)
        Enter(found, stateIndex, keep ? 0.0f : normalizedTime);
    else if (!keep)
        playback.normalizedTime = normalizedTime;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    info.layer = layer;
    const AnimatorState* state = StateOf(layer);
    if (!state)
        return info;
    info.name = state->name;
    info.normalizedTime = layers_[static_cast<size_t>(layer)].normalizedTime;
    info.length = state->length;
    info.loop = state->loop;
    info.speed = state->speed;
    return info;
}

bool Animator::HasState(int layer, std::string_view state) const {
    return controller_ && controller_->FindState(layer, state) != nullptr;
}

void Animator::Update() {
    Step(gameObject().world().time().deltaTime());
}

void Animator::Step(float deltaSeconds) {
    // Copied first, because once a callback has destroyed this animator its members can no longer
    // be read.
    const ObjectId self = Id();
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorState* state = StateOf(i);
        if (!state)
            continue;
        // Half a second at animator speed 2 and state speed 1, in a state of length 4, adds 0.5 *
        // 2 * 1 / 4 = 0.125 * 2 = 0.25. AddState refuses a length of zero, which would break this
        // division.
        layers_[static_cast<size_t>(i)].normalizedTime +=
            deltaSeconds * speed_ * state->speed / state->length;
        Pose(i);
        // A state callback may destroy the model or swap the controller.
        if (!Object::IsAlive(self))
            return;
    }
}

void Animator::Pose(int layerIndex) {
    const AnimatorState& state = *StateOf(layerIndex);
    const LayerPlayback& layer = layers_[static_cast<size_t>(layerIndex)];
    // At 2.25 a looping state is sampled at 0.25, and one that does not loop at 1, its last pose.
    const float t =
        state.loop ? Mathf::Repeat(layer.normalizedTime, 1.0f) : Mathf::Clamp01(layer.normalizedTime);
    for (size_t k = 0; k < state.tracks.size() && k < layer.targets.size(); ++k) {
        Transform* target = layer.targets[k].Get();
        if (!target)
            continue;
        const TransformTrack& track = state.tracks[k];
        const Vector3 value = track.Sample(t);
        switch (track.property) {
            case TransformTrack::Property::LocalPosition:
                target->SetLocalPosition(value);
                break;
            case TransformTrack::Property::LocalEulerAngles:
                target->SetLocalEulerAngles(value);
                break;
            case TransformTrack::Property::LocalScale:
                target->SetLocalScale(value);
                break;
        }
    }
    // Must come last: the callback may swap the controller, after which state and layer may refer
    // to freed memory. It sees the transforms as this layer has just posed them.
    if (state.onSample) {
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(layerIndex);
        const auto callback = state.onSample;  // the state may go away if the callback swaps the controller
        Guarded(*this, "animation", [&] { callback(*this, info); });
    }
}

// The whole message is the key, so a state missing from two layers asked for by number is logged
// for each. SetController empties the set, so warnings start afresh with a new controller.
void Animator::WarnOnce(const std::string& what) {
    if (warned_.insert(what).second)
        Log::Warning(what);
}

}  // namespace engine
