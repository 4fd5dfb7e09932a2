#pragma once
#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/reflection/BoxedValue.h"
#include "core/reflection/MemberRegistry.h"
#include "core/reflection/ReflectionExceptions.h"

namespace Tavix {

// Look-ups of a named field or property on an object of a registered class (MemberRegistry),
// and the numeric-type test.
struct ObjectExtension final {
    ObjectExtension() = delete;

    static constexpr BindingFlags kInstanceMembers = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

    // The field's value as a T; T's default when the value is null (empty, or a null pointer);
    // InvalidCastException when it is not a T. No such field: FieldNotFoundException.
    // T may be std::any to take the value as it is.
    template <class T, class C>
    static T GetField(const C& obj, std::string_view name, BindingFlags bindingFlags = kInstanceMembers) {
        return Cast<T>(FieldValue(MemberRegistry::Resolve(obj), name, bindingFlags), name);
    }
    // The same for a property; no such property: PropertyNotFoundException.
    template <class T, class C>
    static T GetProperty(const C& obj, std::string_view name, BindingFlags bindingFlags = kInstanceMembers) {
        return Cast<T>(PropertyValue(MemberRegistry::Resolve(obj), name, bindingFlags), name);
    }
    // The field, else the property; neither: PropertyOrFieldNotFoundException.
    template <class T, class C>
    static T GetFieldOrProperty(const C& obj, std::string_view name, BindingFlags bindingFlags = kInstanceMembers) {
        return Cast<T>(FieldOrPropertyValue(MemberRegistry::Resolve(obj), name, bindingFlags), name);
    }
    // Walks a "."-separated path of instance fields or properties from obj; the last value as
    // a T (null gives T's default). A null value before the end of the path raises
    // ArgumentNullException.
    template <class T, class C>
    static T GetNestedObject(const C& obj, std::string_view path) {
        return Cast<T>(NestedValue(MemberRegistry::Resolve(obj), path), path);
    }

    // Integers of 8 to 64 bits, signed or unsigned, float and double. Truth values, UTF-16
    // units, texts and big integers are not numeric.
    static constexpr bool IsNumbericType(ValueKind type) { return type >= ValueKind::SByte && type <= ValueKind::Double; }
    static bool IsNumbericType(const BoxedValue& obj) { return IsNumbericType(obj.kind()); }
    // A value held in std::any: a numeric C++ type, or a BoxedValue holding a number.
    static bool IsNumbericType(const std::any& obj);
    template <class T>
    static constexpr bool IsNumbericType() {
        return IsNumbericType(KindOf<T>());
    }

private:
    static std::any FieldValue(const MemberRegistry::Target& target, std::string_view name, BindingFlags flags);
    static std::any PropertyValue(const MemberRegistry::Target& target, std::string_view name, BindingFlags flags);
    static std::any FieldOrPropertyValue(const MemberRegistry::Target& target, std::string_view name,
                                         BindingFlags flags);
    static std::any NestedValue(const MemberRegistry::Target& target, std::string_view path);
    [[noreturn]] static void NotA(std::string_view name);

    template <class T>
    static T Cast(const std::any& value, std::string_view name) {
        if constexpr (std::is_same_v<T, std::any>) {
            return value;
        } else {
            if (MemberRegistry::ResolveAny(value).null) return T{};
            if (const T* same = std::any_cast<T>(&value)) return *same;
            if constexpr (std::is_pointer_v<T>) {
                // A pointer to non-const is also a pointer to const.
                using Mutable = std::add_pointer_t<std::remove_const_t<std::remove_pointer_t<T>>>;
                if (const Mutable* p = std::any_cast<Mutable>(&value)) return *p;
            }
            NotA(name);
        }
    }
};

}  // namespace Tavix
