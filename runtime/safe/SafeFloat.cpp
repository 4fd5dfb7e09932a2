#include "runtime/safe/SafeFloat.h"

#include "core/errors/ArgumentExceptions.h"
#include "core/math/Rounding.h"
#include "runtime/safe/SafeOffset.h"

namespace Tavix {

SafeFloat::SafeFloat(float value, std::string key, SafeData::SyncMode syncMode) { Init(value, std::move(key), syncMode); }

SafeFloat::SafeFloat(std::string key, SafeData::SyncMode syncMode) { Init(0.0f, std::move(key), syncMode); }

void SafeFloat::Init(float value, std::string k, SafeData::SyncMode mode) {
    key = std::move(k);
    syncMode = mode;
    precision = DefaultPrecision;
    if (syncMode != SafeData::SyncMode::None) value = SafeData::Get(key, value, syncMode);
    Reset(value);
}

int32_t SafeFloat::Fixed(float x) const {
    // Saturates outside the 32-bit range rather than overflowing.
    return Rounding::ToEvenInt(static_cast<double>(x) * precision);
}

int32_t SafeFloat::Calc() const {
    int32_t sum = 0;
    for (int32_t i = 0; i <= queueIndex; ++i) sum = SafeOffset::Add(sum, queue[static_cast<size_t>(i)]);
    return sum;
}

float SafeFloat::Get() const {
    return static_cast<float>(SafeOffset::Sub(fake, rnd)) / static_cast<float>(precision);
}

float SafeFloat::Reset(float x) {
    queue = {};
    queue[0] = Fixed(x);
    queueIndex = 0;
    rnd = SafeOffset::Next();
    tmp = Calc();
    fake = SafeOffset::Add(tmp, rnd);
    SafeData::Set(key, x, syncMode);
    return x;
}

float SafeFloat::Incr(float x) {
    int32_t a = Fixed(x);
    if (queueIndex == 9) {
        queue[0] = Calc();
        queue[1] = a;
        queueIndex = 1;
        tmp = Calc();
        rnd = SafeOffset::Next();
    } else {
        ++queueIndex;
        queue[static_cast<size_t>(queueIndex)] = a;
        tmp = Calc();
    }
    fake = SafeOffset::Add(tmp, rnd);
    float value = static_cast<float>(tmp) / static_cast<float>(precision);
    SafeData::Set(key, value, syncMode);
    return value;
}

bool SafeFloat::Equal(float x) const { return SafeOffset::Sub(fake, rnd) == Fixed(x); }

void SafeFloat::SetPrecision(int32_t q) {
    if (q < 1) throw ArgumentException("SafeFloat precision must be at least 1: " + std::to_string(q));
    float current = Get();
    precision = q;
    Reset(current);
}

}  // namespace Tavix
