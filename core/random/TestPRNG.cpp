/*
 * Times a run of draws from each generator and logs its cost with its share of repeated values.
 * The order of the calls matters: with maxTime still negative, the first run sets it, and later
 * runs are shown as a percentage of that run.
 */
#include "core/random/TestPRNG.h"

#include <chrono>
#include <cstdio>
#include <unordered_set>

#include "core/random/RandomGenerators.h"
#include "engine/core/Log.h"

namespace Tavix {

void TestPRNG::Start() {
    EngineRandom a(1);
    SystemRandom b(1);
    MersenneTwister c(1);
    Xor128 d(1);
    XorshiftPlus e(1);
    Measure(a, "EngineRandom");
    Measure(b, "SystemRandom");
    Measure(c, "MersenneTwister");
    Measure(d, "Xor128");
    Measure(e, "XorshiftPlus");
}

std::string TestPRNG::Measure(IRandomNumberGenerator& g, const std::string& typeName) {
    using Clock = std::chrono::steady_clock;
    std::unordered_set<float> seen;
    int64_t total = 0;
    for (int i = 0; i < count; ++i) {
        auto t0 = Clock::now();
        float v = g.Next();
        // The clock is read around every draw, so its own cost is part of the total for each
        // generator.
        total += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
        if (v <= 0.0f) {
            Engine::Log::Info(typeName);
            break;
        }
        seen.insert(v);
    }
    if (maxTime < 0) maxTime = total;
    double pct = maxTime > 0 ? 100.0 * static_cast<double>(total) / static_cast<double>(maxTime) : 100.0;
    // With 1,000 draws and 990 distinct floats this gives 1.00%.
    double repeat = count > 0 ? (1.0 - static_cast<double>(seen.size()) / count) * 100.0 : 0.0;
    char buf[160];
    std::snprintf(buf, sizeof buf, " - %s: %.2f%% / repeat=%.2f%%", typeName.c_str(), pct, repeat);
    Engine::Log::Info(buf);
    return buf;
}

}  // namespace Tavix
