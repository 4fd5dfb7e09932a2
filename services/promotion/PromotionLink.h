#pragma once
#include <string>

#include "services/promotion/PromotionInfo.h"

namespace Tavix {

// Opens a promoted app. Catalogue entries come from a server, so their links are opened only
// as https pages or store pages, through the engine's URL launcher (never a shell).
struct PromotionLink final {
    PromotionLink() = delete;

    // The store page of appId when it is set, else appLink; false when nothing was opened.
    static bool Open(const PromotionInfo& info);
    // Whether a catalogue link may be opened: https, or the store's own scheme.
    static bool IsAllowed(const std::string& link);
};

}  // namespace Tavix
