#include "engine/device/Network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace Engine {
namespace {

constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

std::optional<bool>& overrideValue() {
    static std::optional<bool> v;
    return v;
}

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> Fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string f; in >> f;) out.push_back(f);
    return out;
}

bool ParseHex(const std::string& s, unsigned long& out) {
    try {
        std::size_t used = 0;
        out = std::stoul(s, &used, 16);
        return used == s.size();
    } catch (const std::exception&) {
        return false;
    }
}

bool Usable(const std::string& iface, unsigned long flags) {
    return iface != "lo" && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0;
}

}  // namespace

std::set<std::string> Network::DefaultRouteInterfaces(const std::string& ipv4Routes,
                                                      const std::string& ipv6Routes) {
    std::set<std::string> out;
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is a header.
    std::istringstream v4(ipv4Routes);
    for (std::string line; std::getline(v4, line);) {
        auto f = Fields(line);
        unsigned long dest = 1, flags = 0, mask = 1;
        if (f.size() < 8 || !ParseHex(f[1], dest) || !ParseHex(f[3], flags) || !ParseHex(f[7], mask))
            continue;
        if (dest == 0 && mask == 0 && Usable(f[0], flags)) out.insert(f[0]);
    }
    // dest prefix src prefix nexthop metric refcnt use flags iface
    std::istringstream v6(ipv6Routes);
    for (std::string line; std::getline(v6, line);) {
        auto f = Fields(line);
        unsigned long flags = 0, prefix = 1;
        if (f.size() < 10 || !ParseHex(f[1], prefix) || !ParseHex(f[8], flags)) continue;
        if (f[0] == std::string(32, '0') && prefix == 0 && Usable(f[9], flags)) out.insert(f[9]);
    }
    return out;
}

void Network::OverrideReachable(std::optional<bool> reachable) { overrideValue() = reachable; }

bool Network::IsReachable() {
    if (overrideValue()) return *overrideValue();
    auto routed = DefaultRouteInterfaces(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
    if (routed.empty()) return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (ifaddrs* a = list; a && !found; a = a->ifa_next) {
        if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
        if ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING) && routed.count(a->ifa_name)) found = true;
    }
    freeifaddrs(list);
    return found;
}

}  // namespace Engine
