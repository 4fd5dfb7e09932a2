#pragma once
#include <cstddef>
#include <vector>

#include "services/promotion/PromotionInfo.h"

namespace Tavix {

// The weighted pick of one catalogue entry. Weights come from a downloaded file, so their sum
// may pass the 32-bit range the weighted draw works in: then every weight is divided down (never
// below 1) until the sum fits, which keeps the proportions to within the divisor.
struct PromotionPick final {
    PromotionPick() = delete;

    // The weights the draw uses, in the entries' order, and their sum.
    struct Weights {
        std::vector<int> weights;
        int sum = 0;
    };
    static Weights FittedWeights(const std::vector<PromotionInfo>& infos);
    // An index of a non-empty list, drawn by weight.
    static std::size_t Weighted(const std::vector<PromotionInfo>& infos);
};

}  // namespace Tavix
