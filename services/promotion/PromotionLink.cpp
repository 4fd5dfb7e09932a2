#include "services/promotion/PromotionLink.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/device/UrlLauncher.h"
#include "runtime/device/DeviceUtil.h"

namespace Tavix {

bool PromotionLink::IsAllowed(const std::string& link) {
    std::string head = link.substr(0, 9);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    return (head.rfind("https://", 0) == 0 && link.size() > 8) || (head.rfind("market://", 0) == 0 && link.size() > 9);
}

bool PromotionLink::Open(const PromotionInfo& info) {
    if (!info.appId.empty()) {
        DeviceUtil::OpenMarket(info.appId);
        return true;
    }
    if (!IsAllowed(info.appLink)) {
        Engine::Log::Warning("[TAVIX::PromotionLink] refused a promotion link that is neither https nor a store page");
        return false;
    }
    return Engine::UrlLauncher::Open(info.appLink);
}

}  // namespace Tavix
