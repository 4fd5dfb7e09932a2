/*
 * Checks that boxed values are numeric and supplies the one ordering from which the comparison
 * operators are built.
 */
#include "core/reflection/NumericType.h"

namespace Tavix {

// value is declared before type, so type reads the filled member, not the moved-from obj.
NumericType<void>::NumericType(BoxedValue obj) : value(std::move(obj)), type(value.kind()) {
    if (!ObjectExtension::IsNumbericType(value))
        throw NumericTypeExpectedException("The type of object in the NumericType constructor must be numeric.");
}

bool NumericType<void>::Less(const BoxedValue& a, const BoxedValue& b, const BoxedValue* left) {
    const BoxedValue& l = left ? *left : a;
    // 5 > 3 arrives as Less(3, 5, &5): the checks treat 5 as left, then 3 < 5 is computed.
    const BoxedValue& r = left ? a : b;
    if (!ObjectExtension::IsNumbericType(l)) throw NumericTypeExpectedException("Please compare valid numeric types.");
    if (r.kind() != l.kind())
        throw InvalidCastException(std::string("Can't compare a ") + ValueKindName(l.kind()) + " with a " +
                                   ValueKindName(r.kind()) + ".");
    return std::visit(
        [&b](const auto& x) -> bool {
            using V = std::decay_t<decltype(x)>;
            // Equal kinds share one storage alternative, so get_if finds a value.
            if constexpr (std::is_arithmetic_v<V>) return x < *b.get_if<V>();
            else return false;
        },
        a.storage());
}

}  // namespace Tavix
