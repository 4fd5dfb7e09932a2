#include "core/math/MathUtil.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <random>
#include <stdexcept>

#include "core/errors/Exceptions.h"
#include "core/math/Rounding.h"

namespace Tavix {

using Engine::Vector3;

namespace {

std::mt19937_64& Source() {
    static std::mt19937_64 rnd(MathUtil::ClockSeed());
    return rnd;
}

int& SeedState() {
    static int state = 6;
    return state;
}

}  // namespace

uint32_t MathUtil::ClockSeed() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const int64_t unixTicks = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Ticks of local time since 0001-01-01: the Unix epoch lies 621355968000000000 ticks later.
    const uint64_t ticks = static_cast<uint64_t>(unixTicks) + 621355968000000000ULL +
                           static_cast<uint64_t>(static_cast<int64_t>(local.tm_gmtoff) * 10000000LL);
    return static_cast<uint32_t>(ticks & 0xFFFFu);
}

void MathUtil::Reseed(uint32_t seed) { Source().seed(seed); }

uint64_t MathUtil::Draw(uint64_t span) {
    auto& rnd = Source();
    // Rejection sampling keeps the draw exactly uniform over [0, span).
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % span;
    uint64_t v;
    do {
        v = rnd();
    } while (v >= limit);
    return v % span;
}

double MathUtil::NextDouble() { return static_cast<double>(Source()() >> 11) * 0x1.0p-53; }

float MathUtil::Random() {
    // A double just below 1 could round up to 1.0f; keep the float draw inside [0, 1).
    float f = static_cast<float>(NextDouble());
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

int MathUtil::RandomRange(int min, int max) {
    if (min == max) return min;
    const int64_t lo = std::min(min, max), hi = std::max(min, max);
    // In 64 bits so that a bound at the largest int does not overflow.
    return static_cast<int>(lo + static_cast<int64_t>(Draw(static_cast<uint64_t>(hi - lo + 1))));
}

int MathUtil::RandomRange(int max) { return RandomRange(0, max); }

int MathUtil::RandomRange(int min1, int max1, int min2, int max2) {
    const int64_t top = (int64_t{max1} - min1) + (int64_t{max2} - min2) + 1;
    int64_t k;
    if (top == 0) {
        k = 0;
    } else {
        const int64_t lo = std::min<int64_t>(0, top), hi = std::max<int64_t>(0, top);
        k = lo + static_cast<int64_t>(Draw(static_cast<uint64_t>(hi - lo + 1)));
    }
    const int64_t v = min1 + k;
    return static_cast<int>(v > max1 ? v - max1 - 1 + min2 : v);
}

float MathUtil::RandomRangeFloat(float min, float max) {
    if (min == max) return min;
    const float lo = std::min(min, max), hi = std::max(min, max);
    return lo + (hi - lo) * static_cast<float>(NextDouble());
}

float MathUtil::RandomRangeFloat(float max) { return RandomRangeFloat(0.0f, max); }

float MathUtil::RandomRangeFloat(float min1, float max1, float min2, float max2) {
    const float r = min1 + static_cast<float>(NextDouble()) * ((max1 - min1) + (max2 - min2));
    return r > max1 ? r - max1 + min2 : r;
}

bool MathUtil::RandomBool() { return RandomRange(0, 1) == 1; }

bool MathUtil::RandomBool(float prob) {
    if (prob <= 0.0f) return false;
    return NextDouble() <= static_cast<double>(prob);
}

int MathUtil::RandomPN() { return RandomRange(0, 1) == 1 ? 1 : -1; }

int MathUtil::RandomChoice(std::span<const int> nums) {
    if (nums.empty()) throw std::out_of_range("RandomChoice: empty array");
    return nums[static_cast<size_t>(RandomRange(0, static_cast<int>(nums.size()) - 1))];
}

int MathUtil::RandomChoice(std::span<const int> weight, int max) {
    const int r = RandomRange(0, max);
    return PickWeighted(weight, r);
}

int MathUtil::PickWeighted(std::span<const int> weight, int r) {
    int count = 0, last = -1;
    for (size_t i = 0; i < weight.size(); ++i)
        if (weight[i] > 0) {
            ++count;
            last = static_cast<int>(i);
        }
    if (count == 0) throw std::out_of_range("RandomChoice: no positive weight");
    if (count == 1) return last;
    int64_t sum = 0;
    for (size_t i = 0; i < weight.size(); ++i) {
        if (weight[i] <= 0) continue;
        sum += weight[i];
        if (sum > r) return static_cast<int>(i);
    }
    return last;
}

int MathUtil::SeedRandomRange(int min, int max) {
    int& s = SeedState();
    s = static_cast<int>((int64_t{s} * 9301 + 49297) % 233280);
    if (s < 0) s += 233280;
    const float span = static_cast<float>(int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<int64_t>(std::floor(static_cast<float>(s) / 233280.0f * span)));
}

int MathUtil::SeedRandomRange(int max) { return SeedRandomRange(0, max); }

int MathUtil::SeedRandomRange(int min, int max, int seed) {
    SeedState() = seed;
    return SeedRandomRange(min, max);
}

int MathUtil::seed() { return SeedState(); }

int MathUtil::AddDirectionIndex(int currDir, int offset) {
    const int64_t v = (int64_t{currDir} + offset + 8) % 4;
    return static_cast<int>(v);
}

Vector3 MathUtil::MoveByDirectionIndex(int currDir, float dist) { return MoveByDirectionIndex(currDir, Vector3::zero(), dist); }

Vector3 MathUtil::MoveByDirectionIndex(int currDir, Vector3 from, float dist) {
    switch (currDir) {
        case 0: from.z -= dist; break;
        case 1: from.x -= dist; break;
        case 2: from.z += dist; break;
        case 3: from.x += dist; break;
        default: break;
    }
    return from;
}

bool MathUtil::IsPast(int dirIndex, Vector3 pos, Vector3 target) {
    switch (dirIndex) {
        case 0: return pos.z < target.z;
        case 1: return pos.x < target.x;
        case 2: return pos.z > target.z;
        case 3: return pos.x > target.x;
        default: return false;
    }
}

Vector3 MathUtil::CalcPostionOnCircle(float radius, float deg, float cx, float cy) {
    const float rad = deg * (3.14159265358979323846f / 180.0f);
    return {std::cos(rad) * radius + cx, std::sin(rad) * radius + cy, 0.0f};
}

float MathUtil::ToPositiveAngle(float angle) {
    if (!std::isfinite(angle)) return angle;
    // The remainder, not repeated steps of 360: past about 8.6e9 a step no longer changes a float.
    // A positive whole turn stays 360 and a negative one becomes 0, as stepping would give.
    if (angle > 360.0f) {
        const float r = std::fmod(angle, 360.0f);
        return r == 0.0f ? 360.0f : r;
    }
    if (angle < 0.0f) {
        const float r = std::fmod(angle, 360.0f);
        return r == 0.0f ? 0.0f : r + 360.0f;
    }
    return angle;
}

float MathUtil::AngleY(Vector3 a, Vector3 b) { return Vector3::Angle(a, Vector3(a.x, b.y, a.z)); }

float MathUtil::BetweeenAngle(float a, float b) {
    const float d = std::max(a, b) - std::min(a, b);
    return std::min(d, 360.0f - d);
}

float MathUtil::RoundToNearest(float v, float roundToNearest) {
    return Rounding::ToEven(v / roundToNearest) * roundToNearest;
}

bool MathUtil::IsSame(float a, float b, float threshold) { return std::fabs(a - b) <= threshold; }

bool MathUtil::IsSame(Vector3 a, Vector3 b) {
    return IsSame(a.x, b.x, 0.01f) && IsSame(a.y, b.y, 0.01f) && IsSame(a.z, b.z, 0.01f);
}

float MathUtil::CalcJumpDistance(float velocityX, float velocityY, float gravity) {
    const float t = velocityY / gravity;
    const float h = t * velocityY - 0.5f * gravity * t * t;
    return (t + std::sqrt(2.0f * h / gravity)) * velocityX;
}

std::vector<Vector3> MathUtil::GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                                 Vector3 initialPos) {
    if (length < 0) throw std::invalid_argument("GetJumpTrajectory: negative length");
    std::vector<Vector3> points(static_cast<size_t>(length));
    const Vector3 velocity(velocityX, velocityY, 0.0f);
    const Vector3 accel(0.0f, -gravity, 0.0f);
    for (int i = 0; i < length; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(length - 1);
        points[static_cast<size_t>(i)] = initialPos + velocity * s + accel * (0.5f * s * s);
    }
    return points;
}

float MathUtil::NormsInv(float p, float mu, float sigma) {
    if (p < 0.0f || p > 1.0f) throw Exception("The probality p must be bigger than 0 and smaller than 1");
    if (sigma < 0.0f) throw Exception("The standard deviation sigma must be positive");
    if (p == 0.0f) return -std::numeric_limits<float>::infinity();
    if (p == 1.0f) return std::numeric_limits<float>::infinity();
    if (sigma == 0.0f) return mu;

    // Wichura, AS 241 (PPND16), in single precision.
    const float q = p - 0.5f;
    float val;
    if (std::fabs(q) <= 0.425f) {
        const float r = 0.180625f - q * q;
        val = q * (((((((r * 2509.0809287301226727f + 33430.575583588128105f) * r + 67265.770927008700853f) * r +
                       45921.953931549871457f) * r + 13731.693765509461125f) * r + 1971.5909503065514427f) * r +
                    133.14166789178437745f) * r + 3.387132872796366608f) /
              (((((((r * 5226.495278852545561f + 28729.085735721942674f) * r + 39307.89580009271061f) * r +
                   21213.794301586595867f) * r + 5394.1960214247511077f) * r + 687.1870074920579083f) * r +
                42.313330701600911252f) * r + 1.0f);
    } else {
        float r = q < 0.0f ? p : 1.0f - p;
        r = std::sqrt(-std::log(r));
        if (r <= 5.0f) {
            r -= 1.6f;
            val = (((((((r * 7.7454501427834140764e-4f + 0.0227238449892691845833f) * r + 0.24178072517745061177f) * r +
                       1.27045825245236838258f) * r + 3.64784832476320460504f) * r + 5.7694972214606914055f) * r +
                    4.6303378461565452959f) * r + 1.42343711074968357734f) /
                  (((((((r * 1.05075007164441684324e-9f + 5.475938084995344946e-4f) * r + 0.0151986665636164571966f) * r +
                       0.14810397642748007459f) * r + 0.68976733498510000455f) * r + 1.6763848301838038494f) * r +
                    2.05319162663775882187f) * r + 1.0f);
        } else {
            r -= 5.0f;
            val = (((((((r * 2.01033439929228813265e-7f + 2.71155556874348757815e-5f) * r + 0.0012426609473880784386f) * r +
                       0.026532189526576123093f) * r + 0.29656057182850489123f) * r + 1.7848265399172913358f) * r +
                    5.4637849111641143699f) * r + 6.6579046435011037772f) /
                  (((((((r * 2.04426310338993978564e-15f + 1.4215117583164458887e-7f) * r + 1.8463183175100546818e-5f) * r +
                       7.868691311456132591e-4f) * r + 0.0148753612908506148525f) * r + 0.13692988092273580531f) * r +
                    0.59983220655588793769f) * r + 1.0f);
        }
        if (q < 0.0f) val = -val;
    }
    return val * sigma + mu;
}

float MathUtil::Mean(std::span<const float> values) {
    float sum = 0.0f;
    for (float v : values) sum += v;
    return sum / static_cast<float>(values.size());
}

float MathUtil::Median(std::span<const float> values) {
    if (values.empty()) throw std::out_of_range("Median: no values");
    std::vector<float> copy(values.begin(), values.end());
    // NaN sorts last so the ordering stays valid.
    std::sort(copy.begin(), copy.end(), [](float a, float b) { return a < b || (!std::isnan(a) && std::isnan(b)); });
    return copy[(copy.size() + 1) / 2 - 1];
}

float MathUtil::Variance(std::span<const float> values, float mean) {
    float sum = 0.0f;
    for (float x : values) sum += (mean - x) * (mean - x);
    return sum / (static_cast<float>(values.size()) - 1.0f);
}

float MathUtil::Variance(std::span<const float> values) { return Variance(values, Mean(values)); }
float MathUtil::StdDev(std::span<const float> values) { return std::sqrt(Variance(values)); }
float MathUtil::StdDev(std::span<const float> values, float mean) { return std::sqrt(Variance(values, mean)); }
float MathUtil::StdDev(float variance) { return std::sqrt(variance); }

}  // namespace Tavix
