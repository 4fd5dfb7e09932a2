#pragma once

namespace Tavix {

// How long a bound label or bar counts for a change: 1, or change / amountPerDuration when that
// is positive; times duration; then raised to durationMin and lowered to durationMax where those
// are positive.
inline float CountDuration(float change, float duration, float amountPerDuration, float durationMin,
                           float durationMax) {
    float d = 1.0f;
    if (amountPerDuration > 0.0f) d = (change < 0 ? -change : change) / amountPerDuration;
    d *= duration;
    if (durationMin > 0.0f && d < durationMin) d = durationMin;
    if (durationMax > 0.0f && d > durationMax) d = durationMax;
    return d;
}

}  // namespace Tavix
