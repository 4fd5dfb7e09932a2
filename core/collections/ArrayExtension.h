/*
 * Gives spans and vectors a common set of searches, copies and in-place changes. Most of the work
 * is in the span versions; the vector overloads exist because a template cannot deduce a span's
 * element type from a vector, and they mostly just pass a span on. Add, Concat and Splice leave
 * their input as it was, while Shuffle and Fill change the caller's elements. Index wrapping,
 * shuffling and splicing rest on the helpers of ListExtension, and the statistics on MathUtil.
 */
#pragma once
#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/collections/ListExtension.h"

namespace Tavix {

// Helpers on arrays, taken as spans: an empty span stands for a null array too.
struct ArrayExtension final {
    ArrayExtension() = delete;

    template <typename T>
    static bool IsNullOrEmpty(std::span<const T> array) {
        return array.empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>& array) {
        return array.empty();
    }
    template <typename T>
    static bool Has(std::span<const T> array, const T& item) {
        return std::find(array.begin(), array.end(), item) != array.end();
    }
    template <typename T>
    static bool Has(const std::vector<T>& array, const T& item) {
        // The span has to be named here: passing the vector itself would call this same overload
        // again without end.
        return Has(std::span<const T>(array), item);
    }
    // Takes whatever a range-based for can walk, so unlike Has it also works on sets and lists.
    template <typename Seq, typename T>
    static bool Contains(const Seq& sequence, const T& item) {
        for (const auto& e : sequence)
            if (e == item) return true;
        return false;
    }
    // Neither holds an item the other lacks (order and repeats do not count).
    template <typename A, typename B>
    static bool SimilarTo(const A& a, const B& b) {
        // Both directions are needed: {1} against {1, 2} passes this loop and fails the next. {1,
        // 1, 2} and {2, 1} count as similar, and so do two empty sequences. Each item is searched
        // linearly, so the cost grows with the product of the sizes.
        for (const auto& x : a)
            if (!Contains(b, x)) return false;
        for (const auto& y : b)
            if (!Contains(a, y)) return false;
        return true;
    }
    // Forward from startIndex over count elements (to the end when count is negative).
    template <typename T>
    static int IndexOf(std::span<const T> array, const T& item, int startIndex = 0, int count = -1) {
        // A start equal to the size is allowed and finds nothing, so an empty array with the
        // default start gives -1 instead of throwing.
        if (startIndex < 0 || static_cast<size_t>(startIndex) > array.size()) throw std::out_of_range("IndexOf: startIndex");
        // Both numbers are widened before they are added, so a large count cannot overflow an int.
        // With 5 elements, start 3 and count 3 the end is 6, which the next line rejects.
        const size_t end = count < 0 ? array.size() : static_cast<size_t>(startIndex) + static_cast<size_t>(count);
        if (end > array.size()) throw std::out_of_range("IndexOf: count");
        for (size_t i = static_cast<size_t>(startIndex); i < end; ++i)
            if (array[i] == item) return static_cast<int>(i);
        return -1;
    }
    template <typename T>
    static int IndexOf(const std::vector<T>& array, const T& item, int startIndex = 0, int count = -1) {
        return IndexOf(std::span<const T>(array), item, startIndex, count);
    }
    // Backward from startIndex over count elements (down to 0 when count is negative).
    template <typename T>
    static int LastIndexOf(std::span<const T> array, const T& item, int startIndex, int count = -1) {
        // Tested before the range check, so a start of size - 1, which is -1 for an empty array,
        // does not throw.
        if (array.empty()) return -1;
        if (startIndex < 0 || static_cast<size_t>(startIndex) >= array.size()) throw std::out_of_range("LastIndexOf: startIndex");
        // The stop is exclusive: start 4 and count 2 give 2, so elements 4 and 3 are compared. A
        // stop of -1 lets the loop reach element 0, which is why the index is signed, and count
        // may be at most startIndex + 1.
        const int64_t stop = count < 0 ? -1 : int64_t{startIndex} - count;
        if (stop < -1) throw std::out_of_range("LastIndexOf: count");
        for (int64_t i = startIndex; i > stop; --i)
            if (array[static_cast<size_t>(i)] == item) return static_cast<int>(i);
        return -1;
    }
    template <typename T>
    static int LastIndexOf(const std::vector<T>& array, const T& item, int startIndex, int count = -1) {
        return LastIndexOf(std::span<const T>(array), item, startIndex, count);
    }
    template <typename T>
    static const T& Get(std::span<const T> array, int index) {
        // The result refers to the caller's own element, so it is valid only as long as that
        // storage is.
        return array[detail::WrapIndex(index, array.size())];
    }
    template <typename T>
    static const T& Get(const std::vector<T>& array, int index) {
        return array[detail::WrapIndex(index, array.size())];
    }
    template <typename Seq>
    static auto Splice(const Seq& sequence, int offset, int count) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        // A span needs its elements side by side in memory, which a list or set does not offer, so
        // they are copied into a vector first.
        std::vector<T> all(std::begin(sequence), std::end(sequence));
        return detail::Splice(std::span<const T>(all), offset, count);
    }
    template <typename T>
    static T Choice(std::span<const T> array) {
        // An empty array yields a default value, so T must be default constructible and the caller
        // cannot tell this case from a drawn element equal to it.
        if (array.empty()) return T{};
        return array[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    template <typename T>
    static T Choice(const std::vector<T>& array) {
        return Choice(std::span<const T>(array));
    }
    template <typename T>
    static void Shuffle(std::span<T> array) {
        detail::Shuffle(array);
    }
    template <typename T>
    static void Shuffle(std::vector<T>& array) {
        detail::Shuffle(std::span<T>(array));
    }
    template <typename T>
    static std::vector<T> Add(std::span<const T> array, const T& item) {
        // The item goes into a copy, so a caller who ignores the result has added nothing.
        std::vector<T> out(array.begin(), array.end());
        out.push_back(item);
        return out;
    }
    template <typename T>
    static std::vector<T> Add(const std::vector<T>& array, const T& item) {
        return Add(std::span<const T>(array), item);
    }
    // Elements' texts with the separator between them (floats in the culture's general form).
    template <typename T>
    static std::string Join(std::span<const T> array, std::string_view separator) {
        std::string out;
        for (size_t i = 0; i < array.size(); ++i) {
            // Written before every element but the first: 1, 2, 3 with a comma gives "1,2,3", one
            // element gets no separator, and an empty array gives an empty text.
            if (i) out += separator;
            out += ToText(array[i]);
        }
        return out;
    }
    template <typename T>
    static std::string Join(const std::vector<T>& array, std::string_view separator) {
        return Join(std::span<const T>(array), separator);
    }
    template <typename T>
    static std::vector<T> Concat(const std::vector<T>& a, const std::vector<T>& b) {
        // Working on a copy of a keeps both inputs intact and lets a and b be the same vector.
        std::vector<T> out(a);
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }
    template <typename T>
    static void Fill(std::span<T> array, const T& item) {
        std::fill(array.begin(), array.end(), item);
    }
    template <typename T>
    static void Fill(std::vector<T>& array, const T& item) {
        std::fill(array.begin(), array.end(), item);
    }

    static float Mean(std::span<const float> values) { return MathUtil::Mean(values); }
    static float Median(std::span<const float> values) { return MathUtil::Median(values); }
    static float Variance(std::span<const float> values) { return MathUtil::Variance(values); }
    // For callers who already have the mean.
    static float Variance(std::span<const float> values, float mean) { return MathUtil::Variance(values, mean); }
    static float StdDev(std::span<const float> values) { return MathUtil::StdDev(values); }
    static float StdDev(std::span<const float> values, float mean) { return MathUtil::StdDev(values, mean); }
};

}  // namespace Tavix
