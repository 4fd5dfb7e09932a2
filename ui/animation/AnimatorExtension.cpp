/*
 * Answers what an animator layer is playing and can jump within it. The state queries go through
 * GetFocusStateInfo, so during a transition they describe the state being entered, not the one
 * being left. The clip length queries read the controller's clip list instead and ignore the
 * layer. Nothing is stored between calls, so each answer holds only for the moment it was asked.
 */
#include "ui/animation/AnimatorExtension.h"

namespace Tavix {
namespace {
// A looping state counts as running at any normalised time; one that does not loop stops counting
// at exactly 1.
bool Running(const Engine::AnimatorStateInfo& s) { return s.loop || s.normalizedTime < 1.0f; }
}  // namespace

bool AnimatorExtension::HasParameter(const Engine::Animator* animator, const std::string& name) {
    if (!animator) return false;
    for (const auto& p : animator->parameters())
        if (p.name == name) return true;
    return false;
}

Engine::AnimatorStateInfo AnimatorExtension::GetFocusStateInfo(const Engine::Animator* animator, int layerIndex) {
    if (!animator) return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorStateInfo(layerIndex)
                                                : animator->GetCurrentAnimatorStateInfo(layerIndex);
}

std::vector<Engine::AnimatorClipInfo> AnimatorExtension::GetFocusClipInfo(const Engine::Animator* animator,
                                                                          int layerIndex) {
    if (!animator) return {};
    return animator->IsInTransition(layerIndex) ? animator->GetNextAnimatorClipInfo(layerIndex)
                                                : animator->GetCurrentAnimatorClipInfo(layerIndex);
}

bool AnimatorExtension::IsPlaying(const Engine::Animator* animator, int layerIndex) {
    return animator && Running(GetFocusStateInfo(animator, layerIndex));
}

bool AnimatorExtension::IsPlaying(const Engine::Animator* animator, const std::string& stateName, int layerIndex) {
    if (!animator || stateName.empty()) return false;
    // Layer 0 takes the fixed prefix, other layers their own name: "Run" becomes "Base Layer.Run"
    // on layer 0 and "Arms.Run" on a layer named Arms.
    std::string full = layerIndex == 0 ? std::string(BASE_LAYER_NAME) + stateName
                                       : animator->GetLayerName(layerIndex) + "." + stateName;
    auto s = GetFocusStateInfo(animator, layerIndex);
    return s.IsName(full) && Running(s);
}

// The layer has no default here, because a call with a single int already selects the form that
// takes only a layer.
bool AnimatorExtension::IsPlaying(const Engine::Animator* animator, int fullPathHash, int layerIndex) {
    if (!animator) return false;
    auto s = GetFocusStateInfo(animator, layerIndex);
    return s.fullPathHash == fullPathHash && Running(s);
}

float AnimatorExtension::GetAnimatorStateLength(const Engine::Animator* animator, int layerIndex) {
    return animator ? GetFocusStateInfo(animator, layerIndex).length : 0.0f;
}

float AnimatorExtension::GetAnimationClipLengh(const Engine::Animator* animator, int /*layerIndex*/) {
    if (!animator || !animator->runtimeAnimatorController()) return 0.0f;
    auto clips = animator->runtimeAnimatorController()->animationClips();
    return clips.empty() || !clips.front() ? 0.0f : clips.front()->length();
}

float AnimatorExtension::GetAnimationClipLengh(const Engine::Animator* animator, const std::string& clipName,
                                               int /*layerIndex*/) {
    if (!animator || !animator->runtimeAnimatorController()) return 0.0f;
    for (const auto& c : animator->runtimeAnimatorController()->animationClips())
        if (c && c->name() == clipName) return c->length();
    return 0.0f;
}

float AnimatorExtension::GetNormalizedTime(const Engine::Animator* animator, int layerIndex) {
    return animator ? GetFocusStateInfo(animator, layerIndex).normalizedTime : 0.0f;
}

float AnimatorExtension::GetNormalizedTime(const Engine::Animator* animator, int fullPathHash, int layerIndex) {
    if (!animator) return 0.0f;
    auto s = GetFocusStateInfo(animator, layerIndex);
    // A result of 0 can mean that another state is in focus or that this one is at its very start.
    return s.fullPathHash == fullPathHash ? s.normalizedTime : 0.0f;
}

float AnimatorExtension::GetTime(const Engine::Animator* animator, int layerIndex) {
    if (!animator) return 0.0f;
    auto s = GetFocusStateInfo(animator, layerIndex);
    // Not wrapped for loops: length 2 at normalised time 2.25 gives 4.5.
    return s.length * s.normalizedTime;
}

void AnimatorExtension::SetTime(Engine::Animator* animator, float time, int layerIndex) {
    if (!animator) return;
    auto clips = GetFocusClipInfo(animator, layerIndex);
    if (clips.empty() || !clips.front().clip) return;
    animator->Play(clips.front().clip->name(), layerIndex, time);
}

}  // namespace Tavix
