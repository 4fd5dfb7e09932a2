#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "runtime/safe/SafeData.h"

namespace Tavix {

// A float held in fixed point (value x precision, rounded halves to even) plus a random offset.
// Additions collect in a queue of ten fixed-point amounts, folded into the first slot when full.
// At the default precision (five decimals) values stay within about +-21474.8.
class SafeFloat {
public:
    static constexpr int32_t DefaultPrecision = 100000;

    SafeFloat(float value, std::string key, SafeData::SyncMode syncMode);
    SafeFloat(std::string key, SafeData::SyncMode syncMode);

    float Get() const;
    float Reset(float x);
    float Incr(float x);
    bool Equal(float x) const;
    // Throws ArgumentException for a precision below 1.
    void SetPrecision(int32_t q);
    // The fixed-point sum of the used queue slots.
    int32_t Calc() const;

private:
    void Init(float value, std::string key, SafeData::SyncMode syncMode);
    int32_t Fixed(float x) const;

    int32_t rnd = 0;
    int32_t fake = 0;
    int32_t tmp = 0;
    int32_t precision = DefaultPrecision;
    std::array<int32_t, 10> queue{};
    int32_t queueIndex = 0;
    SafeData::SyncMode syncMode = SafeData::SyncMode::None;
    std::string key;
};

}  // namespace Tavix
