#pragma once
#include <cstdint>
#include <string>

namespace Tavix {

// A time server still to be asked: its name, its score and its place in the settings list.
struct NTPServer {
    std::string host;
    int32_t score = 0;
    int32_t order = 0;
};

}  // namespace Tavix
