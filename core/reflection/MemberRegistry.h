#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Tavix {

// Which members a look-up by name counts.
enum class BindingFlags : unsigned {
    None = 0,
    Instance = 1,
    Static = 2,
    Public = 4,
    NonPublic = 8,
};
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(BindingFlags set, BindingFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

enum class MemberAccess { Public, NonPublic };

// The named fields and properties of the classes that take part in look-ups by name. C++ has
// no run-time member information, so a class lists its members once at start-up:
//
//   MemberRegistry::Register<Player>("Player")
//       .Field("hp", &Player::hp)
//       .Property("alive", [](const Player& p) { return p.hp > 0; });
//
// A member's value is read as std::any. A registered class is also found through the values
// that usually lead to it: C, C*, const C*, std::shared_ptr<C> and std::shared_ptr<const C>.
// Members of base classes are not inherited: register them on the derived class too.
class MemberRegistry final {
public:
    MemberRegistry() = delete;

    struct Member {
        std::string name;
        bool isProperty = false;
        bool isStatic = false;
        bool isPublic = true;
        std::function<std::any(const void* object)> get;
    };

    struct TypeEntry {
        std::string shortName;
        std::vector<Member> members;
        // The first member of that name and kind which the flags count, or nullptr.
        const Member* Find(std::string_view name, bool property, BindingFlags flags) const;
    };

    // An object found behind a value: its class's entry (nullptr when the class is not
    // registered), its address, and whether the value was a null pointer.
    struct Target {
        const TypeEntry* entry = nullptr;
        const void* address = nullptr;
        bool null = false;
        std::string typeName;
    };

    template <class C>
    class Builder {
    public:
        explicit Builder(TypeEntry& entry) : entry_(entry) {}

        template <class R>
        Builder& Field(std::string name, R C::*field, MemberAccess access = MemberAccess::Public) {
            return Add(std::move(name), false, false, access,
                       [field](const void* o) { return std::any(static_cast<const C*>(o)->*field); });
        }
        template <class R>
        Builder& StaticField(std::string name, const R* field, MemberAccess access = MemberAccess::Public) {
            return Add(std::move(name), false, true, access, [field](const void*) { return std::any(*field); });
        }
        // getter: const C& -> value.
        template <class F>
        Builder& Property(std::string name, F getter, MemberAccess access = MemberAccess::Public) {
            return Add(std::move(name), true, false, access, [getter](const void* o) {
                return std::any(getter(*static_cast<const C*>(o)));
            });
        }
        // getter: () -> value.
        template <class F>
        Builder& StaticProperty(std::string name, F getter, MemberAccess access = MemberAccess::Public) {
            return Add(std::move(name), true, true, access, [getter](const void*) { return std::any(getter()); });
        }

    private:
        Builder& Add(std::string name, bool property, bool isStatic, MemberAccess access,
                     std::function<std::any(const void*)> get) {
            entry_.members.push_back({std::move(name), property, isStatic, access == MemberAccess::Public, std::move(get)});
            return *this;
        }
        TypeEntry& entry_;
    };

    // Registers C (replacing an earlier registration of it) under its short type name.
    template <class C>
    static Builder<C> Register(std::string shortName) {
        TypeEntry& entry = Add(typeid(C), std::move(shortName));
        AddHolder(typeid(C), entry, [](const std::any& a) -> const void* { return std::any_cast<C>(&a); });
        AddHolder(typeid(C*), entry, [](const std::any& a) -> const void* { return *std::any_cast<C*>(&a); });
        AddHolder(typeid(const C*), entry,
                  [](const std::any& a) -> const void* { return *std::any_cast<const C*>(&a); });
        AddHolder(typeid(std::shared_ptr<C>), entry,
                  [](const std::any& a) -> const void* { return std::any_cast<std::shared_ptr<C>>(&a)->get(); });
        AddHolder(typeid(std::shared_ptr<const C>), entry, [](const std::any& a) -> const void* {
            return std::any_cast<std::shared_ptr<const C>>(&a)->get();
        });
        return Builder<C>(entry);
    }

    // The object itself (its dynamic class when C is polymorphic).
    template <class C>
    static Target Resolve(const C& obj) {
        if constexpr (std::is_same_v<C, std::any>) {
            return ResolveAny(obj);
        } else if constexpr (std::is_pointer_v<C>) {
            if (!obj) return Target{nullptr, nullptr, true, "null"};
            return Resolve(*obj);
        } else {
            const void* address = &obj;
            if constexpr (std::is_polymorphic_v<C>) address = dynamic_cast<const void*>(&obj);
            return Target{Find(typeid(obj)), address, false, ShortName(typeid(obj))};
        }
    }
    // The object a value leads to.
    static Target ResolveAny(const std::any& value);
    static const TypeEntry* Find(std::type_index type);
    // The short name of a type: its registered name, else its C++ name without namespaces.
    static std::string ShortName(std::type_index type);

private:
    static TypeEntry& Add(std::type_index type, std::string shortName);
    static void AddHolder(std::type_index holder, const TypeEntry& entry, const void* (*address)(const std::any&));
};

}  // namespace Tavix
