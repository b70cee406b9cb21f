#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.hpp"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// One key of a transform track: a value at a normalised time of the state (0 start, 1 end).
struct Vector3Key final {
    float time = 0.0f;
    Vector3 value;
};

// A local transform value of the animated object or one of its children, over the state's
// normalised time: linear between keys, held before the first and after the last.
struct TransformTrack final {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };

    std::string path;  // child path below the animator's object ("" for the object itself)
    Property property = Property::LocalPosition;
    std::vector<Vector3Key> keys;  // in increasing time

    Vector3 Sample(float normalizedTime) const;
};

// A named state of a model: how long one pass takes, whether it loops, and what it drives:
// transform tracks and an optional callback that sees the playing state each frame.
struct AnimatorState final {
    std::string name;
    float length = 1.0f;  // seconds of one pass at speed 1
    bool loop = true;
    float speed = 1.0f;
    std::vector<TransformTrack> tracks;
    std::function<void(Animator&, const AnimatorStateInfo&)> onSample;
};

// The states of one kind of model, in layers; shared by every model of that kind. Layer 0
// exists from the start; each layer's first state is where its animators begin.
class AnimatorController final {
public:
    explicit AnimatorController(std::string name);

    const std::string& name() const { return name_; }

    // Returns the new layer's index.
    int AddLayer(std::string layerName);
    // Throws std::invalid_argument for a bad layer, an empty or repeated name, a length that
    // is not positive, or track keys out of time order.
    AnimatorController& AddState(int layer, AnimatorState state);

    int layerCount() const { return static_cast<int>(layers_.size()); }
    const std::string& layerName(int layer) const { return layers_.at(static_cast<size_t>(layer)).name; }
    const std::vector<AnimatorState>& states(int layer) const {
        return layers_.at(static_cast<size_t>(layer)).states;
    }
    // nullptr when the layer has no such state.
    const AnimatorState* FindState(int layer, std::string_view stateName) const;

    // Controllers by name, for templates that name the controller of their Animator.
    static void Register(std::shared_ptr<const AnimatorController> controller);
    static std::shared_ptr<const AnimatorController> Find(std::string_view controllerName);
    static void Unregister(std::string_view controllerName);

private:
    struct Layer {
        std::string name;
        std::vector<AnimatorState> states;
    };

    std::string name_;
    std::vector<Layer> layers_;
};

}  // namespace engine
