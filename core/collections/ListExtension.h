/*
 * Offers list operations in pairs: the pointer form settles the case of no list, and the reference
 * form mostly passes its address on to it. Index wrapping, shuffling and slicing are done once in
 * the detail functions, the last two on spans. Random picks and shuffles draw from Engine::Random,
 * so each call with enough items advances that shared source. Conversions go through text, and the
 * statistics are handed to MathUtil.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/Culture.h"
#include "core/math/MathUtil.h"
#include "core/text/TextForm.h"
#include "engine/core/Random.h"

namespace Tavix {

namespace detail {
// Wrapped index: a negative index counts from the end once, then the remainder by n (keeping
// the sign of the dividend). Empty collections and indices still negative throw.
inline size_t WrapIndex(int64_t index, size_t n) {
    // Checked before the remainder below, which would otherwise divide by zero.
    if (n == 0) throw std::out_of_range("index on an empty collection");
    // Signed 64-bit, so that adding to and comparing a negative index works as written; with
    // size_t it would turn into a huge positive number.
    const auto count = static_cast<int64_t>(n);
    if (index < 0) index += count;
    // With n = 3, index 4 gives 1 and -1 gives 2. Index -4 becomes -1, which the remainder keeps
    // negative, so it throws; -6 becomes -3 and then 0, which is accepted.
    index %= count;
    if (index < 0) throw std::out_of_range("index out of range");
    return static_cast<size_t>(index);
}

// Fisher-Yates from the front: position i receives an item drawn from those not yet placed, itself
// included, so n items take n-1 draws. It relies on Range leaving out its upper bound, as that
// value would index past the end.
template <typename T>
void Shuffle(std::span<T> items) {
    if (items.size() < 2) return;
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        const auto j = static_cast<size_t>(Engine::Random::Range(static_cast<int>(i), static_cast<int>(items.size())));
        std::swap(items[i], items[j]);
    }
}

// Copies up to count items from offset and leaves the source as it is. A negative offset counts as
// 0 without shortening count, and an offset past the end gives an empty result. With 5 items,
// offset 3 and count 4, start is 3 and end is min(5, 7) = 5, so two items come back.
template <typename T>
std::vector<T> Splice(std::span<const T> items, int offset, int count) {
    std::vector<T> out;
    if (count <= 0) return out;
    const size_t start = offset <= 0 ? 0 : std::min(items.size(), static_cast<size_t>(offset));
    const size_t end = std::min(items.size(), start + static_cast<size_t>(count));
    out.assign(items.begin() + static_cast<std::ptrdiff_t>(start), items.begin() + static_cast<std::ptrdiff_t>(end));
    return out;
}
}  // namespace detail

// Helpers on lists. A list that may be absent is passed by pointer (null = none).
struct ListExtension final {
    ListExtension() = delete;

    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return list == nullptr || list->empty();
    }
    template <typename T>
    static bool IsNullOrEmpty(const std::vector<T>& list) {
        return list.empty();
    }
    template <typename T>
    static bool Has(const std::vector<T>* list, const T& item) {
        // Compares with T's operator== from the front; no list holds nothing, so null gives false.
        return list && std::find(list->begin(), list->end(), item) != list->end();
    }
    template <typename T>
    static bool Has(const std::vector<T>& list, const T& item) {
        return Has(&list, item);
    }
    // Throws std::out_of_range on an empty list or an index below -count (unless a multiple).
    template <typename T>
    static const T& Get(const std::vector<T>& list, int index) {
        return list[detail::WrapIndex(index, list.size())];
    }
    // The reference allows writing into the list, and it dangles once the vector reallocates or
    // the element is removed.
    template <typename T>
    static T& Get(std::vector<T>& list, int index) {
        return list[detail::WrapIndex(index, list.size())];
    }
    // The element type's default for none or empty, without a draw.
    template <typename T>
    static T Choice(const std::vector<T>* list) {
        // Covers null as well as empty, so the dereference and the draw below always have at least
        // one element.
        if (IsNullOrEmpty(list)) return T{};
        return (*list)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list->size())))];
    }
    template <typename T>
    static T Choice(const std::vector<T>& list) {
        return Choice(&list);
    }
    template <typename T>
    static void Shuffle(std::vector<T>* list) {
        if (list) detail::Shuffle(std::span<T>(*list));
    }
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        detail::Shuffle(std::span<T>(list));
    }
    // Nothing for none or empty, or a dstIndex outside; a bad srcIndex throws.
    template <typename T>
    static void Swap(std::vector<T>* list, int srcIndex, int dstIndex) {
        // The destination is tested first, so it decides when both are bad: on a list of 3, source
        // 9 with destination 5 returns quietly, while source 9 with destination 1 throws.
        if (IsNullOrEmpty(list) || dstIndex < 0 || static_cast<size_t>(dstIndex) >= list->size()) return;
        if (srcIndex < 0 || static_cast<size_t>(srcIndex) >= list->size()) throw std::out_of_range("Swap: srcIndex");
        std::swap((*list)[static_cast<size_t>(srcIndex)], (*list)[static_cast<size_t>(dstIndex)]);
    }
    template <typename T>
    static void Swap(std::vector<T>& list, int srcIndex, int dstIndex) {
        Swap(&list, srcIndex, dstIndex);
    }
    // In index order; the count is read before each step, so appended items are visited too.
    // None does nothing.
    template <typename T, typename F>
    static void ForEach(std::vector<T>* list, F&& action) {
        if (!list) return;
        for (size_t i = 0; i < list->size(); ++i) {
            // What the action does to item does not reach the list. An action that appends on
            // every call keeps the loop from ending.
            T item = (*list)[i];  // a copy: the action may grow the list
            action(item);
        }
    }
    template <typename T, typename F>
    static void ForEach(std::vector<T>& list, F&& action) {
        ForEach(&list, std::forward<F>(action));
    }
    // Each element is copied through its own Clone(), so T must have that method, and how deep the
    // copy goes is up to it.
    template <typename T>
    static std::vector<T> Clone(const std::vector<T>& list) {
        std::vector<T> out;
        out.reserve(list.size());
        for (const auto& item : list) out.push_back(item.Clone());
        return out;
    }
    template <typename T>
    static std::vector<T> Splice(const std::vector<T>& list, int offset, int count) {
        return detail::Splice(std::span<const T>(list), offset, count);
    }
    // Goes by way of text, so numbers and numeric strings share one path. An exception from
    // parsing one element leaves the method, and the values gathered so far are lost.
    template <typename T>
    static std::vector<int> ToIntArray(const std::vector<T>& list) {
        std::vector<int> out;
        for (const auto& item : list) out.push_back(Culture::ParseInt(ToText(item)));
        return out;
    }
    template <typename T>
    static std::vector<float> ToFloatArray(const std::vector<T>& list) {
        std::vector<float> out;
        for (const auto& item : list) out.push_back(Culture::ParseFloat(ToText(item)));
        return out;
    }
    template <typename T>
    static std::vector<std::string> ToStringArray(const std::vector<T>& list) {
        std::vector<std::string> out;
        for (const auto& item : list) out.push_back(ToText(item));
        return out;
    }

    // The overloads with a mean take one the caller has already worked out.
    static float Mean(const std::vector<float>& values) { return MathUtil::Mean(values); }
    static float Median(const std::vector<float>& values) { return MathUtil::Median(values); }
    static float Variance(const std::vector<float>& values) { return MathUtil::Variance(values); }
    static float Variance(const std::vector<float>& values, float mean) { return MathUtil::Variance(values, mean); }
    static float StdDev(const std::vector<float>& values) { return MathUtil::StdDev(values); }
    static float StdDev(const std::vector<float>& values, float mean) { return MathUtil::StdDev(values, mean); }
};

}  // namespace Tavix
