/*
 * Builds integer sequences as new vectors. The plain forms check the length first, and the
 * filtered NumericArray starts from the plain one, so it inherits that check and the wrapping.
 */
#include "core/collections/ListUtil.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/errors/ArgumentExceptions.h"

namespace Tavix {

namespace {

void CheckLength(int length) {
    // Without this a negative length would become a huge size_t in the callers' casts.
    if (length < 0) throw ArgumentException("length must not be negative: " + std::to_string(length));
}

}  // namespace

std::vector<int> ListUtil::Populate(int length, int value) {
    CheckLength(length);
    return std::vector<int>(static_cast<size_t>(length), value);
}

std::vector<int> ListUtil::NumericArray(int length, int start, int step) {
    CheckLength(length);
    std::vector<int> out;
    out.reserve(static_cast<size_t>(length));
    // Unsigned steps: a sequence that runs past the int range wraps instead of overflowing.
    uint32_t v = static_cast<uint32_t>(start);
    for (int i = 0; i < length; ++i, v += static_cast<uint32_t>(step)) out.push_back(static_cast<int>(v));
    return out;
}

std::vector<int> ListUtil::NumericArray(int length, int start, int step, const std::vector<int>& except) {
    std::vector<int> all = NumericArray(length, start, step);
    // Seeding the set with the exceptions lets one insert reject both excluded and repeated
    // values: 0 to 4 without {1, 3} gives 0, 2, 4, and a step of 0 yields at most one value.
    std::unordered_set<int> seen(except.begin(), except.end());
    std::vector<int> out;
    out.reserve(all.size());
    for (int v : all)
        if (seen.insert(v).second) out.push_back(v);
    return out;
}

}  // namespace Tavix
