#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>

namespace Tavix {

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
