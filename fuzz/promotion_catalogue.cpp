// The cross-promotion catalogue: any downloaded text is refused as JSON or read entry by entry,
// the whole list read or refused with an error the catalogue reader catches; whatever list reads
// back gives a weighted pick inside the list, whatever its weights add up to.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/promotion/PromotionInfo.h"
#include "services/promotion/PromotionPick.h"
#include "services/requests/JsonExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto doc = nlohmann::json::parse(data, data + size, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return 0;
    std::vector<Tavix::PromotionInfo> infos;
    try {
        for (const auto& entry : Tavix::JsonExtensions::GetDictionaryList(doc, "p")) {
            Tavix::PromotionInfo info(entry);
            if (info.weight < 1) __builtin_trap();
            infos.push_back(std::move(info));
        }
    } catch (const std::exception&) {
        return 0;
    }
    if (infos.empty()) return 0;
    auto fitted = Tavix::PromotionPick::FittedWeights(infos);
    std::int64_t sum = 0;
    for (int w : fitted.weights) {
        if (w < 1) __builtin_trap();
        sum += w;
    }
    if (fitted.weights.size() != infos.size() || sum != fitted.sum) __builtin_trap();
    if (Tavix::PromotionPick::Weighted(infos) >= infos.size()) __builtin_trap();
    return 0;
}
