// Display texts of counts and prices, and text building without the localisation table.
#include <benchmark/benchmark.h>

#include "core/numbers/BigInteger.h"
#include "core/text/FastString.h"
#include "core/numbers/NumericExtension.h"
#include "core/text/StringOp.h"
#include "core/text/StringUtil.h"

namespace {

void BM_FormatNumberInt(benchmark::State& state) {
    int n = 1234567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tavix::NumericExtension::FormatNumber(n));
        n = n * 7 + 13;  // vary the digits a little
        if (n < 0) n = -n;
    }
}
BENCHMARK(BM_FormatNumberInt);

void BM_FormatNumberBig(benchmark::State& state) {
    // Four entries, to match the mask in the loop: i & 3 gives 0, 1, 2, 3, 0 and so on, so a fifth
    // value would never be picked and with three the last index would read past the end.
    const Tavix::BigInteger values[] = {Tavix::BigInteger(999999), Tavix::BigInteger(1234567),
                                        Tavix::BigInteger("123456789012345678901234"),
                                        boost::multiprecision::pow(Tavix::BigInteger(10), 246)};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Tavix::NumericExtension::FormatNumber(values[i++ & 3]));
    }
}
BENCHMARK(BM_FormatNumberBig);

void BM_StringOpChain(benchmark::State& state) {
    int stage = 0;
    for (auto _ : state) {
        // The chain has to start from a StringOp: a literal plus true or a number is pointer
        // arithmetic in C++. The stage rises on each pass, so the text is never quite the same.
        std::string s = Tavix::StringOp::i() + "ready=" + true + " stage=" + ++stage + " score=" + 1.5f;
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StringOpChain);

void BM_StringUtilFormat(benchmark::State& state) {
    int coins = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Tavix::StringUtil::Format("{0:N0} coins, {1:00}:{2:00}", ++coins, 5, 7));
}
BENCHMARK(BM_StringUtilFormat);

void BM_FastStringAppend(benchmark::State& state) {
    Tavix::FastString f(64);
    int v = 0;
    for (auto _ : state) {
        // One buffer serves the whole run. Clear comes first in the chain, or each pass would
        // append to the text of the passes before it.
        f.Clear().Append("score ").Append(++v).Append(" x").Append(1.25f);
        benchmark::DoNotOptimize(f.ToString());
    }
}
BENCHMARK(BM_FastStringAppend);

}  // namespace

BENCHMARK_MAIN();
