#pragma once

namespace Tavix {

// A float span from start to end; its length moves the end.
struct RangeFloat {
    RangeFloat() = default;
    RangeFloat(float s, float e) : start(s), end(e) {}

    float start = 0;
    float end = 0;

    float length() const { return end - start; }
    void length(float value) { end = start + value; }
};

}  // namespace Tavix
