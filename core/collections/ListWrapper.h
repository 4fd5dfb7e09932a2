#pragma once
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Tavix {

// A list inside authored settings, so that settings can hold lists of lists. The list is
// absent until authored data is loaded.
template <typename T>
class ListWrapper {
public:
    std::optional<std::vector<T>> items;
};
class IntList : public ListWrapper<int> {};
class FloatList : public ListWrapper<float> {};
class StringList : public ListWrapper<std::string> {};
class Vector2List : public ListWrapper<Engine::Vector2> {};
class Vector3List : public ListWrapper<Engine::Vector3> {};

// One slot per member of an enumeration whose members are 0 to Count-1.
template <typename TEnum, typename TValue, int Count>
class EnumWrapper {
public:
    EnumWrapper() : data{} {}
    TValue& operator[](TEnum key) { return data.at(Index(key)); }
    const TValue& operator[](TEnum key) const { return data.at(Index(key)); }

private:
    static size_t Index(TEnum key) {
        const auto v = static_cast<long long>(key);
        if (v < 0 || v >= Count) throw std::out_of_range("EnumWrapper: member outside 0 to Count-1");
        return static_cast<size_t>(v);
    }
    std::array<TValue, static_cast<size_t>(Count)> data;
};

}  // namespace Tavix
