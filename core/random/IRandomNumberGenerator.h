#pragma once
#include <cstdint>
#include <string>

namespace Tavix {

// A source of uniform floats in [0, 1) that can be reseeded.
class IRandomNumberGenerator {
public:
    virtual ~IRandomNumberGenerator() = default;
    virtual void Seed(uint32_t seed) = 0;
    virtual void Seed(const std::string& seed) = 0;
    virtual float Next() = 0;
};

// A 32-bit word scaled by 2^-32 as a float, kept below 1 (rounding to float could reach 1.0).
float UnitFloatFromBits(uint32_t bits);
float UnitFloatFromBits64(uint64_t bits);

}  // namespace Tavix
