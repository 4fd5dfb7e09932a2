#pragma once
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace Engine {

// Time rules shared by the clip animation and the animator: where a clip is sampled for a
// running time, and which events a step of time passes.
struct ClipPlayback final {
    ClipPlayback() = delete;

    // Once and Default are treated alike; a clip of length 0 never repeats.
    static WrapMode Effective(WrapMode mode, float length);
    // The clip time shown at a running (unwrapped) time.
    static float SampleTime(WrapMode mode, float length, float time);
    // Copies of the events passed when the running time moves from `from` to `to`, in the order they are met.
    // Forward steps take events in (from, to], plus those exactly at `from` when includeFrom (a
    // fresh start). Backward steps take [to, from). In a run that does not repeat, an event at the
    // clip's length marks the end of the run: played backwards, that end is the clip's start, so
    // such an event fires when a backward run reaches 0 rather than when it leaves the length.
    static std::vector<AnimationEvent> Crossed(const AnimationClip& clip, WrapMode mode, float from, float to,
                                                      bool includeFrom);
};

}  // namespace Engine
