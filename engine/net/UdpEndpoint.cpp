#include "engine/net/UdpEndpoint.h"

namespace Engine {

std::string UdpEndpoint::ToString() const {
    return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." + std::to_string(address[2]) +
           "." + std::to_string(address[3]) + ":" + std::to_string(port);
}

}  // namespace Engine
