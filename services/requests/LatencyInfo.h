#pragma once
#include <cstdint>
#include <string>

namespace Tavix {

// One measured round trip of a request.
struct LatencyInfo {
    std::string url;
    int32_t requestTime = 0;        // Unix seconds when the attempt was sent
    int32_t requestTimeServer = 0;  // the reply's "_tm", or 0
    int32_t latency = 0;            // milliseconds from sending to the reply

    // "{requestTime},{requestTimeServer},{latency},{escaped url}".
    std::string ToString() const;
};

}  // namespace Tavix
