#pragma once
#include <cstdint>
#include <string>

#include "core/random/IRandomNumberGenerator.h"
#include "engine/core/Component.h"

namespace Tavix {

// Compares the generators' speed and repeat rate when it starts, and logs one line per generator.
class TestPRNG : public Engine::Component {
public:
    int count = 1000000;
    int64_t maxTime = -1;

    void Start() override;
    // Times count draws of one generator; returns the line it logged.
    std::string Measure(IRandomNumberGenerator& generator, const std::string& typeName);
};

}  // namespace Tavix
