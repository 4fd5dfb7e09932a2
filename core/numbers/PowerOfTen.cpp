/*
 * Builds the shared table of powers on first use, each entry ten times the one before, and
 * computes larger powers afresh on each call.
 */
#include "core/numbers/PowerOfTen.h"

namespace Tavix {

const std::vector<BigInteger>& PowerOfTen::Table() {
    static const std::vector<BigInteger> table = [] {
        std::vector<BigInteger> t{1};
        while (t.size() < kTableSize) t.push_back(t.back() * 10);
        return t;
    }();
    return table;
}

BigInteger PowerOfTen::Of(unsigned e) {
    if (e < kTableSize) return Table()[e];
    return boost::multiprecision::pow(BigInteger(10), e);
}

}  // namespace Tavix
