#pragma once
#include <string>
#include <string_view>

namespace Tavix {

namespace detail {
// Splits the compiler's signature text of RawTypeName<T> down to T's spelling.
std::string ExtractTypeName(std::string_view signature);
// The last "::" piece at template depth 0: "A::B<C::D>" gives "B<C::D>".
std::string ShortTypeName(std::string_view fullName);

template <class T>
constexpr std::string_view RawTypeName() {
    return __PRETTY_FUNCTION__;
}
}  // namespace detail

// Names of a type, for singleton objects, settings paths and signal hashes. The default reads the
// compiler's own spelling (namespace included); specialise it where a different name is wanted.
template <class T>
struct TypeNameOf {
    static const std::string& full() {
        static const std::string name = detail::ExtractTypeName(detail::RawTypeName<T>());
        return name;
    }
    static const std::string& shortName() {
        static const std::string name = detail::ShortTypeName(full());
        return name;
    }
};

}  // namespace Tavix
