/*
 * Resolves a host name to its distinct IPv4 addresses through the system resolver, blocking the
 * caller until it answers. An empty result means failure, and only then is error, if given,
 * written.
 */
#include "engine/net/Dns.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>

namespace Engine {

std::vector<std::array<uint8_t, 4>> Dns::ResolveIPv4(const std::string& host, std::string* error) {
    std::vector<std::array<uint8_t, 4>> out;
    if (host.empty()) {
        if (error) *error = "empty host name";
        return out;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Fixing one socket type keeps getaddrinfo from listing each address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* raw = nullptr;
    int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &raw);
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(raw, &::freeaddrinfo);
    if (rc != 0) {
        if (error) *error = std::string("cannot resolve ") + host + ": " + ::gai_strerror(rc);
        return out;
    }
    for (addrinfo* a = list.get(); a; a = a->ai_next) {
        if (a->ai_family != AF_INET || !a->ai_addr) continue;
        std::array<uint8_t, 4> ip{};
        // s_addr is in network byte order, so copying it raw puts the first octet in ip[0].
        std::memcpy(ip.data(), &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr, 4);
        bool seen = false;
        for (const auto& o : out) seen = seen || o == ip;
        if (!seen) out.push_back(ip);
    }
    if (out.empty() && error) *error = host + " has no IPv4 address";
    return out;
}

}  // namespace Engine
