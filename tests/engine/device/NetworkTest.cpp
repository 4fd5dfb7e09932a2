/*
 * Checks which interfaces count as a way out to the network, using routing tables given as text,
 * so the result does not depend on the machine's own routes. It also checks that a set override
 * decides IsReachable.
 */
#include <gtest/gtest.h>

#include "engine/device/Network.h"

using Engine::Network;

namespace {

// Laid out like Linux's /proc/net/route. The first eth0 row alone qualifies: the next two rows
// name a subnet, lo is the loopback, and tun0 has flags 0000 without the up bit 0001.
const char* kRoutes =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
    "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
    "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"
    "wlan0\t0002A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n"
    "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"
    "tun0\t00000000\t00000000\t0000\t0\t0\t0\t00000000\t0\t0\t0\n"
    "garbage line\n";

// Laid out like /proc/net/ipv6_route, with no header and the interface last. A default route has
// an all-zero destination and prefix length 00, as eth1 does; wlan0 has prefix length 40, hex for
// 64.
const char* kRoutes6 =
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     eth1\n"
    "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n"
    "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
    "00000000000000000000000000000000 00000100 00000001 00000000 00000001   wlan0\n";

TEST(DeviceNetwork, OnlyUpDefaultRoutesOffLoopbackCount) {
    EXPECT_EQ(Network::DefaultRouteInterfaces(kRoutes, ""), (std::set<std::string>{"eth0"}));
    EXPECT_EQ(Network::DefaultRouteInterfaces("", kRoutes6), (std::set<std::string>{"eth1"}));
    EXPECT_EQ(Network::DefaultRouteInterfaces(kRoutes, kRoutes6), (std::set<std::string>{"eth0", "eth1"}));
    EXPECT_TRUE(Network::DefaultRouteInterfaces("", "").empty());
    // Lines that do not fit the format are passed over and raise no error.
    EXPECT_TRUE(Network::DefaultRouteInterfaces("nonsense\n1 2 3\n", "x y z\n").empty());
}

TEST(DeviceNetwork, OverrideFixesTheAnswer) {
    Network::OverrideReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    Network::OverrideReachable(true);
    EXPECT_TRUE(Network::IsReachable());
    // The override is static state, so it is lifted here to keep it from answering for later
    // tests.
    Network::OverrideReachable(std::nullopt);
}

}  // namespace
