#pragma once
#include <vector>

namespace Tavix {

// Integer arrays and lists filled with one value or with an arithmetic sequence.
struct ListUtil final {
    ListUtil() = delete;

    // length copies of value; a negative length raises ArgumentException.
    static std::vector<int> Populate(int length, int value);
    // start, start + step, ... (length values; the sum wraps as 32-bit integers do).
    static std::vector<int> NumericArray(int length, int start, int step);
    // The same without the values that occur in except, each remaining value kept only at its
    // first occurrence.
    static std::vector<int> NumericArray(int length, int start, int step, const std::vector<int>& except);
    static std::vector<int> NumericList(int length, int start, int step) { return NumericArray(length, start, step); }
    static std::vector<int> NumericList(int length, int start, int step, const std::vector<int>& except) {
        return NumericArray(length, start, step, except);
    }
};

}  // namespace Tavix
