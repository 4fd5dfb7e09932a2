#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/singletons/SingletonSO.h"

namespace Tavix {

// The time servers the network clock asks: one list for devices in China, one for the rest of the
// world, and the UDP port they listen on. The lists are deployment settings.
class NTPServers : public SingletonSO<NTPServers> {
public:
    NTPServers();

    std::vector<std::string> globalServers;
    std::vector<std::string> chinaServers;
    // The standard time-service port; a test points it at a responder on loopback.
    uint16_t port = 123;

    // The list for this device's country.
    const std::vector<std::string>& CurrentList() const;

    void Apply(const Engine::SettingsReader& values) override;
};

}  // namespace Tavix
