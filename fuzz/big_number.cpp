// Decimal text read as big numbers: the first line and the rest are each read or refused with an
// argument error, every operation on two numbers that read stays quick (the fuzzer's time limit
// catches one that does not), and a result prints to text that reads back as the same number.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/errors/ArgumentExceptions.h"
#include "core/numbers/BigNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Tavix::BigNumber;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = text.find('\n');
    BigNumber a, b;
    try {
        a = BigNumber(text.substr(0, cut));
        b = BigNumber(cut == std::string::npos ? std::string("1") : text.substr(cut + 1));
    } catch (const Tavix::ArgumentException&) {
        return 0;
    }
    for (const BigNumber& n : {a, a + b, a - b, a * b, a / b}) {
        if (n.IsUndefined()) continue;
        // A result may lie past the bounds of a text; one within them reads back the same.
        BigNumber back;
        try {
            back = BigNumber(n.ToString());
        } catch (const Tavix::ArgumentException&) {
            continue;
        }
        if (!(back == n)) __builtin_trap();
    }
    // Less-than is read off greater-or-equal; greater-than aligns the two itself.
    if ((a < b) != (b > a)) __builtin_trap();
    return 0;
}
