#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace Engine {

// A state of an animator layer: a clip played at a speed. It loops when its clip loops or ping-pongs.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;  // the first state when empty
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
};

// The authored state machine of an animator: layers of states and the parameters. Transitions are
// not modelled: states change only by Play.
class AnimatorController : public Asset {
public:
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorControllerParameter> parameters;
    // Every clip of every state, each once, in layer and state order.
    std::vector<std::shared_ptr<AnimationClip>> animationClips() const;
};

struct AnimatorStateInfo {
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // runs past 1; its whole part counts the loops
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;
    // Matches the state's full path ("Base Layer.Idle") or its short name.
    bool IsName(const std::string& name) const;
};

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

// A stand-in for a state-machine animator: one current state per layer, advanced in scaled time
// while enabled, its clip written onto the object and its events sent to the object's components.
class Animator : public Component {
public:
    static constexpr const char* BaseLayerName = "Base Layer";
    static int StringToHash(const std::string& name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    void runtimeAnimatorController(std::shared_ptr<AnimatorController> c);

    float speed() const { return speed_; }
    void speed(float s) { speed_ = s; }

    // Plays a state by short name or full path; layer -1 searches every layer. Without a normalised
    // time a state that is still running goes on, otherwise it starts from its beginning. A state that
    // does not exist is logged and shown as an ended, non-looping state, so waiting on it ends at once.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // No transitions exist: the next state is always empty.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetNextAnimatorClipInfo(int layer) const;
    std::vector<AnimatorControllerParameter> parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    void Update() override;

private:
    struct Current {
        int stateIndex = -1;  // -1: none; -2: a missing state that was asked for
        std::string missingName;
        float time = 0.0f;
        bool fresh = true;
        unsigned generation = 0;
    };
    const AnimatorState* StateOf(int layer) const;
    bool Loops(const AnimatorState& s) const;
    void Advance(int layer, float dt);

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Current> current_;
    float speed_ = 1.0f;
};

}  // namespace Engine
