// The cross-promotion catalogue: any downloaded text is refused as JSON or read entry by entry,
// the whole list read or refused with an error the catalogue reader catches.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "services/promotion/PromotionInfo.h"
#include "services/requests/JsonExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    try {
        for (const auto& entry : Tavix::JsonExtensions::GetDictionaryList(doc, "p")) {
            Tavix::PromotionInfo info(entry);
            if (info.weight < 1) __builtin_trap();
        }
    } catch (const std::exception&) {
    }
    return 0;
}
