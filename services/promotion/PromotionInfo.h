#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "services/promotion/PromotionReward.h"

namespace Tavix {

// One app of the cross-promotion catalogue, read from its one-letter keys.
class PromotionInfo {
public:
    std::string appBundleId;  // "a"
    std::string appId;        // "i"
    std::string appScheme;    // "s"
    int32_t weight = 1;       // "w", at least 1
    std::string appName;      // "n"
    std::string appDesc;      // "d"
    std::string appLink;      // "l"
    std::string imgThumb;     // "t"
    std::string imgBanner;    // "b"
    std::string imgPopup;     // "p"
    std::string vidClip;      // "c"
    PromotionReward reward = PromotionReward::None;  // "r"
    std::string extra;        // "e"

    PromotionInfo() = default;
    explicit PromotionInfo(const nlohmann::json& entry);
    // Sets every field from the entry; a missing key gives the field's default. Throws
    // FormatException when "w" or "r" is not a whole number.
    void Update(const nlohmann::json& entry);
};

}  // namespace Tavix
