#pragma once
#include <string_view>

namespace Tavix {

// The ASCII white space that number and value texts may carry around them.
struct WhiteSpace final {
    WhiteSpace() = delete;

    static constexpr bool Is(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    }
    static constexpr std::string_view Trim(std::string_view s) {
        while (!s.empty() && Is(s.front())) s.remove_prefix(1);
        while (!s.empty() && Is(s.back())) s.remove_suffix(1);
        return s;
    }
};

}  // namespace Tavix
