#pragma once

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/AnimatorStates.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"

namespace engine {

class Transform;

// What a layer of an Animator is playing.
struct AnimatorStateInfo final {
    std::string name;
    int layer = 0;
    // Passes since the state began: 0.5 is half way through the first, 2.25 a quarter into the
    // third (a state that does not loop holds its last pose past 1).
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    float speed = 1.0f;  // the state's own speed, before the animator's

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays the named states of a model's AnimatorController, one state per layer, and poses the
// model each frame. It only shows: game logic decides on its own clock and never waits for an
// animation. Each layer starts in its first state. Steps in Update with the frame's time.
class Animator final : public Behaviour {
public:
    // As a normalizedTime argument: keep the time of a state that is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator() = default;

    // Every layer enters its first state at time 0.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Plays `state` on `layer` (-1: the first layer that has it) from `normalizedTime`. With
    // kKeepTime a state that is already playing goes on, another starts from 0. An unknown
    // state changes nothing and is logged as a warning once per name.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);

    // The playback speed of every layer (1 normal, 0 frozen).
    float speed() const { return speed_; }
    void SetSpeed(float value) { speed_ = value; }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // A layer that does not exist reads as an empty info.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, std::string_view state) const;

    // Advances every layer by `deltaSeconds` of time and poses the model; Update calls it.
    void Step(float deltaSeconds);

    // Template fields: the controller by its registered name, or the model's own states written
    // in the template (AnimatorStates; they win over the name), and the speed.
    template <class Fields>
    static void DeclareFields(Fields& fields) {
        fields.Add("controller", &Animator::controllerName_)
            .Add("states", &Animator::states_)
            .Add("speed", &Animator::speed_);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    struct LayerPlayback {
        int state = -1;  // index in the layer's states; the controller may gain states later
        float normalizedTime = 0.0f;
        std::vector<Ref<Transform>> targets;  // one per track of the state
    };

    const AnimatorState* StateOf(int layerIndex) const;
    void Enter(int layerIndex, int stateIndex, float normalizedTime);
    void Pose(int layerIndex);
    void WarnOnce(const std::string& what);

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerName_;
    std::shared_ptr<const AnimatorController> states_;
    float speed_ = 1.0f;
    std::vector<LayerPlayback> layers_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
