#include "core/numbers/Base27.h"

#include "core/errors/ArgumentExceptions.h"

namespace Tavix {

Base27::Base27(std::string c) : chars(std::move(c)), size(static_cast<int>(chars.size())) {
    // Below two symbols there is no positional system (and Encode would never end).
    if (size < 2) throw ArgumentException("Base27 needs an alphabet of at least two characters");
}

std::string Base27::Encode(long long num) const {
    if (num < 0) throw ArgumentException("Base27 encodes non-negative numbers only");
    auto n = static_cast<unsigned long long>(num);
    auto s = static_cast<unsigned long long>(size);
    unsigned long long p = 1;
    while (p <= n / s) p *= s;
    std::string out;
    for (; p >= 1; p /= s) {
        out.push_back(chars[static_cast<size_t>(n / p)]);
        n %= p;
        if (p == 1) break;
    }
    return out;
}

long long Base27::Decode(const std::string& str) const {
    // Unsigned arithmetic: a long text wraps instead of overflowing.
    unsigned long long v = 0;
    for (char c : str) {
        auto pos = chars.find(c);
        long long digit = pos == std::string::npos ? -1 : static_cast<long long>(pos);
        v = v * static_cast<unsigned long long>(size) + static_cast<unsigned long long>(digit);
    }
    return static_cast<long long>(v);
}

}  // namespace Tavix
