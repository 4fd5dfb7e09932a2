#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animator.h"

namespace Tavix {

// Queries on the animator. The focus state is the next state while a layer is in a transition,
// else the current one. A missing animator gives false, 0 or nothing.
struct AnimatorExtension final {
    AnimatorExtension() = delete;
    static constexpr const char* BASE_LAYER_NAME = "Base Layer.";

    static bool HasParameter(const Engine::Animator* animator, const std::string& name);
    static Engine::AnimatorStateInfo GetFocusStateInfo(const Engine::Animator* animator, int layerIndex = 0);
    static std::vector<Engine::AnimatorClipInfo> GetFocusClipInfo(const Engine::Animator* animator, int layerIndex = 0);
    // The focus state loops or has not reached its end.
    static bool IsPlaying(const Engine::Animator* animator, int layerIndex = 0);
    // ... and has the full name "<layer>.<stateName>" ("Base Layer." on layer 0).
    static bool IsPlaying(const Engine::Animator* animator, const std::string& stateName, int layerIndex = 0);
    static bool IsPlaying(const Engine::Animator* animator, int fullPathHash, int layerIndex);
    static float GetAnimatorStateLength(const Engine::Animator* animator, int layerIndex = 0);
    // Length of the controller's first clip (the layer is not used); 0 without one.
    static float GetAnimationClipLengh(const Engine::Animator* animator, int layerIndex = 0);
    static float GetAnimationClipLengh(const Engine::Animator* animator, const std::string& clipName, int layerIndex = 0);
    static float GetNormalizedTime(const Engine::Animator* animator, int layerIndex = 0);
    static float GetNormalizedTime(const Engine::Animator* animator, int fullPathHash, int layerIndex);
    static float GetTime(const Engine::Animator* animator, int layerIndex = 0);
    // Plays the state named after the first focus clip from normalised time `time`.
    static void SetTime(Engine::Animator* animator, float time, int layerIndex = 0);
};

}  // namespace Tavix
