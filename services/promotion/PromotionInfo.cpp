#include "services/promotion/PromotionInfo.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "services/requests/JsonExtensions.h"

namespace Tavix {

PromotionInfo::PromotionInfo(const nlohmann::json& entry) { Update(entry); }

void PromotionInfo::Update(const nlohmann::json& entry) {
    using J = JsonExtensions;
    appBundleId = J::GetString(entry, "a", "");
    appId = J::GetString(entry, "i", "");
    appScheme = J::GetString(entry, "s", "");
    weight = std::max(1, J::GetInt(entry, "w", 1));
    appName = J::GetString(entry, "n", "");
    appDesc = J::GetString(entry, "d", "");
    appLink = J::GetString(entry, "l", "");
    imgThumb = J::GetString(entry, "t", "");
    imgBanner = J::GetString(entry, "b", "");
    imgPopup = J::GetString(entry, "p", "");
    vidClip = J::GetString(entry, "c", "");
    reward = static_cast<PromotionReward>(J::GetInt(entry, "r", 0));
    extra = J::GetString(entry, "e", "");
}

}  // namespace Tavix
