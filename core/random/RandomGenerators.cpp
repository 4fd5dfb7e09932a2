/*
 * Turns raw random words, or the engine's own float, into floats from 0 up to but not including 1.
 * The word-based generators advance their state first and then scale the result in double
 * precision, and each path replaces a result of 1 with the next float below it.
 */
#include "core/random/RandomGenerators.h"

#include <cmath>

#include "core/text/Utf16.h"
#include "engine/core/Random.h"

namespace Tavix {

float UnitFloatFromBits(uint32_t bits) {
    // The word 4294967295 scales to about 0.9999999998, which rounds to 1.0 as a float.
    float f = static_cast<float>(static_cast<double>(bits) * (1.0 / 4294967296.0));
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

float UnitFloatFromBits64(uint64_t bits) {
    float f = static_cast<float>(static_cast<double>(bits) * (1.0 / 18446744073709551616.0));
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

void EngineRandom::Seed(uint32_t seed) { Engine::Random::InitState(seed); }

float EngineRandom::Next() {
    // The engine's float includes 1; keep the generator contract of [0, 1).
    float v = Engine::Random::value();
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

void SystemRandom::Seed(uint32_t seed) {
    // minstd needs a non-zero seed modulo its modulus.
    uint32_t s = static_cast<uint32_t>(static_cast<int32_t>(seed)) % 2147483647u;
    // Seeds 0 and 2147483647 both reduce to 0 here and so run the same sequence as seed 1.
    rng.seed(s == 0 ? 1 : s);
}

float SystemRandom::Next() {
    // minstd yields 1 .. 2^31 - 2; shifted down it covers 0 .. 2^31 - 3, below 2^31 - 1.
    auto v = static_cast<double>(rng() - 1);
    float f = static_cast<float>(v / 2147483647.0);
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

MersenneTwister::MersenneTwister(int seed) {
    mt[0] = static_cast<uint32_t>(seed);
    for (uint32_t i = 1; i < 624; ++i) mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + i;
    index = 0;
}

void MersenneTwister::Generate() {
    // The block is refreshed in place, and the order matters: from i = 227 on, (i + 397) % 624
    // points at words already renewed in this pass, as the recurrence requires.
    for (int i = 0; i < 624; ++i) {
        uint32_t y = (mt[static_cast<size_t>(i)] & 0x80000000u) | (mt[static_cast<size_t>((i + 1) % 624)] & 0x7fffffffu);
        uint32_t v = mt[static_cast<size_t>((i + 397) % 624)] ^ (y >> 1);
        if (y & 1u) v ^= 0x9908b0dfu;
        mt[static_cast<size_t>(i)] = v;
    }
}

uint32_t MersenneTwister::NextUInt() {
    // index is 0 after construction and again after every 624 draws, so a fresh block is made just
    // before its first word is read.
    if (index == 0) Generate();
    uint32_t y = mt[static_cast<size_t>(index)];
    index = (index + 1) % 624;
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

float MersenneTwister::Next() { return UnitFloatFromBits(NextUInt()); }

void Xor128::Reset() {
    x = 13;
    y = 181353;
    z = 397;
    w = 301827;
}

void Xor128::Seed(uint32_t s) {
    // Zero is replaced because s is a divisor below. Seeds above 301827 make both quotients 0, but
    // x and z are never 0 together.
    if (s == 0) s = 1;
    x = s + 13;
    y = 181353u / s;
    z = s * 397u;
    w = 301827u / s;
}

void Xor128::Step(uint32_t c) {
    uint32_t t = (x ^ c) ^ ((x ^ c) << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ t ^ (t >> 8);
}

void Xor128::Seed(const std::string& seed) {
    // Starts from fixed words so that the same text gives the same sequence whatever was drawn
    // before.
    Reset();
    std::string s = seed;
    if (s.empty())
        for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>(Engine::Random::Range('A', 'Z' + 1)));
    // An empty seed has by now become eight random capitals, drawn from the engine's shared source
    // and advancing it.
    for (char16_t unit : Utf16::Units(s)) Step(unit);  // one step per character, as UTF-16 counts them
}

float Xor128::Next() {
    Step(0);
    return UnitFloatFromBits(w);
}

XorshiftPlus::XorshiftPlus(uint64_t seed) {
    // A zero seed would clear both words, and the generator would then return 0 forever.
    if (seed == 0) seed = 1;
    A *= seed;
    B *= seed;
}

float XorshiftPlus::Next() {
    uint64_t s1 = A;
    uint64_t s0 = B;
    A = s0;
    s1 ^= s1 << 23;
    B = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return UnitFloatFromBits64(B + s0);
}

}  // namespace Tavix
