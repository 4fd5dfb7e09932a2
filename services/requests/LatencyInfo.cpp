/*
 * Joins the three numbers and the escaped URL with commas, the URL last.
 */
#include "services/requests/LatencyInfo.h"

#include "engine/net/UrlEscape.h"

namespace Tavix {

std::string LatencyInfo::ToString() const {
    return std::to_string(requestTime) + "," + std::to_string(requestTimeServer) + "," + std::to_string(latency) +
           "," + Engine::UrlEscape::Escape(url);
}

}  // namespace Tavix
