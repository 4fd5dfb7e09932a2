/*
 * Works out where a clip is sampled and which of its events a time step passes. Crossed turns
 * events into hits on the unwrapped running time, with Periodic listing the repeats of looping
 * modes, then sorts the hits into playing order. SampleTime and Crossed both pass the mode through
 * Effective first, so they agree on when a clip repeats.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {
namespace {

struct Hit {
    float at;
    size_t index;
    const AnimationEvent* e;
};

// A step may span many repeats; more than this many per event is a runaway time step.
constexpr int kMaxRepeats = 10000;

void Periodic(std::vector<Hit>& out, size_t index, const AnimationEvent* e, float offset, float period, float from,
              float to, bool includeFrom) {
    if (to >= from) {
        // Rounding up admits a hit at from itself, while floor plus 1 skips it: with offset 0.5,
        // period 2 and a step from 2.5 to 4.5, just 4.5 is added unless includeFrom is set.
        double k = includeFrom ? std::ceil((from - offset) / period) : std::floor((from - offset) / period) + 1;
        for (int n = 0; n < kMaxRepeats; ++n, ++k) {
            double p = offset + k * period;
            if (p > to) break;
            out.push_back(Hit{static_cast<float>(p), index, e});
        }
    } else {
        double k = std::ceil((to - offset) / period);
        for (int n = 0; n < kMaxRepeats; ++n, ++k) {
            double p = offset + k * period;
            if (p >= from) break;
            out.push_back(Hit{static_cast<float>(p), index, e});
        }
    }
}

}  // namespace

WrapMode ClipPlayback::Effective(WrapMode mode, float length) {
    if (mode == WrapMode::Default) mode = WrapMode::Once;
    if (!(length > 0.0f) && (mode == WrapMode::Loop || mode == WrapMode::PingPong)) mode = WrapMode::Once;
    return mode;
}

float ClipPlayback::SampleTime(WrapMode mode, float length, float time) {
    mode = Effective(mode, length);
    if (!(length > 0.0f)) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: return Mathf::Repeat(time, length);
        case WrapMode::PingPong: return Mathf::PingPong(time, length);
        default: return Mathf::Clamp(time, 0.0f, length);
    }
}

std::vector<AnimationEvent> ClipPlayback::Crossed(const AnimationClip& clip, WrapMode mode, float from,
                                                         float to, bool includeFrom) {
    std::vector<AnimationEvent> result;
    const auto& events = clip.events();
    if (events.empty()) return result;
    float L = clip.length();
    mode = Effective(mode, L);
    bool forward = to >= from;
    if (!forward) includeFrom = false;
    std::vector<Hit> hits;
    for (size_t i = 0; i < events.size(); ++i) {
        const AnimationEvent& e = events[i];
        // An event at the length ends a cycle; it is never met at the start of a fresh run.
        bool startsHere = includeFrom && e.time < L;
        if (mode == WrapMode::Loop) {
            if (e.time > L) continue;
            Periodic(hits, i, &e, e.time, L, from, to, startsHere);
        } else if (mode == WrapMode::PingPong) {
            if (e.time > L) continue;
            Periodic(hits, i, &e, e.time, 2 * L, from, to, startsHere);
            // The way back meets the event a second time: in a clip of 2 seconds, one at 0.5 is
            // hit at 0.5, 3.5, 4.5 and 7.5. Events at either end are met once per round trip,
            // hence the check.
            if (e.time > 0.0f && e.time < L) Periodic(hits, i, &e, 2 * L - e.time, 2 * L, from, to, startsHere);
        } else {
            // One run: times are bounded by the clip.
            float a = Mathf::Clamp(from, 0.0f, L), b = Mathf::Clamp(to, 0.0f, L);
            float t = e.time;
            if (forward) {
                // On later steps beyond the end, a and b both equal L and the half-open range is
                // empty, so an end event does not fire again.
                if ((t > a && t <= b) || (includeFrom && t == a)) hits.push_back(Hit{t, i, &e});
            } else {
                if (t >= L) t = 0.0f;
                if (t >= b && t < a) hits.push_back(Hit{t, i, &e});
            }
        }
    }
    // Events at the same time keep the clip's order in both directions.
    std::stable_sort(hits.begin(), hits.end(), [forward](const Hit& x, const Hit& y) {
        if (x.at != y.at) return forward ? x.at < y.at : x.at > y.at;
        return x.index < y.index;
    });
    result.reserve(hits.size());
    for (const auto& h : hits) result.push_back(*h.e);  // copies: handlers may change the clip's events
    return result;
}

}  // namespace Engine
