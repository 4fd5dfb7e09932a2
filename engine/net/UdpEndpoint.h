#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace Engine {

// An IPv4 address and a UDP port.
struct UdpEndpoint {
    std::array<uint8_t, 4> address{};
    uint16_t port = 0;

    static UdpEndpoint Loopback(uint16_t port) { return UdpEndpoint{{127, 0, 0, 1}, port}; }
    // "a.b.c.d:port".
    std::string ToString() const;
    bool operator==(const UdpEndpoint&) const = default;
};

}  // namespace Engine
