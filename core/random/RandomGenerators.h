/*
 * Declares five generators behind one interface, so a caller can draw floats without knowing which
 * algorithm runs. They differ in reseeding: Xor128 takes numbers and text, EngineRandom and
 * SystemRandom act on numbers only, and MersenneTwister and XorshiftPlus take their seed at
 * construction and ignore both Seed calls.
 */
#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "core/random/IRandomNumberGenerator.h"

namespace Tavix {

// Drives the engine's shared random source; seeding it reseeds every other user of that source.
class EngineRandom : public IRandomNumberGenerator {
public:
    explicit EngineRandom(uint32_t seed) { Seed(seed); }
    void Seed(uint32_t seed) override;
    void Seed(const std::string&) override {}
    float Next() override;
};

// The standard library's minimal-standard generator.
class SystemRandom : public IRandomNumberGenerator {
public:
    explicit SystemRandom(uint32_t seed) { Seed(seed); }
    void Seed(uint32_t seed) override;
    void Seed(const std::string&) override {}
    float Next() override;

private:
    std::minstd_rand rng;
};

// MT19937.
class MersenneTwister : public IRandomNumberGenerator {
public:
    explicit MersenneTwister(int seed);
    void Seed(uint32_t) override {}
    void Seed(const std::string&) override {}
    float Next() override;
    uint32_t NextUInt();

private:
    void Generate();
    std::array<uint32_t, 624> mt{};
    // The next word to hand out; 0 also means that Generate must run first.
    int index = 0;
};

// Marsaglia's xorshift over four 32-bit words.
class Xor128 : public IRandomNumberGenerator {
public:
    explicit Xor128(uint32_t seed) { Seed(seed); }
    void Seed(uint32_t seed) override;
    void Seed(const std::string& seed) override;
    float Next() override;
    void Reset();

private:
    void Step(uint32_t c);
    // The words must not all be 0, since a step without input would keep them there.
    uint32_t x = 13, y = 181353, z = 397, w = 301827;
};

// xorshift128+.
class XorshiftPlus : public IRandomNumberGenerator {
public:
    explicit XorshiftPlus(uint64_t seed);
    void Seed(uint32_t) override {}
    void Seed(const std::string&) override {}
    float Next() override;

private:
    // Both are odd, so multiplying by a non-zero seed modulo 2^64 cannot give 0.
    uint64_t A = 181353, B = 7;
};

}  // namespace Tavix
