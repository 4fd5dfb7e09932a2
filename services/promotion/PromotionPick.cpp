/*
 * Draws an entry in two steps: the weights are scaled until their sum fits an int, then they go
 * with that sum to the random draw.
 */
#include "services/promotion/PromotionPick.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/math/MathUtil.h"

namespace Tavix {

PromotionPick::Weights PromotionPick::FittedWeights(const std::vector<PromotionInfo>& infos) {
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    int64_t divisor = 1;
    for (;;) {
        Weights out;
        out.weights.reserve(infos.size());
        int64_t sum = 0;
        for (const auto& info : infos) {
            // A zero or negative weight also becomes 1, so each entry has a chance.
            int w = static_cast<int>(std::max<int64_t>(1, info.weight / divisor));
            out.weights.push_back(w);
            sum += w;
        }
        // Weights of 1 each always fit: no list in memory holds 2^31 entries.
        if (sum <= kMax || divisor >= kMax) {
            out.sum = static_cast<int>(std::min(sum, kMax));
            return out;
        }
        // Two weights of 2,000,000,000 sum to 4,000,000,000, so the divisor becomes 2 and the next
        // sum is 2,000,000,000, which fits. At least doubling it makes the loop end.
        divisor = std::min(kMax, std::max(divisor * 2, sum / kMax + 1));
    }
}

std::size_t PromotionPick::Weighted(const std::vector<PromotionInfo>& infos) {
    if (infos.empty()) throw std::out_of_range("PromotionPick: no entry to pick");
    Weights w = FittedWeights(infos);
    int index = MathUtil::RandomChoice(w.weights, w.sum);
    return static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(infos.size()) - 1));
}

}  // namespace Tavix
