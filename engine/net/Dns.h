#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Host name resolution through the system resolver. Blocks: call it off the main thread.
class Dns final {
public:
    Dns() = delete;

    // The IPv4 addresses of a host name (or of a dotted address text), in the resolver's order.
    // Empty when the name cannot be resolved or has no IPv4 address; error then says why.
    static std::vector<std::array<uint8_t, 4>> ResolveIPv4(const std::string& host, std::string* error = nullptr);
};

}  // namespace Engine
