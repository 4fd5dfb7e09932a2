#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tavix {

// Ranges, coin flips, choices, strings and distributions over any generator with Next() in [0, 1).
template <class T>
class PRNG {
public:
    static constexpr const char* AVAILABLE_ALPHA_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr const char* AVAILABLE_ALPHANUM_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static constexpr const char* AVAILABLE_CHARS =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789`~!@#$%^&*()-_=+|[]{};:',./<>?";

    explicit PRNG(T generator) : rnd(std::move(generator)) {}

    float value() { return rnd.Next(); }

    // Both bounds included, in either order.
    int Range(int min, int max) { return static_cast<int>(Range64(min, max)); }
    int Range(int max) { return Range(0, max); }
    float Range(float min, float max) {
        if (min == max) return min;
        float lo = std::min(min, max), hi = std::max(min, max);
        return lo + (hi - lo) * value();
    }
    float Range(float max) { return Range(0.0f, max); }
    // A uniform pick among min1..max1 followed by min2..max2.
    int Range(int min1, int max1, int min2, int max2) {
        // In 64 bits: the two spans together can pass the largest int.
        int64_t k = Range64(0, (int64_t{max1} - min1) + (int64_t{max2} - min2) + 1);
        int64_t v = min1 + k;
        return static_cast<int>(v > max1 ? v - max1 - 1 + min2 : v);
    }
    float Range(float min1, float max1, float min2, float max2) {
        float r = min1 + Range((max1 - min1) + (max2 - min2));
        return r > max1 ? r - max1 + min2 : r;
    }

    bool RandomBool() { return Range(0, 1) == 1; }
    bool RandomBool(float chance) { return chance > 0 && value() <= chance; }
    int RandomPN() { return Range(0, 1) == 1 ? 1 : -1; }
    int RandomPN(float chance) { return chance > 0 && value() <= chance ? 1 : -1; }

    int Choice(const std::vector<int>& nums) {
        if (nums.empty()) throw std::out_of_range("Choice of an empty list");
        return nums[static_cast<size_t>(Range(0, static_cast<int>(nums.size()) - 1))];
    }
    // Weighted choice: the first positive-weight index whose running sum exceeds a draw from 0 to max,
    // else the last positive-weight index; -1 when no weight is positive.
    int Choice(const std::vector<int>& weight, int max) {
        int r = Range(0, max);
        int64_t sum = 0;
        int last = -1;
        for (size_t i = 0; i < weight.size(); ++i) {
            if (weight[i] <= 0) continue;
            sum += weight[i];
            last = static_cast<int>(i);
            if (sum > r) return last;
        }
        return last;
    }

    std::string RandomString(int length) {
        std::string s;
        for (int i = 0; i < length; ++i) s.push_back(AVAILABLE_CHARS[Range(0, 91)]);
        return s;
    }

    float Triangular(float low, float high) { return TriangularImpl(low, high, std::nullopt); }
    float Triangular(float low, float high, float mode) { return TriangularImpl(low, high, mode); }

    // Box-Muller: two calls use two uniform draws in all.
    float Gauss(float mu, float sigma) {
        float z;
        if (gaussNext) {
            z = *gaussNext;
            gaussNext.reset();
        } else {
            float a = value() * 2.0f * 3.14159265358979f;
            float r = std::sqrt(-2.0f * std::log(1.0f - value()));
            z = std::cos(a) * r;
            gaussNext = std::sin(a) * r;
        }
        return mu + z * sigma;
    }

    T rnd;

private:
    // Both bounds included, in either order; no draw when they are equal.
    int64_t Range64(int64_t min, int64_t max) {
        if (min == max) return min;
        int64_t lo = std::min(min, max), hi = std::max(min, max);
        // The offset is floored before lo is added: cutting a negative sum toward zero would
        // all but skip lo and give 0 twice its share.
        const auto k = static_cast<int64_t>(std::floor(value() * static_cast<float>(hi - lo + 1)));
        return std::clamp(lo + k, lo, hi);  // float rounding may land one past hi
    }

    float TriangularImpl(float low, float high, std::optional<float> mode) {
        float u = value();
        // Equal bounds have only one value; the mode's share would divide by zero.
        if (high == low) return low;
        float c = mode ? (*mode - low) / (high - low) : 0.5f;
        if (u > c) {
            u = 1.0f - u;
            c = 1.0f - c;
            std::swap(low, high);
        }
        return low + (high - low) * std::sqrt(u * c);
    }

    std::optional<float> gaussNext;
};

}  // namespace Tavix
