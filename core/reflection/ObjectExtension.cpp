/*
 * Reads members by name from a resolved target and tests whether a std::any holds a number. Each
 * read rejects a null target first, then searches the class's entry, then runs the member's getter
 * on the target's address. Dotted paths repeat that read, resolving each result into the target
 * for the next part. Results stay std::any here; the header's templates cast them to the wanted
 * type.
 */
#include "core/reflection/ObjectExtension.h"

#include <cstdint>
#include <typeindex>

#include "core/errors/ArgumentExceptions.h"

namespace Tavix {

namespace {

std::string NotFound(const char* what, std::string_view name, const MemberRegistry::Target& target) {
    return std::string("Couldn't find a ") + what + " with the name of '" + std::string(name) +
           "' inside of the object '" + target.typeName + "'";
}

void NeedObject(const MemberRegistry::Target& target, std::string_view name) {
    // Applies to static members too, although their getters ignore the address.
    if (target.null) throw ArgumentNullException("object holding '" + std::string(name) + "'");
}

const MemberRegistry::Member* Find(const MemberRegistry::Target& target, std::string_view name, bool property,
                                   BindingFlags flags) {
    // A target of an unregistered class has no entry and ends up as "not found", not as a null
    // error.
    return target.entry ? target.entry->Find(name, property, flags) : nullptr;
}

}  // namespace

std::any ObjectExtension::FieldValue(const MemberRegistry::Target& target, std::string_view name, BindingFlags flags) {
    NeedObject(target, name);
    const MemberRegistry::Member* m = Find(target, name, false, flags);
    if (!m) throw FieldNotFoundException(NotFound("field", name, target));
    return m->get(target.address);
}

std::any ObjectExtension::PropertyValue(const MemberRegistry::Target& target, std::string_view name,
                                        BindingFlags flags) {
    NeedObject(target, name);
    const MemberRegistry::Member* m = Find(target, name, true, flags);
    if (!m) throw PropertyNotFoundException(NotFound("property", name, target));
    return m->get(target.address);
}

std::any ObjectExtension::FieldOrPropertyValue(const MemberRegistry::Target& target, std::string_view name,
                                               BindingFlags flags) {
    // The field wins when both exist. Only the not-found exception leads on to the property; a
    // null target's ArgumentNullException is meant to reach the caller.
    try {
        return FieldValue(target, name, flags);
    } catch (const FieldNotFoundException&) {
    }
    try {
        return PropertyValue(target, name, flags);
    } catch (const PropertyNotFoundException&) {
    }
    throw PropertyOrFieldNotFoundException(NotFound("filed nor a property", name, target));
}

std::any ObjectExtension::NestedValue(const MemberRegistry::Target& start, std::string_view path) {
    MemberRegistry::Target target = start;
    std::any current;
    size_t from = 0;
    while (true) {
        const size_t dot = path.find('.', from);
        const std::string_view part = path.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
        // The next value is read before `current` (which target may point into) is replaced.
        std::any next = FieldOrPropertyValue(target, part, kInstanceMembers);
        current = std::move(next);
        if (dot == std::string_view::npos) return current;
        // Must follow the move: when current holds an object by value, the target's address lies
        // inside current.
        target = MemberRegistry::ResolveAny(current);
        // Reached only with more path to go, so a null last value is returned as it is. For
        // "hero.weapon.name" with a null weapon, dot is 11 and the exception names "hero.weapon".
        if (target.null) throw ArgumentNullException(std::string(path.substr(0, dot)));
        from = dot + 1;
    }
}

void ObjectExtension::NotA(std::string_view name) {
    throw InvalidCastException("The value of '" + std::string(name) + "' is not of the wanted type.");
}

bool ObjectExtension::IsNumbericType(const std::any& obj) {
    if (!obj.has_value()) return false;
    // A BoxedValue is judged by the kind it holds, not by its own type.
    if (const BoxedValue* boxed = std::any_cast<BoxedValue>(&obj)) return IsNumbericType(*boxed);
    // long and long long are distinct types even at equal width, so both are listed. bool and the
    // character types are left out, matching the ValueKind test.
    static const std::type_index numeric[] = {
        typeid(signed char), typeid(unsigned char), typeid(short),     typeid(unsigned short),
        typeid(int),         typeid(unsigned int),  typeid(long),      typeid(unsigned long),
        typeid(long long),   typeid(unsigned long long), typeid(float), typeid(double),
    };
    for (const std::type_index& t : numeric)
        if (obj.type() == t) return true;
    return false;
}

}  // namespace Tavix
