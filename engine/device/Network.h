#pragma once
#include <optional>
#include <set>
#include <string>

namespace Engine {

// Whether the machine can reach beyond itself: some interface other than loopback is up and
// carries a default route.
class Network final {
public:
    Network() = delete;

    static bool IsReachable();
    // Fixes the answer of IsReachable (tests, offline play checks); nullopt asks the system again.
    static void OverrideReachable(std::optional<bool> reachable);

    // Interfaces with a usable default route, from the text of /proc/net/route and
    // /proc/net/ipv6_route. Loopback and rejecting routes are left out.
    static std::set<std::string> DefaultRouteInterfaces(const std::string& ipv4Routes,
                                                        const std::string& ipv6Routes);
};

}  // namespace Engine
