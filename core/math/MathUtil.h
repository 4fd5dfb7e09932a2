#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Vector3.h"

namespace Tavix {

// The program's one shared random source and assorted maths helpers.
struct MathUtil final {
    MathUtil() = delete;

    // Reseeds the shared source (tests; at start it is seeded from the local clock).
    static void Reseed(uint32_t seed);
    // The seed rule at start: the local time's tick count (100 ns units since 0001-01-01) cut
    // to its low 16 bits.
    static uint32_t ClockSeed();

    // --- random draws, all from the shared source ---
    static float Random();
    static int RandomRange(int min, int max);  // both bounds included, either order
    static int RandomRange(int max);
    static int RandomRange(int min1, int max1, int min2, int max2);
    static float RandomRangeFloat(float min, float max);
    static float RandomRangeFloat(float max);
    static float RandomRangeFloat(float min1, float max1, float min2, float max2);
    static bool RandomBool();
    static bool RandomBool(float prob);
    static int RandomPN();
    // A uniformly chosen element; throws std::out_of_range on an empty array.
    static int RandomChoice(std::span<const int> nums);
    // A weighted index; throws std::out_of_range when no weight is positive.
    static int RandomChoice(std::span<const int> weight, int max);
    // The weighted index for a draw r already made (0 to max) from any source: the first index
    // whose running sum of positive weights exceeds r, else the last positive one.
    static int PickWeighted(std::span<const int> weight, int r);

    // --- seeded range generator (same sequence in every run) ---
    static int SeedRandomRange(int min, int max);
    static int SeedRandomRange(int max);
    static int SeedRandomRange(int min, int max, int seed);
    static int seed();

    // --- directions, angles, positions ---
    static int AddDirectionIndex(int currDir, int offset);
    static Engine::Vector3 MoveByDirectionIndex(int currDir, float dist);
    static Engine::Vector3 MoveByDirectionIndex(int currDir, Engine::Vector3 from, float dist);
    static bool IsPast(int dirIndex, Engine::Vector3 pos, Engine::Vector3 target);
    static Engine::Vector3 CalcPostionOnCircle(float radius, float deg, float cx, float cy);
    static float ToPositiveAngle(float angle);
    static float AngleY(Engine::Vector3 a, Engine::Vector3 b);
    static float BetweeenAngle(float a, float b);
    static float RoundToNearest(float v, float roundToNearest);
    static bool IsSame(float a, float b, float threshold);
    static bool IsSame(Engine::Vector3 a, Engine::Vector3 b);
    static float CalcJumpDistance(float velocityX, float velocityY, float gravity);
    static std::vector<Engine::Vector3> GetJumpTrajectory(float velocityX, float velocityY, float gravity, int length,
                                                          Engine::Vector3 initialPos = Engine::Vector3::zero());
    // Throws Tavix::Exception for p outside [0, 1] or a negative sigma.
    static float NormsInv(float p, float mu, float sigma);

    // --- statistics over floats (single precision) ---
    static float Mean(std::span<const float> values);
    static float Median(std::span<const float> values);
    static float Variance(std::span<const float> values, float mean);
    static float Variance(std::span<const float> values);
    static float StdDev(std::span<const float> values);
    static float StdDev(std::span<const float> values, float mean);
    static float StdDev(float variance);

private:
    // Uniform integer in [0, span) from the shared source; span >= 1.
    static uint64_t Draw(uint64_t span);
    // Uniform double in [0, 1) from the shared source.
    static double NextDouble();
};

}  // namespace Tavix
